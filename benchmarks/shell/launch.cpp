// Start-up benchmark launcher: reads the monotonic clock into PERF_T0_NS, puts the paint watch
// in place as a preload and executes the program, so that the program's time is counted from
// before the dynamic loader starts.
//
// Usage: launch <paint_watch.so> <program> [arguments...]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: launch <paint_watch.so> <program> [arguments...]\n");
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char t0[32];
    std::snprintf(t0, sizeof t0, "%lld",
                  static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    setenv("PERF_T0_NS", t0, 1);
    setenv("LD_PRELOAD", argv[1], 1);
    execv(argv[2], argv + 2);
    std::perror("exec");
    return 127;
}

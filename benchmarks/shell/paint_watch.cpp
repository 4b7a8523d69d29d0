// Start-up benchmark preload: time-stamps every image the program puts to the X server
// (xcb_put_image, xcb_shm_put_image: the flush of a window's backing store). Once nothing has
// been put for PERF_QUIET_MS (150 ms), it writes "<last put ms> <first put ms> <puts> <peak RSS
// KiB>" to $PERF_OUT and ends the process at once. The first put is the first paint of the
// main window on the screen; times are counted from PERF_T0_NS, set by the launcher just
// before it executed the program. A process not started by the launcher is left alone.
#include <dlfcn.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long t0 = 0;
std::atomic<long long> firstPut{0};
std::atomic<long long> lastPut{0};
std::atomic<int> puts{0};
long long quietNs = 150'000'000;

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void* realSymbol(const char* library, const char* name) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (!symbol) {
        if (void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD)) {
            symbol = dlsym(handle, name);
        }
    }
    return symbol;
}

[[noreturn]] void reportAndExit(int code) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (const char* out = getenv("PERF_OUT")) {
        if (FILE* f = std::fopen(out, "w")) {
            std::fprintf(f, "%.3f %.3f %d %ld\n", (lastPut - t0) / 1e6, (firstPut - t0) / 1e6,
                         puts.load(), usage.ru_maxrss);
            std::fclose(f);
        }
    }
    _exit(code);
}

void* watch(void*) {
    for (;;) {
        usleep(5000);
        const long long now = nowNs();
        if (puts > 0 && now - lastPut > quietNs) {
            reportAndExit(0);
        }
        if (now - t0 > 20'000'000'000LL) {
            reportAndExit(3); // nothing complete within 20 s
        }
    }
}

void seen() {
    const long long now = nowNs();
    if (puts++ == 0) {
        firstPut = now;
    }
    lastPut = now;
}

__attribute__((constructor)) void start() {
    const char* t = getenv("PERF_T0_NS");
    if (!t) {
        return;
    }
    t0 = atoll(t);
    if (const char* quiet = getenv("PERF_QUIET_MS")) {
        quietNs = atoll(quiet) * 1'000'000LL;
    }
    unsetenv("PERF_T0_NS"); // children of the program are not watched
    unsetenv("LD_PRELOAD");
    pthread_t thread;
    pthread_create(&thread, nullptr, watch, nullptr);
    pthread_detach(thread);
}

} // namespace

extern "C" {

struct Cookie {
    unsigned int sequence;
};

Cookie xcb_shm_put_image(void* c, uint32_t d, uint32_t g, uint16_t tw, uint16_t th, uint16_t sx,
                         uint16_t sy, uint16_t sw, uint16_t sh, int16_t dx, int16_t dy,
                         uint8_t depth, uint8_t format, uint8_t sendEvent, uint32_t segment,
                         uint32_t offset) {
    using Fn =
        Cookie (*)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                   uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    static const auto real =
        reinterpret_cast<Fn>(realSymbol("libxcb-shm.so.0", "xcb_shm_put_image"));
    const Cookie r =
        real(c, d, g, tw, th, sx, sy, sw, sh, dx, dy, depth, format, sendEvent, segment, offset);
    if (t0) {
        seen();
    }
    return r;
}

Cookie xcb_put_image(void* c, uint8_t format, uint32_t d, uint32_t g, uint16_t w, uint16_t h,
                     int16_t x, int16_t y, uint8_t leftPad, uint8_t depth, uint32_t length,
                     const uint8_t* data) {
    using Fn = Cookie (*)(void*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t,
                          uint8_t, uint8_t, uint32_t, const uint8_t*);
    static const auto real = reinterpret_cast<Fn>(realSymbol("libxcb.so.1", "xcb_put_image"));
    const Cookie r = real(c, format, d, g, w, h, x, y, leftPad, depth, length, data);
    if (t0) {
        seen();
    }
    return r;
}

} // extern "C"

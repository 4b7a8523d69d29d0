// The program: the application object's start-up, then the event loop until the main window
// is closed.
#include "app/vorla_app.h"

int main(int argc, char* argv[]) {
    vorla::app::CVorlaApp app(argc, argv);
    if (!app.initInstance()) {
        return app.exitCode();
    }
    return app.exec();
}

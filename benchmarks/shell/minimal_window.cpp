// The yardstick of the start-up benchmark: the smallest Qt Widgets main window, a QMainWindow
// with one label, shown maximized as Vorla's main window is. It runs until it is ended; the
// benchmark's preload ends it once it has painted.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Minimal")));
    window.showMaximized();
    return app.exec();
}

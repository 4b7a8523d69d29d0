// The smallest Qt Widgets program that shows one window, maximized as Vorla's main window is,
// and ends once it has been painted: the base line of the start-up benchmark.
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

class QuitAfterPaint : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Minimal"));
    QuitAfterPaint quit;
    window.installEventFilter(&quit);
    window.showMaximized();
    return app.exec();
}

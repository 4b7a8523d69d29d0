// Time from pressing a step form's Next to the next step form painted, and from Start to the
// first form painted, over whole runs through the real forms on the real main window. The
// record is prepared so that every form's values are accepted as they are, so each Next goes
// straight on to the next step; every pause in between comes from checking, computing,
// refreshing the boxes and showing the next form.
//
// Usage: next_form_latency [runs]   (under a display; prints one line per transition kind,
// then the median, 95th and 99th percentile and maximum of all Next transitions and of Start,
// in milliseconds)
#include "app/main_frame.h"
#include "app/vorla_app.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace vorla;

namespace {

// Times each newly shown step form until the repaint that drew it has been flushed to the
// screen: the expose of a form in a window of its own, or the update of the run's step window
// in which the next form was painted.
class TimingApp : public QApplication {
  public:
    using QApplication::QApplication;
    static constexpr const char* kStart = "Start";

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (pressed_ && type == QEvent::Paint && receiver != pressedForm_ &&
            receiver->inherits("vorla::ui::StepDialog")) {
            paintedTitle_ = static_cast<QWidget*>(receiver)->windowTitle().toStdString();
            paintedWindow_ = static_cast<QWidget*>(receiver)->window();
        }
        // A repaint is flushed at the end of an expose of the window, or of an update request
        // to the window or to its top-level widget.
        const bool flush =
            (receiver->isWindowType() &&
             (type == QEvent::Expose || type == QEvent::UpdateRequest)) ||
            (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow() &&
             type == QEvent::UpdateRequest);
        const bool result = QApplication::notify(receiver, event);
        // Counted once the window system has also given the window the form's size: a form of
        // another size than the one before is not all on the screen until then.
        if (flush && pressed_ && !paintedTitle_.empty() && paintedWindow_ &&
            paintedWindow_->windowHandle() &&
            paintedWindow_->windowHandle()->geometry().size() == paintedWindow_->size()) {
            samples[pressedTitle_ + " -> " + paintedTitle_].push_back(clock_.nsecsElapsed() / 1e6);
            pressed_ = false;
        }
        return result;
    }

    // Start on the main window: the run begins, its first form is timed.
    void start(QWidget* frame) {
        pressedTitle_ = kStart;
        pressedForm_ = frame;
        paintedTitle_.clear();
        pressed_ = true;
        clock_.start();
    }

    void press(QDialog* form) {
        QPushButton* next = nullptr;
        for (QPushButton* b : form->findChildren<QPushButton*>()) {
            if (b->isDefault()) {
                next = b;
            }
        }
        if (!next) {
            form->accept();
            return;
        }
        pressedTitle_ = form->windowTitle().toStdString();
        pressedForm_ = form;
        paintedTitle_.clear();
        pressed_ = true;
        clock_.start();
        next->click();
    }

    void lastFormClosed() { pressed_ = false; }

    std::map<std::string, std::vector<double>> samples;

  private:
    QElapsedTimer clock_;
    bool pressed_ = false;
    std::string pressedTitle_;
    std::string paintedTitle_; // the new form, once it has been painted
    QPointer<QWidget> paintedWindow_;
    const QObject* pressedForm_ = nullptr;
};

// Presses Next on every step form a moment after it has been painted.
class Presser : public QObject {
  public:
    explicit Presser(TimingApp& app) : app_(app) { app.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* form = qobject_cast<QDialog*>(watched);
            if (form && watched->inherits("vorla::ui::StepDialog")) {
                QPointer<QDialog> guard(form);
                QTimer::singleShot(30, this, [this, guard] {
                    if (guard && guard->isVisible()) {
                        app_.press(guard);
                    }
                });
            }
        }
        return false;
    }

  private:
    TimingApp& app_;
};

void prepare(VerificationRecord& r) {
    r.method = Method::VerifyEnteredValues;
    r.selCarbonation = r.selChloride = r.selFreezeThaw = r.selWatertight = 1;
    r.designLife = 100;
    r.cover = 70;
    r.gammaI = 1.0;
    r.gammaCChoice = 2;
    r.betaEChoice = 0;
    r.coastZoneChoice = 2;
    r.coastDistance = 0.5;
    r.eMinChoice = 0;
    r.qMax = 23.0;
    r.areaA = 10.0;
    r.headH = 100.0;
    r.thicknessL = 500.0;
    r.massWater = 165;
    r.massOpc = 300;
    r.fck = 24;
    r.modPredictionCase = 1;
    r.permP = 1.0;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char* argv[]) {
    TimingApp app(argc, argv);
    app::setUpApplication(app);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    app::CMainFrame frame;
    frame.view()->onInitialUpdate();
    frame.showMaximized();
    prepare(frame.view()->record());
    Presser presser(app);

    int done = 0;
    std::function<void()> runOnce = [&] {
        ui::CVorlaView* view = frame.view();
        view->tree()->selectItem(view->record().treeItems[0]);
        app.start(&frame);
        view->onStart();
        app.lastFormClosed();
        if (++done < runs) {
            QTimer::singleShot(50, &app, runOnce);
        } else {
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        }
    };
    QTimer::singleShot(300, &app, runOnce);
    app.exec();

    std::vector<double> next, start;
    const auto line = [](const std::string& name, const std::vector<double>& values) {
        std::printf("%-62s %6zu %8.2f %8.2f %8.2f %8.2f\n", name.c_str(), values.size(),
                    percentile(values, 0.5), percentile(values, 0.95), percentile(values, 0.99),
                    *std::max_element(values.begin(), values.end()));
    };
    std::printf("%-62s %6s %8s %8s %8s %8s\n", "transition (ms)", "n", "median", "p95", "p99",
                "max");
    for (const auto& [name, values] : app.samples) {
        std::vector<double>& kind = name.rfind(TimingApp::kStart, 0) == 0 ? start : next;
        kind.insert(kind.end(), values.begin(), values.end());
        line(name, values);
    }
    if (next.empty() || start.empty()) {
        std::printf("no transition measured\n");
        return 1;
    }
    line("Next -> next form", next);
    line("Start -> first form", start);
    return 0;
}

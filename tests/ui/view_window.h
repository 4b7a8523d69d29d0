// A main window with the result form, as after start-up, for tests of whole runs on the form;
// its runs show their forms as the program does, in the step window.
#pragma once

#include "record/verification_record.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"

#include <QLineEdit>
#include <QMainWindow>

namespace vorla::testing {

struct ViewWindow {
    QMainWindow window;
    ui::CVorlaView* view = new ui::CVorlaView;
    ViewWindow() {
        window.setCentralWidget(view);
        window.resize(1000, 700);
        window.move(40, 30);
        view->onInitialUpdate();
        window.show();
    }
    VerificationRecord& record() { return view->record(); }
    void select(StepIndex i) { view->tree()->selectItem(record().treeItems[toInt(i)]); }
    QString box(int id) const { return view->box(id)->text(); }
    QString box(vorla::Box b) const { return view->box(b)->text(); }
};

} // namespace vorla::testing

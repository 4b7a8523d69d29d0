// The texts that areas of the program show, collected for the checks of their language: the
// main window, a chart and the chart panel, and the file errors.
#pragma once

#include "app/commands.h"
#include "app/file_errors.h"
#include "app/key_state_panes.h"
#include "app/main_frame.h"
#include "charts/chart.h"
#include "procedure/box_table.h"
#include "ui/chart_backend.h"
#include "ui/chart_panel.h"
#include "ui/qt_text.h"
#include "ui/result_form_widget.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidgetItemIterator>

#include <cerrno>

namespace vorla::testing {

// The items of a menu and its submenus with their status tips; the language item and its two
// choices name each language in itself and are left out.
inline void addMenuTexts(QMenu* menu, const QAction* language, QStringList& texts) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            continue;
        }
        if (a != language) {
            texts << a->text();
        }
        texts << a->statusTip();
        if (a->menu() && a != language) {
            addMenuTexts(a->menu(), language, texts);
        }
    }
}

// Every text of the main window that the language's catalogue covers, in a fixed order: the
// title, menus, tool bar, key panes, the step tree with its name, the panel titles, the box
// labels and names, Start and Exit.
inline QStringList mainWindowTexts(app::CMainFrame& frame) {
    QStringList texts{frame.windowTitle(), frame.toolBar()->windowTitle(),
                      frame.chartDock()->windowTitle(), frame.idlePane()->text(),
                      frame.idlePane()->accessibleName()};
    const QAction* language = frame.action(app::kViewLanguage);
    for (QAction* m : frame.menuBar()->actions()) {
        texts << m->text();
        addMenuTexts(m->menu(), language, texts);
    }
    for (QAction* a : frame.toolBar()->actions()) {
        texts << a->toolTip() << a->statusTip();
    }
    for (const app::CommandRow& spec : app::kCommands) {
        if (spec.id != app::kViewLanguage) {
            texts << frame.action(spec.id)->text() << frame.action(spec.id)->toolTip();
        }
    }
    for (int i = 0; i < 4; ++i) {
        texts << frame.keyStatePanes()->pane(static_cast<app::LockKey>(i))->text();
    }
    ui::CVorlaView* view = frame.view();
    texts << view->tree()->accessibleName() << view->tree()->headerItem()->text(0);
    for (QTreeWidgetItemIterator it(view->tree()); *it; ++it) {
        texts << (*it)->text(0);
    }
    for (int i = 0; i < static_cast<int>(kResultPanels.size()); ++i) {
        texts << view->panel(i)->title();
    }
    for (const BoxRow& b : kResultBoxes) {
        texts << view->boxLabel(b.id)->text() << view->box(b.id)->accessibleName();
    }
    texts << view->startButton()->text() << view->endButton()->text();
    return texts;
}

// Every text a chart carries to the screen: title, reason, axes, series, lines, bars, notes and
// the key table.
inline QStringList chartTexts(const Chart& c) {
    QStringList texts{qs(c.title), qs(c.reason), qs(c.xAxis.title), qs(c.yAxis.title)};
    for (const ChartCurve& curve : c.curves) {
        texts << qs(curve.name);
    }
    for (const ChartLine& line : c.lines) {
        texts << qs(line.name);
    }
    for (const ChartBar& bar : c.bars) {
        texts << qs(bar.label);
    }
    for (const std::string& note : c.notes) {
        texts << qs(note);
    }
    for (const KeyPoint& k : c.keyPoints) {
        texts << qs(k.label) << qs(k.value);
    }
    return texts;
}

// The chart panel's own texts and the names it gives each chart's widgets.
inline QStringList panelTexts(ui::ChartPanel* panel) {
    QStringList texts{panel->tabs()->accessibleName()};
    for (int t = 0; t < panel->tabs()->count(); ++t) {
        texts << panel->tabs()->tabText(t);
    }
    for (int i = 0; i < kChartCount; ++i) {
        const auto id = static_cast<ChartId>(i);
        QTableWidget* table = panel->keyPointTable(id);
        texts << panel->copyButton(id)->text() << panel->copyButton(id)->accessibleName()
              << table->horizontalHeaderItem(0)->text() << table->horizontalHeaderItem(1)->text()
              << table->accessibleName() << panel->canvas(id)->accessibleName()
              << panel->canvas(id)->accessibleDescription() << panel->notesLabel(id)->text();
        if (!panel->chart(id).drawn()) {
            texts << panel->reasonLabel(id)->accessibleName();
        }
    }
    return texts;
}

// The file errors: the reason of every error a file operation meets, a failed write and the
// caption of the error's box.
inline QStringList fileErrorTexts() {
    QStringList list;
    for (int error :
         {ENOENT, EACCES, EISDIR, EROFS, ENOSPC, EFBIG, ENAMETOOLONG, ELOOP, ENXIO, EIO}) {
        list << app::fileErrorReason(error);
    }
    files::WriteResult missing;
    missing.fault = files::WriteFault::FolderMissing;
    list << app::writeFailureText(QStringLiteral("/no/such/folder/a.vorla.json"), missing)
         << app::fileErrorCaption(QStringLiteral("x"));
    return list;
}

} // namespace vorla::testing

// What assistive technology can do with the program's widgets, through Qt's accessible
// interfaces (the objects the AT-SPI bridge serves): read-only boxes refuse every edit, a
// selection in the step tree moves the position of the run, and the Emin buttons are named
// with their row and column.
#include "app/help_window.h"
#include "app/main_frame.h"
#include "record/step_index.h"
#include "ui/carb_rate_dlg.h"
#include "ui/carbonation_dlg.h"
#include "ui/formula_figure.h"
#include "ui/freeze_thaw_dlg.h"
#include "ui/select_method_dlg.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"
#include "widget_test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <functional>

using namespace vorla;

namespace {

using Edit = std::function<void(QAccessibleInterface*)>;

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void editRoutes_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("edited"); // what an editable entry reads after it
        QTest::addRow("insert") << Edit([](QAccessibleInterface* a) {
            a->editableTextInterface()->insertText(0, QStringLiteral("NG"));
        }) << QStringLiteral("NGOK");
        QTest::addRow("delete") << Edit([](QAccessibleInterface* a) {
            a->editableTextInterface()->deleteText(0, 1);
        }) << QStringLiteral("K");
        QTest::addRow("replace") << Edit([](QAccessibleInterface* a) {
            a->editableTextInterface()->replaceText(0, 2, QStringLiteral("NG"));
        }) << QStringLiteral("NG");
        QTest::addRow("value") << Edit([](QAccessibleInterface* a) {
            a->setText(QAccessible::Value, QStringLiteral("NG"));
        }) << QStringLiteral("NG");
    }

    // A verdict box of the result form keeps its text whatever assistive technology sends,
    // also when it became read-only after its accessible object was made; an entry that takes
    // input takes the same edit.
    void editRoutes() {
        QFETCH(Edit, edit);
        QFETCH(QString, edited);
        app::CMainFrame frame;
        frame.view()->onInitialUpdate();
        QLineEdit* verdict = frame.view()->box(Box::GammaCb);
        QVERIFY(verdict && verdict->isReadOnly());
        verdict->setText(QStringLiteral("OK"));

        QAccessibleInterface* a = accessibleOf(verdict);
        QVERIFY(a && a->textInterface() && a->editableTextInterface());
        QVERIFY(a->state().readOnly);
        QVERIFY(!a->state().editable);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("OK"));
        QCOMPARE(a->textInterface()->text(0, -1), QStringLiteral("OK"));
        edit(a);
        QCOMPARE(verdict->text(), QStringLiteral("OK"));

        QLineEdit entry;
        entry.setText(QStringLiteral("OK"));
        QAccessibleInterface* e = accessibleOf(&entry);
        QVERIFY(e->state().editable);
        edit(e);
        QCOMPARE(entry.text(), edited);

        entry.setText(QStringLiteral("OK"));
        entry.setReadOnly(true);
        QVERIFY(e->state().readOnly);
        edit(e);
        QCOMPARE(entry.text(), QStringLiteral("OK"));
    }

    void treeRoutes_data() {
        testing::addRows<int>("route", {{"table: select the row", 0}, {"item: Toggle", 1}});
    }

    // An item chosen through the table interface or its Toggle action is the item Start
    // reads, and it alone is selected; the Toggle of a nested item (its row within its parent
    // differs from its row in the tree) selects that item and no other. A second Toggle does
    // not leave the tree without a selected item.
    void treeRoutes() {
        QFETCH(int, route);
        app::CMainFrame frame;
        frame.view()->onInitialUpdate();
        ui::StepTreeWidget* tree = frame.view()->tree();
        const VerificationRecord& record = frame.view()->record();
        QAccessibleInterface* a = accessibleOf(tree);
        QVERIFY(a && a->tableInterface());

        // "<6．4．2>強度照査": row 0 of its parent, and in the table the row of the tree as
        // shown, its place in the tree read from the top.
        QTreeWidgetItem* strength =
            ui::StepTreeWidget::itemOf(record.treeItems[static_cast<int>(StepIndex::Strength)]);
        QVERIFY(strength);
        int shown = 0;
        for (QTreeWidgetItemIterator it(tree); *it && *it != strength; ++it) {
            ++shown;
        }
        QCOMPARE(strength->parent()->indexOfChild(strength), 0);
        QVERIFY(shown > 0);
        int row = -1;
        for (int r = 0; r < a->tableInterface()->rowCount(); ++r) {
            if (a->tableInterface()->cellAt(r, 0)->text(QAccessible::Name) == strength->text(0)) {
                row = r;
            }
        }
        QCOMPARE(row, shown);
        QAccessibleInterface* cell = a->tableInterface()->cellAt(row, 0);
        if (route == 0) {
            QVERIFY(a->tableInterface()->selectRow(row));
        } else {
            QVERIFY(cell->actionInterface());
            cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QCOMPARE(tree->selectedItem(), ui::StepTreeWidget::idOf(strength));
        QTRY_COMPARE(tree->currentItem(), strength);
        QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*>{strength});

        cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(tree->selectedItems(), QList<QTreeWidgetItem*>{strength});
        QCOMPARE(tree->selectedItem(), ui::StepTreeWidget::idOf(strength));
    }

    // A result box is labelled by its painted label, and the label is the label for the box.
    void boxLabels() {
        app::CMainFrame frame;
        frame.view()->onInitialUpdate();
        QAccessibleInterface* box = accessibleOf(frame.view()->box(Box::AlphaD));
        const auto labelledBy = box->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.front().first->text(QAccessible::Name), QStringLiteral("αd　設計値"));
        const auto labelFor = labelledBy.front().first->relations(QAccessible::Labelled);
        QCOMPARE(labelFor.size(), 1);
        QCOMPARE(labelFor.front().first->object(), frame.view()->box(Box::AlphaD));
    }

    // The header section that the hidden header still offers is named after the tree.
    void treeHeaderName() {
        app::CMainFrame frame;
        frame.view()->onInitialUpdate();
        QAccessibleInterface* a = accessibleOf(frame.view()->tree());
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* child = a->child(i);
            if (child->role() == QAccessible::ColumnHeader) {
                QCOMPARE(child->text(QAccessible::Name), QStringLiteral("照査の手順"));
            }
        }
    }

    void eMinNames() {
        QMainWindow window;
        testing::RecordingMessages messages;
        ui::CFreezeThawDlg form(&window, messages);
        // The cells in the order of their buttons: the climate, then the section, then the
        // water, each in its two kinds; Emin of each cell.
        const QString climates[] = {
            QStringLiteral("気象状況が激しい場合または凍結融解がしばしば繰り返される場合"),
            QStringLiteral("気象作用が激しくない場合、氷点下の気温になることがまれな場合")};
        const QString sections[] = {QStringLiteral("断面が薄い場合"),
                                    QStringLiteral("断面が一般の場合")};
        const QString waters[] = {QStringLiteral("しばしば水で飽和される場合"),
                                  QStringLiteral("普通の露出状態の場合")};
        const QString sep = QStringLiteral("／");
        const int eMin[] = {85, 70, 70, 60, 85, 70, 60, 60};
        for (int cell = 0; cell < 8; ++cell) {
            const QString name = climates[cell / 4] + sep + sections[cell / 2 % 2] + sep +
                                 waters[cell % 2] + QStringLiteral(": %1").arg(eMin[cell]);
            QAbstractButton* button = form.button(FreezeThawForm::kCellButtons[cell]);
            QVERIFY(button);
            QCOMPARE(accessibleOf(button)->text(QAccessible::Name), name);
            QVERIFY(name.endsWith(button->text()));
        }
    }

    // The roles and names of the rest: figures are images, the help window is a frame whose
    // text (a page with tables) has no frame marks, the tool bar has no unnamed part and no
    // fillers.
    void rolesAndNames() {
        QMainWindow window;
        testing::RecordingMessages messages;
        ui::CFreezeThawDlg form(&window, messages);
        QList<ui::FormulaFigure*> figures; // a plain QWidget to qobject_cast: no meta-object
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (auto* figure = dynamic_cast<ui::FormulaFigure*>(w)) {
                figures << figure;
            }
        }
        QVERIFY(!figures.isEmpty());
        for (ui::FormulaFigure* figure : figures) {
            QCOMPARE(accessibleOf(figure)->role(), QAccessible::Graphic);
            QVERIFY(!accessibleOf(figure)->text(QAccessible::Name).isEmpty());
        }

        app::CHelpWindow help;
        help.showTopic(QStringLiteral("result_form.html"));
        QAccessibleInterface* h = accessibleOf(&help);
        QCOMPARE(h->role(), QAccessible::Window);
        QAccessibleInterface* page = accessibleOf(help.browser());
        QVERIFY(page->textInterface());
        QVERIFY(page->state().readOnly);
        const QString text = page->textInterface()->text(0, -1);
        QVERIFY(help.browser()->document()->toRawText().contains(QChar(0xfdd0))); // has tables
        QVERIFY(!text.contains(QChar(0xfdd0)) && !text.contains(QChar(0xfdd1)));
        QCOMPARE(text, help.browser()->document()->toPlainText());
        QCOMPARE(page->textInterface()->characterCount(), text.size());

        app::CMainFrame frame;
        auto* bar = frame.findChild<QToolBar*>(QStringLiteral("toolBar"));
        QVERIFY(bar);
        QAccessibleInterface* b = accessibleOf(bar);
        int separators = 0;
        for (int i = 0; i < b->childCount(); ++i) {
            QAccessibleInterface* part = b->child(i);
            QVERIFY2(part->role() != QAccessible::Client, "a filler in the tool bar");
            separators += part->role() == QAccessible::Separator ? 1 : 0;
            if (part->role() != QAccessible::Separator) {
                QVERIFY2(!part->text(QAccessible::Name).isEmpty(), "an unnamed tool bar part");
            }
        }
        QVERIFY(separators > 0);
    }

    // A note just below a control is its description; a control with none has none.
    void notesDescribeTheirControls() {
        QMainWindow window;
        testing::RecordingMessages messages;
        ui::CSelectMethodDlg select(&window, messages);
        ui::CCarbRateDlg carbRate(&window, messages);
        const struct {
            QWidget* control;
            QString description;
        } cases[] = {
            {select.button(SelectMethodForm::kCarbonationBox),
             QStringLiteral("OPCを用いてW/Cを50%以下とする場合は一般に照査をしなくて良い")},
            {select.button(SelectMethodForm::kFreezeThawBox), QString()},
            {carbRate.entry(CarbRateForm::kGammaPEntry),
             QStringLiteral("（1．1推奨、1．0～1．3）")},
            {carbRate.entry(CarbRateForm::kCoefAEntry), QString()},
        };
        for (const auto& c : cases) {
            QVERIFY(c.control);
            QCOMPARE(accessibleOf(c.control)->text(QAccessible::Description), c.description);
        }
    }

    // A form that has been shown and closed takes no input: its entries refuse edits and its
    // buttons are not enabled (a run keeps its forms, hidden, until it ends).
    void hiddenFormTakesNoInput() {
        QMainWindow window;
        window.show();
        testing::RecordingMessages messages;
        ui::CCarbonationDlg form(&window, messages);
        testing::ModalScript script;
        script.then([](QWidget* w) {
            QVERIFY(w->isEnabled());
            static_cast<QDialog*>(w)->reject();
        });
        static_cast<StepForm&>(form).showModal();
        QVERIFY(script.done());
        QVERIFY(!form.isVisible());
        QLineEdit* gammaCb = form.entry(CarbonationForm::kGammaCbEntry);
        QVERIFY(gammaCb);
        const QString before = gammaCb->text();
        accessibleOf(gammaCb)->editableTextInterface()->replaceText(0, -1, QStringLiteral("9"));
        QCOMPARE(gammaCb->text(), before);
        QVERIFY(accessibleOf(form.button(ui::kNextButtonId))->state().disabled);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"

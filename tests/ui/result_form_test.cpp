// The result form after start-up: initial box texts, the step tree, the layout of the panels
// in both languages and on a switch between them, and Start running the step machine over the
// form's tree and boxes.
#include "app/language_choice.h"
#include "app/main_frame.h"
#include "procedure/box_table.h"
#include "procedure/step_registry.h"
#include "procedure/step_tree_items.h"
#include "ui/form_font.h"
#include "ui/result_form_layout.h"
#include "ui/result_form_widget.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"
#include "widget_test_support.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>
#include <QtTest>

using namespace vorla;
using app::Language;

Q_DECLARE_METATYPE(Language)

namespace {

// Forms that accept at once, recording their names; CommonItems gets a valid cover and factors.
struct Recorder {
    // Names in the order the forms were shown; a step shown twice would appear twice, so the list
    // checks both the sequence and the count.
    QStringList shown;
};

// Stands in for whichever step form it derives from: showModal opens no window, so a run never
// blocks waiting for a user. Fields it does not touch keep the values already in the base form.
template <class Form> class AcceptingForm : public Form {
  public:
    AcceptingForm(QString name, Recorder& r) : name_(std::move(name)), r_(r) {}
    int showModal() override {
        r_.shown << name_;
        return kDialogAccepted;
    }

  private:
    QString name_;
    Recorder& r_;
};

class ValidCommonItems : public AcceptingForm<CommonItemsForm> {
  public:
    using AcceptingForm::AcceptingForm;
    // The fields are assigned when the form is shown, not in the constructor, so they replace
    // whatever was put into them beforehand and are in place when the caller sees the accepted
    // result.
    int showModal() override {
        designLife = 100;
        cover = 30;
        gammaIChoice = 0;
        gammaCChoice = 2;
        return AcceptingForm::showModal();
    }
};

// Fixes only the one choice on showing; the rest of the carbonation input stays as the base form
// holds it.
class CarbonationWithDryingCondition : public AcceptingForm<CarbonationForm> {
  public:
    using AcceptingForm::AcceptingForm;
    int showModal() override {
        betaEChoice = 0;
        return AcceptingForm::showModal();
    }
};

class AcceptingFactory : public StepFormFactory {
  public:
    explicit AcceptingFactory(Recorder& r) : r_(r) {}
    StepForms createForms() override {
        // The first argument is only a tag: its nested type names the form class to build, and if
        // constexpr picks the branch at compile time. The two special forms must be tested before
        // the general branch, which would otherwise take them and leave their inputs unset.
        return makeEachForm([this](auto form, const StepRow& row) -> auto{
            using Form = typename decltype(form)::type;
            // The name recorded later comes from the step's row in the registry, not from the form
            // class, so the expected list in the Start test uses the row names.
            const QString name = qs(row.name);
            if constexpr (std::is_same_v<Form, CommonItemsForm>) {
                return std::unique_ptr<Form>(std::make_unique<ValidCommonItems>(name, r_));
            } else if constexpr (std::is_same_v<Form, CarbonationForm>) {
                return std::unique_ptr<Form>(
                    std::make_unique<CarbonationWithDryingCondition>(name, r_));
            } else {
                return std::unique_ptr<Form>(std::make_unique<AcceptingForm<Form>>(name, r_));
            }
        });
    }

  private:
    Recorder& r_;
};

// True for a box without a binding and for one bound to text. Neither has a number to show at
// start-up, so the initial text expected of both is empty.
bool isCopyOrVerdict(const BoxRow& b) {
    return !b.binding.bound() || b.binding.text;
}

void switchTo(Language language) {
    app::setLanguage(language);
    QCoreApplication::processEvents();
}

// The first text of the form that is clipped, or two parts that cover each other: a label's
// text wider or higher than its frame, a box lower than its text or outside its panel, a panel
// title wider than its panel, a tree item cut at the tree's edge, a part outside the form.
QString formFault(const ui::CVorlaView& view) {
    const QWidget* form = view.form();
    const QFontMetrics metrics = form->fontMetrics();
    // Two parts of a list that cover each other, or one outside the form.
    const auto apart = [form](const QList<QRect>& rects, const QStringList& names) -> QString {
        for (int i = 0; i < rects.size(); ++i) {
            if (!form->rect().contains(rects[i])) {
                return names[i] + QStringLiteral(" outside the form");
            }
            for (int j = i + 1; j < rects.size(); ++j) {
                if (rects[i].intersects(rects[j])) {
                    return names[i] + QStringLiteral(" over ") + names[j];
                }
            }
        }
        return {};
    };
    // The labels, the boxes, the tree and the buttons lie apart; so do the panels, which hold
    // the labels and boxes, and the tree and the buttons.
    QList<QRect> cells;
    QStringList cellNames;
    QList<QRect> frames;
    QStringList frameNames;
    for (const BoxRow& b : kResultBoxes) {
        const ui::PaintedItem* label = view.boxLabel(b.id);
        const QLineEdit* box = view.box(b.id);
        if (label->isHidden()) {
            continue;
        }
        if (metrics.horizontalAdvance(label->text()) > label->contentsRect().width() ||
            metrics.height() > label->contentsRect().height()) {
            return label->text() + QStringLiteral(" clipped");
        }
        if (box->height() < box->fontMetrics().height() + 2 ||
            !view.panel(b.panel)->geometry().contains(box->geometry()) ||
            !view.panel(b.panel)->geometry().contains(label->geometry())) {
            return label->text() + QStringLiteral(": its box is cut or outside its panel");
        }
        cells << label->geometry() << box->geometry();
        cellNames << label->text() << label->text() + QStringLiteral(" box");
    }
    for (int i = 0; i < static_cast<int>(kResultPanels.size()); ++i) {
        const ui::PaintedItem* panel = view.panel(i);
        if (metrics.horizontalAdvance(panel->title()) > panel->geometry().width()) {
            return panel->title() + QStringLiteral(" clipped");
        }
        frames << panel->geometry();
        frameNames << panel->title();
    }
    ui::StepTreeWidget* tree = view.tree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QRect item = tree->visualItemRect(*it);
        if (item.right() >= tree->viewport()->width() ||
            tree->fontMetrics().horizontalAdvance((*it)->text(0)) > item.width()) {
            return (*it)->text(0) + QStringLiteral(" cut");
        }
    }
    for (const auto& [widget, name] :
         {std::pair<const QWidget*, QString>{tree, QStringLiteral("the step tree")},
          {view.startButton(), view.startButton()->text()},
          {view.endButton(), view.endButton()->text()}}) {
        cells << widget->geometry();
        cellNames << name;
        frames << widget->geometry();
        frameNames << name;
    }
    const QString fault = apart(cells, cellNames);
    return fault.isEmpty() ? apart(frames, frameNames) : fault;
}

// Where every part of the form lies, and its font: equal for equal layouts.
QStringList layoutOf(const ui::CVorlaView& view) {
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList layout{text(view.form()->rect()), view.form()->font().toString(),
                       text(view.tree()->geometry()), text(view.startButton()->geometry()),
                       text(view.endButton()->geometry())};
    for (int i = 0; i < static_cast<int>(kResultPanels.size()); ++i) {
        layout << text(view.panel(i)->geometry());
    }
    for (const BoxRow& b : kResultBoxes) {
        layout << text(view.boxLabel(b.id)->geometry()) << text(view.box(b.id)->geometry());
    }
    return layout;
}

} // namespace

class ResultFormTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initialBoxTexts_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        const QMap<Box, QString> nonZero{{Box::GammaCb, "1.15"},
                                         {Box::GammaPn, "1.15"},
                                         {Box::CLim, "1.2"},
                                         {Box::GammaPCl, "1.2"},
                                         {Box::GammaCl, "1.3"},
                                         {Box::GammaPCarb, "1.1"},
                                         {Box::CoefACarb, "-3.57"},
                                         {Box::CoefBCarb, "9"},
                                         {Box::CoefACl, "4.5"},
                                         {Box::CoefBCl, "0.14"},
                                         {Box::CoefCCl, "-8.47"},
                                         {Box::VariationV, "10"},
                                         {Box::CoefAStrength, "-14.6"},
                                         {Box::CoefBStrength, "24.5"},
                                         {Box::GammaC, "1"},
                                         {Box::BetaE, "1"},
                                         {Box::GammaPFreeze, "1"},
                                         {Box::GammaPPerm, "1"},
                                         {Box::GammaCPerm, "1"}};
        for (const BoxRow& b : kResultBoxes) {
            const QString expected =
                isCopyOrVerdict(b) ? QString() : nonZero.value(b.id, QStringLiteral("0"));
            QTest::addRow("%d", toInt(b.id)) << toInt(b.id) << expected;
        }
    }

    void initialBoxTexts() {
        QFETCH(int, box);
        QFETCH(QString, text);
        app::CMainFrame frame;
        frame.view()->onInitialUpdate();
        QLineEdit* edit = frame.view()->box(box);
        QVERIFY(edit);
        QCOMPARE(edit->text(), text);
        QVERIFY(edit->isReadOnly());
        QVERIFY(edit->alignment() & Qt::AlignRight);
    }

    void stepTreeAfterStartUp() {
        app::CMainFrame frame;
        frame.view()->onInitialUpdate();
        ui::StepTreeWidget* tree = frame.view()->tree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("耐久性照査プログラム"));
        QCOMPARE(root->childCount(), 3);
        QCOMPARE(root->child(0)->text(0), QStringLiteral("照査方法・項目の選択"));
        QTreeWidgetItem* chapter2 = root->child(1);
        QTreeWidgetItem* section64 = root->child(2);
        QCOMPARE(chapter2->childCount(), 5);
        QCOMPARE(section64->childCount(), 5);
        QCOMPARE(chapter2->child(4)->text(0), QStringLiteral("<2．7>水密性"));
        QCOMPARE(section64->child(4)->text(0), QStringLiteral("<6．4．8>水密性"));
        QVERIFY(chapter2->isExpanded());
        QVERIFY(section64->isExpanded());
        QCOMPARE(tree->currentItem(), root);

        // A later initial update (a new document) keeps the tree and its selection.
        tree->setCurrentItem(section64->child(1));
        // The second call repeats the initial update on a tree that is already filled; adding the
        // items again would give two top-level items.
        frame.view()->onInitialUpdate();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->currentItem(), section64->child(1));
    }

    void layoutHasNoOverlapsAndTheHiddenBox() {
        app::CMainFrame frame;
        frame.view()->onInitialUpdate();
        ui::CVorlaView* view = frame.view();
        QVERIFY(view->box(Box::WcPermeability)->isHidden());
        QVERIFY(view->boxLabel(Box::WcPermeability)->isHidden());
        QCOMPARE(view->panel(0)->title(), QStringLiteral("中性化速度係数"));
        QVERIFY(view->panel(0)->alignment() & Qt::AlignHCenter);
        QList<QRect> rects;
        for (const BoxRow& b : kResultBoxes) {
            rects << view->box(b.id)->geometry() << view->boxLabel(b.id)->geometry();
            QVERIFY(view->panel(b.panel)->geometry().contains(view->box(b.id)->geometry()));
            const ui::PaintedItem* label = view->boxLabel(b.id);
            QVERIFY2(view->form()->fontMetrics().horizontalAdvance(label->text()) <=
                         label->contentsRect().width(),
                     qPrintable(label->text()));
        }
        for (int i = 0; i < rects.size(); ++i) {
            for (int j = i + 1; j < rects.size(); ++j) {
                QVERIFY2(!rects[i].intersects(rects[j]),
                         qPrintable(QString("%1 %2").arg(i).arg(j)));
            }
        }
        QVERIFY(!view->tree()->geometry().intersects(view->startButton()->geometry()));
        QCOMPARE(view->startButton()->text(), QStringLiteral("開始（&S）"));
        QCOMPARE(view->endButton()->text(), QStringLiteral("終了"));
    }

    // The form scales to the height it is given: whole at its own size where that fits, whole
    // at a smaller size down to 8-point text (the Latin face's in proportion to its size), and
    // scrolling below that; in both languages, each in its face, and as wide as the screen at
    // most where the view is the maximised window's (no scrolling sideways).
    void formFitsTheHeightOfTheView_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<bool>("fits");
        for (const auto& [language, name] :
             {std::pair{Language::Japanese, "Japanese"}, std::pair{Language::English, "English"}}) {
            QTest::addRow("%s, maximised at 1600 x 1000", name)
                << language << QSize(1600, 894) << false << true;
            QTest::addRow("%s, maximised at 1366 x 768", name)
                << language << QSize(1366, 678) << true << true;
            QTest::addRow("%s, too low for 8 points", name)
                << language << QSize(1300, 420) << true << false;
        }
    }

    void formFitsTheHeightOfTheView() {
        QFETCH(Language, language);
        QFETCH(QSize, size);
        QFETCH(bool, scaled);
        QFETCH(bool, fits);
        switchTo(language);
        const double natural = ui::formFont().pointSizeF();
        ui::CVorlaView view;
        view.onInitialUpdate();
        view.resize(size);
        QVERIFY(testing::shown(view));
        QWidget* form = view.form();
        QCOMPARE(form->height() <= view.viewport()->height(), fits);
        if (fits) {
            QVERIFY2(form->width() <= view.viewport()->width(),
                     qPrintable(QStringLiteral("%1 wide").arg(form->width())));
            QVERIFY(!view.horizontalScrollBar()->isVisible());
        }
        QCOMPARE(form->font().pointSizeF() < natural, scaled);
        QVERIFY(form->font().pointSizeF() >=
                ui::CVorlaView::kMinScaledPoints * natural / ui::kFormFontPoints);
        // Nothing of the form is clipped at any size: every label's text fits it, every box
        // is taller than its text, the tree shows all its items whole, nothing overlaps.
        QCOMPARE(formFault(view), QString());
        ui::StepTreeWidget* tree = view.tree();
        QVERIFY(tree->viewport()->height() >= tree->sizeHintForRow(0) * int(kTreeItemCount));
        QVERIFY(!tree->verticalScrollBar()->isVisible());
        view.close();
    }

    // A switch of the language lays the form out anew at once, both ways: in English the label
    // columns widen and the boxes keep their width and height, and back in Japanese the form
    // is the one it was; a form made in English is the one switched to English.
    void languageSwitchRelaysTheForm() {
        ui::CVorlaView view;
        view.onInitialUpdate();
        view.resize(1366, 678);
        QVERIFY(testing::shown(view));
        const QStringList japanese = layoutOf(view);
        QList<QRect> boxes;
        for (const BoxRow& b : kResultBoxes) {
            boxes << view.box(b.id)->geometry();
        }

        switchTo(Language::English);
        QCOMPARE(view.boxLabel(Box::QMax)->text(), QStringLiteral("Qmax allowable permeation"));
        QCOMPARE(formFault(view), QString());
        QVERIFY(view.form()->width() <= view.viewport()->width());
        const QStringList english = layoutOf(view);
        QVERIFY(english != japanese);
        // The rows stay where they were; the widths are the Latin face's dialog units, the
        // longer labels widening their columns.
        for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
            const QRect box = view.box(kResultBoxes[i].id)->geometry();
            QCOMPARE(box.height(), boxes[static_cast<int>(i)].height());
            QCOMPARE(box.y(), boxes[static_cast<int>(i)].y());
        }

        switchTo(Language::Japanese);
        QCOMPARE(layoutOf(view), japanese);

        switchTo(Language::English);
        ui::CVorlaView madeInEnglish;
        madeInEnglish.onInitialUpdate();
        madeInEnglish.resize(1366, 678);
        QVERIFY(testing::shown(madeInEnglish));
        QCOMPARE(layoutOf(madeInEnglish), english);
        view.close();
        madeInEnglish.close();
    }

    // A box without a fixed place (a new step's) stands one line below the lowest box of its
    // panel, at the pitch of the panel's lines, and that panel's frame grows to hold it; the
    // other panels keep their frames. A panel with fewer than two fixed boxes gives no pitch.
    void boxWithoutFixedPlaceFollowsItsPanel_data() {
        QTest::addColumn<QList<int>>("newPanels"); // the panels of the new boxes, in order
        QTest::addColumn<int>("fixedDropped");     // fixed places left out, from the end
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QList<int>>("newTops"); // the new boxes' tops (label and box)
        QTest::addColumn<QList<int>>("frameHeights");
        QTest::newRow("below a blank line, at the least step")
            << QList<int>{3} << 0 << true << QList<int>{478} << QList<int>{309, 309, 197, 281, 239};
        QTest::newRow("two in one panel") << QList<int>{4, 4} << 0 << true << QList<int>{449, 463}
                                          << QList<int>{309, 309, 197, 267, 267};
        QTest::newRow("one in each of two panels")
            << QList<int>{0, 2} << 0 << true << QList<int>{519, 406}
            << QList<int>{323, 309, 211, 267, 239};
        // The strength panel keeps one fixed box only.
        QTest::newRow("a panel with one fixed box")
            << QList<int>{4} << 11 << false << QList<int>{} << QList<int>{};
    }

    void boxWithoutFixedPlaceFollowsItsPanel() {
        QFETCH(QList<int>, newPanels);
        QFETCH(int, fixedDropped);
        QFETCH(bool, placed);
        QFETCH(QList<int>, newTops);
        QFETCH(QList<int>, frameHeights);
        // Today's table with the new rows after the last row of their panels, IDs above 1071.
        std::vector<BoxRow> table(kResultBoxes.begin(), kResultBoxes.end());
        std::vector<Box> added;
        for (int panel : newPanels) {
            const auto after = std::find_if(table.rbegin(), table.rend(),
                                            [&](const BoxRow& r) { return r.panel == panel; });
            const BoxRow& last = *after;
            const Box id{1072 + static_cast<int>(added.size())};
            table.insert(after.base(), BoxRow{id, "w", panel, last.line + 1, kF32, {}, "help"});
            added.push_back(id);
        }
        std::vector<ui::BoxRects> fixed(std::begin(ui::kFixedBoxRects),
                                        std::end(ui::kFixedBoxRects) - fixedDropped);
        auto panels = ui::kPanelFrames;
        std::vector<ui::BoxRects> places(table.size());
        QCOMPARE(ui::detail::layOutBoxes(table, fixed, panels, places), placed);
        if (!placed) {
            return;
        }
        for (std::size_t i = 0; i < table.size(); ++i) {
            const auto f = std::find_if(fixed.begin(), fixed.end(),
                                        [&](const ui::BoxRects& r) { return r.id == table[i].id; });
            if (f != fixed.end()) {
                QCOMPARE(places[i].box.y, f->box.y);
                continue;
            }
            const int k = static_cast<int>(std::find(added.begin(), added.end(), table[i].id) -
                                           added.begin());
            const ui::BoxRects& above = places[i - 1];
            QCOMPARE(places[i].label.y, newTops[k]);
            QCOMPARE(places[i].box.y, newTops[k]);
            QCOMPARE(places[i].label.x, above.label.x);
            QCOMPARE(places[i].box.x, above.box.x);
            QCOMPARE(places[i].box.width, above.box.width);
            QCOMPARE(places[i].label.height, above.label.height);
        }
        for (std::size_t p = 0; p < panels.size(); ++p) {
            QCOMPARE(panels[p].height, frameHeights[static_cast<int>(p)]);
            QCOMPARE(panels[p].y, ui::kPanelFrames[p].y);
        }
    }

    void startRunsTheStepsOfTheInitialSelection() {
        app::CMainFrame frame;
        Recorder recorder;
        AcceptingFactory factory(recorder);
        frame.view()->setStepFormFactory(&factory);
        frame.view()->onInitialUpdate();
        QTest::mouseClick(frame.view()->startButton(), Qt::LeftButton);
        QStringList initialSelection; // the steps the initial selection shows, in step order
        for (const StepRow& row : kStepOrder) {
            if (isShown(row, VerificationRecord{})) {
                initialSelection << qs(row.name);
            }
        }
        QCOMPARE(recorder.shown, initialSelection);
        ui::StepTreeWidget* tree = frame.view()->tree();
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
        QCOMPARE(frame.view()->box(Box::Cover)->text(), QStringLiteral("30"));
        QCOMPARE(frame.view()->box(Box::CarbRemain)->text(), QStringLiteral("10.0"));
    }

    void endClosesTheMainWindow() {
        app::CMainFrame frame;
        frame.view()->onInitialUpdate();
        QVERIFY(testing::shown(frame));
        QTest::mouseClick(frame.view()->endButton(), Qt::LeftButton);
        QTRY_VERIFY(!frame.isVisible());
    }

    void formFontIsOneProportionalJapaneseFace() {
        app::CMainFrame frame;
        // QFontInfo describes the font actually matched, not the one requested, so this test fails
        // on a machine where the face is not installed. No initial update is needed: the form has
        // its font once the frame is built.
        const QFontInfo info(frame.view()->form()->font());
        QCOMPARE(info.family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(frame.view()->form()->font().pointSize(), 9);
        QVERIFY(!info.fixedPitch());
    }

    void cleanup() {
        switchTo(Language::Japanese);
        QCOMPARE(testing::visibleTopLevels(), 0);
    }
};

QTEST_MAIN(ResultFormTest)
#include "result_form_test.moc"
#include "ui/qt_text.h"

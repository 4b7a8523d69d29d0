// Checks for step forms: the core form a dialog is, showing it and acting on it while it is
// up, the figures and texts it shows, a text that needs more room than its control gives it,
// controls that cover each other, and two controls or menu items that take one Alt key.
#pragma once

#include "procedure/step_forms.h"
#include "record/step_form.h"
#include "ui/formula_figure.h"
#include "ui/step_dialog.h"
#include "ui/step_form_factory.h"
#include "ui/step_window.h"
#include "widget_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMetaType>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

namespace vorla::testing {

// Where the forms under test are shown: each in a window of its own, or in one step window,
// as the program shows the forms of a run.
enum class Shown { OwnWindow, StepWindow };

} // namespace vorla::testing

Q_DECLARE_METATYPE(vorla::StepIndex)
Q_DECLARE_METATYPE(vorla::testing::Shown)

namespace vorla::testing {

// The Qt form of a step as the program's factory makes it; the other forms are dropped.
inline std::unique_ptr<ui::StepDialog> makeStepDialog(StepIndex step, QWidget* owner,
                                                      MessageService& messages) {
    ui::QtStepFormFactory factory(owner, messages);
    StepForms forms = factory.createForms();
    std::unique_ptr<ui::StepDialog> dialog;
    std::apply(
        [&](auto&... form) {
            ((form->step() == step ? dialog.reset(dynamic_cast<ui::StepDialog*>(form.release()))
                                   : void()),
             ...);
        },
        forms);
    return dialog;
}

// The core form a step dialog is.
inline StepForm& coreForm(ui::StepDialog* dialog) {
    return *dynamic_cast<StepForm*>(dialog);
}

// The shown window that owns the forms under test, and their message boxes, recorded; with
// Shown::StepWindow the forms are shown in its step window.
struct FormOwner {
    QWidget window;
    RecordingMessages messages;
    std::unique_ptr<ui::StepWindow> stepWindow;
    explicit FormOwner(Shown shown = Shown::OwnWindow) {
        window.setWindowTitle(QStringLiteral("owner"));
        window.resize(900, 700);
        window.move(100, 60);
        window.show();
        if (shown == Shown::StepWindow) {
            stepWindow = std::make_unique<ui::StepWindow>(&window);
        }
    }
    std::unique_ptr<ui::StepDialog> makeForm(StepIndex step) {
        auto form = makeStepDialog(step, &window, messages);
        if (form && stepWindow) {
            form->showIn(stepWindow.get());
        }
        return form;
    }
};

// The name of a step's form in the step registry ("Carbonation"), for the rows of a table.
inline const char* formName(StepIndex step) {
    return stepRow(step)->name.data();
}

// A row of a table over the forms, named by its form in the registry, with its step.
inline QTestData& addStepRow(StepIndex step) {
    return QTest::newRow(formName(step)) << step;
}

// A row for the form shown in a window of its own, and one for it shown in the step window
// ("Carbonation", "Carbonation in the step window"): the step, then the columns that fill
// adds, then where it is shown (the last column, "shown").
template <class Fill> void addRowsShownBothWays(StepIndex step, const char* detail, Fill fill) {
    for (const Shown shown : {Shown::OwnWindow, Shown::StepWindow}) {
        const char* where = shown == Shown::StepWindow ? " in the step window" : "";
        fill(QTest::addRow("%s%s%s", formName(step), detail, where) << step) << shown;
    }
}

// Shows the form modally and runs act on it while it is up; act closes it, and a form that
// act left open (a failed check returns early) is closed with Abort.
inline int showForm(ui::StepDialog* dialog, const std::function<void(ui::StepDialog*)>& act) {
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* d = static_cast<ui::StepDialog*>(w);
        act(d);
        if (d->isVisible()) {
            d->reject();
        }
    });
    const int result = coreForm(dialog).showModal();
    if (!script.done()) {
        QTest::qFail("the form was not shown", __FILE__, __LINE__);
    }
    return result;
}

// Sets the text of the form's entry with the control ID, as if typed.
inline void typeInto(ui::StepDialog* d, int id, const QString& text) {
    typeInto(d, QStringLiteral("id%1").arg(id), text);
}

// The resource numbers of the formula figures on a form, in ascending order.
inline QList<int> figuresOf(const QWidget* form) {
    QList<int> resources;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (const auto* f = dynamic_cast<const ui::FormulaFigure*>(w)) {
            resources << f->resource();
        }
    }
    std::sort(resources.begin(), resources.end());
    return resources;
}

inline QStringList visibleTexts(const QWidget* form) {
    QStringList texts;
    for (const QLabel* l : form->findChildren<QLabel*>()) {
        if (!l->isHidden()) {
            texts << l->text();
        }
    }
    for (const QGroupBox* g : form->findChildren<QGroupBox*>()) {
        if (!g->isHidden()) {
            texts << g->title();
        }
    }
    for (const QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (!b->isHidden()) {
            texts << b->text();
        }
    }
    return texts;
}

// A visible text that needs more room than its control gives it, or a figure drawn at less
// than three quarters of its size.
inline QString clipped(const QWidget* form) {
    for (const QLabel* l : form->findChildren<QLabel*>()) {
        if (l->isHidden()) {
            continue;
        }
        const bool fits =
            l->wordWrap()
                ? l->heightForWidth(l->width()) <= l->height()
                : l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width() &&
                      l->fontMetrics().height() <= l->contentsRect().height();
        if (!fits) {
            return l->text();
        }
    }
    for (const QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (b->isHidden()) {
            continue;
        }
        // A push button's size hint has the style's minimum width: its text is what counts.
        // A radio button or check box must hold its text, wrapped where it is taller than a
        // line, in the contents rect beside the indicator.
        bool fits = true;
        if (qobject_cast<const QPushButton*>(b)) {
            fits = b->fontMetrics().horizontalAdvance(b->text()) < b->width();
        } else {
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
            const QRect contents = b->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b);
            const QRect needed =
                b->fontMetrics().boundingRect(QRect(0, 0, contents.width(), 10000),
                                              Qt::TextWordWrap | Qt::TextShowMnemonic, b->text());
            fits = needed.width() <= contents.width() && needed.height() <= contents.height();
        }
        if (!fits) {
            return b->text();
        }
    }
    for (const QGroupBox* g : form->findChildren<QGroupBox*>()) {
        if (!g->isHidden() && g->fontMetrics().horizontalAdvance(g->title()) > g->width()) {
            return g->title();
        }
    }
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        const auto* f = dynamic_cast<const ui::FormulaFigure*>(w);
        if (f && (4 * f->width() < 3 * f->sizeHint().width() ||
                  4 * f->height() < 3 * f->sizeHint().height())) {
            return f->formulaText();
        }
    }
    return {};
}

// Two visible controls that cover each other, or one outside the form. Frames hold controls
// (the controls inside a frame are its children, compared in the form's coordinates); a
// framed cell of the freeze-thaw table holds its button.
inline QString overlapping(const QWidget* form) {
    QList<const QWidget*> controls;
    QList<QRect> rects;
    const auto collect = [&](const QWidget* parent, const auto& self) -> void {
        for (const QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* label = qobject_cast<const QLabel*>(w);
            const bool frame = qobject_cast<const QGroupBox*>(w) != nullptr;
            const bool holder = frame || (label && label->frameShape() == QFrame::Box);
            if (w->isHidden()) {
                continue;
            }
            if (!holder) {
                controls << w;
                rects << QRect(w->mapTo(form, QPoint(0, 0)), w->size());
            } else if (frame) {
                self(w, self);
            }
        }
    };
    collect(form, collect);
    for (int i = 0; i < controls.size(); ++i) {
        if (!form->rect().contains(rects[i])) {
            return visibleTexts(controls[i]).join(' ') + QStringLiteral(" outside the form");
        }
        for (int j = i + 1; j < controls.size(); ++j) {
            if (rects[i].intersects(rects[j])) {
                return controls[i]->objectName() + QStringLiteral(" / ") +
                       controls[j]->objectName();
            }
        }
    }
    return {};
}

// The key that Alt takes with a text's mnemonic ("&Next", "次へ(&N)": N), upper-cased; a null
// character for a text without one ("&&" is an ampersand, not a mnemonic).
inline QChar mnemonicLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toUpper();
            }
            ++i;
        }
    }
    return {};
}

// The first two of the texts that take the same Alt key, "A / B"; empty if every mnemonic
// is its own. One Alt key for two controls of a window or two items of a menu is a fault: the
// key goes to one of them, or only cycles between them.
inline QString sameMnemonic(const QStringList& texts) {
    QHash<QChar, QString> taken;
    for (const QString& text : texts) {
        const QChar key = mnemonicLetter(text);
        if (key.isNull()) {
            continue;
        }
        if (const auto first = taken.constFind(key); first != taken.cend()) {
            return *first + QStringLiteral(" / ") + text;
        }
        taken.insert(key, text);
    }
    return {};
}

// The texts whose mnemonics one window takes: its shown buttons, frames and tabs, and the
// labels that lead to an entry (a label's mnemonic without a buddy reaches nothing).
inline QStringList mnemonicTexts(const QWidget* window) {
    QStringList texts;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window)) {
            continue;
        }
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            texts << b->text();
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            texts << g->title();
        } else if (const auto* l = qobject_cast<const QLabel*>(w); l && l->buddy()) {
            texts << l->text();
        } else if (const auto* t = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                texts << t->tabText(i);
            }
        }
    }
    return texts;
}

// The texts of a menu's (or the menu bar's) shown items, whose mnemonics it takes.
inline QStringList mnemonicTexts(const QList<QAction*>& items) {
    QStringList texts;
    for (const QAction* a : items) {
        if (a->isVisible() && !a->isSeparator()) {
            texts << a->text();
        }
    }
    return texts;
}

} // namespace vorla::testing

// The eleven step forms in both languages, one row a form and a language: every text whole,
// nothing overlapping or across the edge of a frame, the form within the smaller screen beside
// the main window; in English no Japanese character in any text, title or name, the Japanese
// template's geometry where it has room, the Latin face, and the mnemonics of the button row;
// in both, no two controls of a form with one Alt key.
#include "app/language_choice.h"
#include "form_checks.h"
#include "japanese_text.h"
#include "procedure/step_registry.h"
#include "ui/step_dialog.h"
#include "ui/translation.h"
#include "widget_test_support.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace vorla;
using namespace vorla::ui;
using app::Language;
using vorla::testing::clipped;
using vorla::testing::FormOwner;
using vorla::testing::fullWidthSymbol;
using vorla::testing::hasJapanese;
using vorla::testing::mnemonicTexts;
using vorla::testing::overlapping;
using vorla::testing::sameMnemonic;
using vorla::testing::ScreenMessages;
using vorla::testing::showForm;
using vorla::testing::visibleTexts;

Q_DECLARE_METATYPE(Language)

namespace {

// The smaller screen the forms must fit on, with the main window at its top-left corner: the
// form stands at the main window's top-left + (200, 78).
constexpr QSize kSmallScreen{1366, 768};

void switchTo(Language language) {
    app::setLanguage(language);
    QCoreApplication::processEvents();
}

// Every text a person or a screen reader meets on the form: the shown texts, the title, and
// the names and descriptions of every control.
QStringList everyText(const QWidget* form) {
    QStringList texts = visibleTexts(form);
    texts << form->windowTitle();
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isHidden()) {
            texts << w->accessibleName() << w->accessibleDescription();
        }
    }
    return texts;
}

// A visible control that reaches across the edge of a visible frame: half inside, half out.
QString acrossFrame(const QWidget* form) {
    QList<const QGroupBox*> frames;
    for (const QGroupBox* g : form->findChildren<QGroupBox*>()) {
        if (!g->isHidden()) {
            frames << g;
        }
    }
    const auto inForm = [form](const QWidget* w) {
        return QRect(w->mapTo(form, QPoint(0, 0)), w->size());
    };
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (w->isHidden() || qobject_cast<const QGroupBox*>(w) || !w->parentWidget() ||
            (w->parentWidget() != form && !qobject_cast<QGroupBox*>(w->parentWidget()))) {
            continue; // the parts of a control (a line edit's buttons) go with it
        }
        const QRect r = inForm(w);
        for (const QGroupBox* g : frames) {
            const QRect f = inForm(g);
            if (f.intersects(r) && !f.contains(r)) {
                return visibleTexts(w).join(QLatin1Char(' ')) + QStringLiteral(" across ") +
                       g->title();
            }
        }
    }
    return {};
}

} // namespace

class FormLanguagesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() {
        switchTo(Language::Japanese);
        QCOMPARE(testing::visibleTopLevels(), 0);
    }

    void fits_data() {
        QTest::addColumn<StepIndex>("step");
        QTest::addColumn<Language>("language");
        for (const StepRow& row : kStepOrder) {
            const char* name = testing::formName(row.item);
            QTest::addRow("%s in Japanese", name) << row.item << Language::Japanese;
            QTest::addRow("%s in English", name) << row.item << Language::English;
        }
    }

    void fits() {
        QFETCH(StepIndex, step);
        QFETCH(Language, language);
        switchTo(language);
        FormOwner o;
        o.window.move(0, 0);
        const std::unique_ptr<StepDialog> form = o.makeForm(step);
        QVERIFY(form);
        showForm(form.get(), [&](StepDialog* d) {
            QCOMPARE(clipped(d), QString());
            // The common items form sets its subscripts "i" into the ideographic space after
            // γ: they stand on that static on purpose, in both languages.
            if (step != StepIndex::CommonItems) {
                QCOMPARE(overlapping(d), QString());
            }
            QCOMPARE(acrossFrame(d), QString());
            QCOMPARE(sameMnemonic(mnemonicTexts(d->window())), QString());
            const QRect outer = d->window()->frameGeometry();
            QVERIFY2(outer.right() < kSmallScreen.width() && outer.bottom() < kSmallScreen.height(),
                     qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                    .arg(outer.width())
                                    .arg(outer.height())
                                    .arg(outer.x())
                                    .arg(outer.y())));
            if (language == Language::English) {
                for (const QString& text : everyText(d)) {
                    QVERIFY2(!hasJapanese(text), qPrintable(text));
                }
                // Every control draws in the Latin face, whose symbols read as in Latin text.
                for (const QWidget* w : d->findChildren<QWidget*>()) {
                    QVERIFY2(fullWidthSymbol(w->font()).isEmpty(),
                             qPrintable(visibleTexts(w).join(QLatin1Char(' '))));
                }
                // Next and Back keep their mnemonics (the selection form's Next is "OK").
                QCOMPARE(d->button(kNextButtonId)->text(), step == StepIndex::SelectMethod
                                                               ? QStringLiteral("OK")
                                                               : QStringLiteral("&Next"));
                if (QAbstractButton* back = d->button(kBackButtonId)) {
                    QCOMPARE(back->text(), QStringLiteral("&Back"));
                }
            }
        });
    }

    // A refused entry's message in English: the English template, filled with the field's
    // bounds, as the screen's message service shows it.
    void exchangeMessageInEnglish() {
        switchTo(Language::English);
        QWidget owner;
        owner.show();
        ScreenMessages messages;
        const std::unique_ptr<StepDialog> form =
            testing::makeStepDialog(StepIndex::CommonItems, &owner, messages);
        showForm(form.get(), [&](StepDialog* d) {
            testing::typeInto(d, CommonItemsForm::kDesignLifeEntry, QStringLiteral("0"));
            d->button(kNextButtonId)->click();
            QVERIFY(d->isVisible());
        });
        QCOMPARE(messages.log, QStringList{QStringLiteral("Enter a whole number from 1 to 100.")});
    }
};

QTEST_MAIN(FormLanguagesTest)
#include "form_languages_test.moc"

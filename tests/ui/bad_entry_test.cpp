// Bad input typed into every entry of every step form, the entries taken from each form's
// bindings so that a new entry is covered without a new row: Next keeps the form open on the
// entry that cannot be read, Back closes with one message and stores what the exchange rules
// store, and the runs that go on from such a form never show "inf" or "nan" in a box, an entry
// or a message.
#include "procedure/step_registry.h"
#include "ui/step_dialog.h"
#include "ui/step_form_factory.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"
#include "widget_test_support.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QtTest>

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

using namespace vorla;
using vorla::testing::guarded;
using vorla::testing::ModalScript;
using vorla::testing::RecordingMessages;

namespace {

// What a person may type, and what the exchange makes of it in a number entry and in a
// whole-number entry (nothing: the text cannot be read).
struct InputClass {
    const char* name;
    const char* typed; // UTF-8
    std::optional<double> number;
    std::optional<int> integer;
};

const InputClass kInputClasses[] = {
    {"empty", "", {}, {}},
    {"blanks only", "   ", {}, {}},
    {"letters", "abc", {}, {}},
    {"comma decimal", "1,5", {}, {}},
    {"several points", "1.2.3", {}, {}},
    {"full-width digits", "１．５", {}, {}},
    {"inf", "inf", {}, {}},
    {"nan", "nan", {}, {}},
    {"blanks around", "  12  ", 12.0, 12},
    {"exponent", "1.5e2", 150.0, {}},
    {"huge", "1e308", 1e308, {}},
    {"beyond a double", "1e309", {}, {}},
    {"beyond an int", "2147483648", 2147483648.0, {}},
    {"tiny", "1e-320", 1e-320, {}},
    {"negative zero", "-0", -0.0, 0},
};

enum Reading { Read, OutOfRange, Unreadable };

// The forms' names, in the step order.
const char* formName(int position) {
    return kStepOrder[static_cast<std::size_t>(position)].name.data();
}

// Entries that the form shows disabled until a button is pressed: the button a person presses
// to type there. (The strength form's water entry is enabled by the verification method.)
struct EnablingButton {
    StepIndex step;
    int entry;
    int button;
};
const EnablingButton kEnablingButtons[] = {
    {StepIndex::CommonItems, CommonItemsForm::kGammaCManualEntry, CommonItemsForm::kGammaCManual},
    {StepIndex::Chloride, ChlorideForm::kHeightEntry, ChlorideForm::kSplashZone},
    {StepIndex::Chloride, ChlorideForm::kDistanceEntry, ChlorideForm::kOtherZone},
};

int enablingButton(int form, int entry) {
    for (const EnablingButton& e : kEnablingButtons) {
        if (stepPosition(e.step) == form && e.entry == entry) {
            return e.button;
        }
    }
    return 0;
}

bool isEntry(const FieldBinding& b) {
    return b.kind == FieldKind::Number || b.kind == FieldKind::Integer;
}

double memberValue(const FieldBinding& b) {
    return b.kind == FieldKind::Number ? *b.number : b.integer.get();
}

void setMember(const FieldBinding& b, double v) {
    if (b.kind == FieldKind::Number) {
        *b.number = v;
    } else {
        b.integer.set(static_cast<int>(std::lround(v)));
    }
}

// A valid value a quarter (previous) or three quarters (typed over it) into the range; for an
// entry without a range two plain values.
double validValue(const FieldBinding& b, bool typed) {
    if (b.min && b.max) {
        const double v = *b.min + (*b.max - *b.min) * (typed ? 0.75 : 0.25);
        return b.kind == FieldKind::Integer ? std::round(v) : v;
    }
    if (b.kind == FieldKind::Integer) {
        return typed ? 40 : 20;
    }
    return typed ? 7.25 : 2.5;
}

// Every entry of the form holds its previous valid value; the form's bindings.
std::vector<FieldBinding> presetEntries(StepForm& form) {
    std::vector<FieldBinding> fields = form.bindings();
    for (const FieldBinding& b : fields) {
        if (isEntry(b)) {
            setMember(b, validValue(b, false));
        }
    }
    return fields;
}

QString numberText(double v) {
    return QString::number(v, 'g', 15);
}

bool sameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QString exchangeMessage(const QString& text) {
    return qs(kExchangeCaption) + QLatin1Char('|') + text;
}

// The message a text that the entry cannot take gives.
QString expectedMessage(const FieldBinding& b, Reading reading) {
    const bool whole = b.kind == FieldKind::Integer;
    if (reading == Unreadable) {
        return exchangeMessage(whole ? QStringLiteral("整数を入力してください。")
                                     : QStringLiteral("数値を入力してください。"));
    }
    return exchangeMessage(QStringLiteral("%1 から %2 までの%3を入力してください。")
                               .arg(numberText(*b.min), numberText(*b.max),
                                    whole ? QStringLiteral("整数") : QStringLiteral("数値")));
}

bool showsNoNumber(const QString& text) {
    return text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

// One row: a text typed into one entry, with what the exchange must make of it.
struct Case {
    QString typed;
    Reading reading = Unreadable;
    double value = 0.0; // Read and OutOfRange: the member afterwards
};

std::vector<std::pair<QString, Case>> casesFor(const FieldBinding& b) {
    std::vector<std::pair<QString, Case>> cases;
    const auto classify = [&b](std::optional<double> v) {
        if (!v) {
            return Unreadable;
        }
        const bool out = (b.min && *v < *b.min) || (b.max && *v > *b.max);
        return out ? OutOfRange : Read;
    };
    for (const InputClass& c : kInputClasses) {
        std::optional<double> v = c.number;
        if (b.kind == FieldKind::Integer) {
            v = c.integer ? std::optional<double>(*c.integer) : std::nullopt;
        }
        cases.push_back({QString::fromLatin1(c.name),
                         {QString::fromUtf8(c.typed), classify(v), v.value_or(0.0)}});
    }
    if (b.min && b.max) {
        const std::pair<const char*, double> bounds[] = {{"below the range", *b.min - 1},
                                                         {"lower bound", *b.min},
                                                         {"upper bound", *b.max},
                                                         {"above the range", *b.max + 1}};
        for (const auto& [name, v] : bounds) {
            cases.push_back({QString::fromLatin1(name), {numberText(v), classify(v), v}});
        }
    }
    return cases;
}

// The texts of every entry of a shown form.
QStringList entryTexts(QWidget* w) {
    QStringList texts;
    for (const QLineEdit* e : w->findChildren<QLineEdit*>()) {
        texts << e->text();
    }
    return texts;
}

// Types the text into the entry as a person would: ASCII keys, and what an input method
// commits for any other character (full-width digits come from a Japanese one).
void typeText(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(e, ch.toLatin1());
        } else if (e->testAttribute(Qt::WA_InputMethodEnabled)) {
            // An input method talks only to a widget that takes its input (not read-only).
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(e, &commit);
        }
    }
}

// Makes the entry typable as a person would: presses the button that enables it.
void enableEntry(ui::StepDialog* dialog, int form, int entry) {
    QLineEdit* e = dialog->entry(entry);
    if (!e->isEnabled()) {
        if (const int button = enablingButton(form, entry)) {
            dialog->button(button)->click();
        }
    }
    QVERIFY2(e->isEnabled(), qPrintable(QStringLiteral("entry %1 disabled").arg(entry)));
}

// The inputs of a run with all four items that passes every check.
void presetRecord(VerificationRecord& r, int method) {
    r.method = Method{method};
    r.selCarbonation = r.selChloride = r.selFreezeThaw = r.selWatertight = 1;
    r.designLife = 100;
    r.cover = 50;
    r.gammaI = 1.0;
    r.gammaCChoice = 0; // the manual γc, so that its entry takes input
    r.gammaC = 1.1;
    r.gammaCb = 1.15;
    r.betaEChoice = 0;
    r.coastZoneChoice = 2;
    r.seaHeight = 0.0;
    r.coastDistance = 1.0;
    r.cLim = 1.2;
    r.gammaCl = 1.3;
    r.eMinChoice = 0;
    r.qMax = 2;
    r.areaA = 10;
    r.thicknessL = 100;
    r.headH = 1000;
    r.gammaPn = 1.15;
    r.gammaCPerm = 1.0;
    r.massWater = 165;
    r.massOpc = method == 0 ? 300 : 1; // the optimal W/C takes the binder's make-up
    r.massFlyAsh = 0;
    r.massSlag = 0;
    r.fck = 24;
    r.coefAStrength = -14.6;
    r.coefBStrength = 24.5;
    r.variationV = 10;
    r.gammaPCarb = 1.1;
    r.coefACarb = -3.57;
    r.coefBCarb = 9.0;
    r.gammaPCl = 1.2;
    r.modPredictionCase = 1;
    r.gammaPFreeze = 1.0;
    r.permP = 0.01;
    r.gammaPPerm = 1.0;
}

} // namespace

class BadEntryTest : public QObject {
    Q_OBJECT

    QWidget* owner_ = nullptr;
    RecordingMessages messages_;
    std::unique_ptr<ui::QtStepFormFactory> factory_;
    StepForms forms_;

    // The result form of the runs, and the record after a clean run in each method.
    QMainWindow* window_ = nullptr;
    ui::CVorlaView* view_ = nullptr;
    std::array<VerificationRecord, 2> afterCleanRun_;

    // Starts a run at the item and answers every form with handler, at most 40 shows.
    void run(StepIndex start, const ModalScript::Handler& handler, ModalScript& script) {
        for (int i = 0; i < 40; ++i) {
            script.then(guarded(handler));
        }
        view_->tree()->selectItem(view_->record().treeItems[toInt(start)]);
        view_->onStart();
    }

    // Sets the record and the result form as after a clean run in the method.
    void resetTo(int method) {
        const auto items = view_->record().treeItems;
        view_->record() = afterCleanRun_[method];
        view_->record().treeItems = items;
        for (const BoxRow& b : kResultBoxes) {
            view_->setBoxText(b.id, "");
        }
        view_->refresh();
        messages_.clear();
    }

    QStringList boxTexts() const {
        QStringList texts;
        for (const BoxRow& b : kResultBoxes) {
            texts << QStringLiteral("%1=%2").arg(toInt(b.id)).arg(view_->box(b.id)->text());
        }
        return texts;
    }

    // Rows: form, entry and class of the text, over the entries a person types into or, with
    // `readOnly`, over those that only show a value of the run; `perRow` adds one row.
    template <class PerRow> void addEntryRows(const PerRow& perRow, bool readOnly = false) {
        const auto forms = formList(forms_);
        for (int f = 0; f < kStepCount; ++f) {
            auto* dialog = dynamic_cast<ui::StepDialog*>(forms[f]);
            QVERIFY2(dialog, formName(f));
            for (const FieldBinding& b : forms[f]->bindings()) {
                if (!isEntry(b) || dialog->entry(b.controlId)->isReadOnly() != readOnly) {
                    continue;
                }
                for (const auto& [name, c] : casesFor(b)) {
                    perRow(f, b, name, c);
                }
            }
        }
    }

  private Q_SLOTS:
    void initTestCase() {
        owner_ = new QWidget;
        owner_->resize(900, 700);
        owner_->show();
        factory_ = std::make_unique<ui::QtStepFormFactory>(owner_, messages_);
        forms_ = factory_->createForms();

        window_ = new QMainWindow;
        view_ = new ui::CVorlaView;
        window_->setCentralWidget(view_);
        window_->resize(1000, 700);
        view_->setMessageService(&messages_);
        view_->onInitialUpdate();
        window_->show();
        // A clean run in each method from the root, every form left with Next as filled.
        for (int method = 0; method < 2; ++method) {
            presetRecord(view_->record(), method);
            ModalScript script;
            int shows = 0;
            run(
                StepIndex::Root,
                [&](QWidget* w) {
                    ++shows;
                    qobject_cast<ui::StepDialog*>(w)->button(ui::kNextButtonId)->click();
                    QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
                },
                script);
            QCOMPARE(shows, kStepCount); // every item selected: every step's form
            QCOMPARE(messages_.log.size(), method == 1 ? 1 : 0); // watertightness with W/C
            afterCleanRun_[method] = view_->record();
            messages_.clear();
        }
    }

    void cleanupTestCase() {
        forms_ = {};
        factory_.reset();
        delete owner_;
        delete window_;
        QCOMPARE(testing::visibleTopLevels(), 0);
    }

    void init() { messages_.clear(); }

    // One text in one entry, the other entries changed to valid values, then Next or Back.
    // Next: closes only when every entry reads, else stays open with the focus on the entry,
    // its text selected. Back: closes with at most one message. Fields before the entry keep
    // what they read, the entry keeps its previous value unless it read a number (in range or
    // not), and the fields after it are read only when it read in range.
    void exchange_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("reading");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("back");
        addEntryRows([](int f, const FieldBinding& b, const QString& name, const Case& c) {
            for (bool back : {false, true}) {
                QTest::addRow("%s %d %s %s", formName(f), b.controlId, qPrintable(name),
                              back ? "back" : "next")
                    << f << b.controlId << c.typed << int(c.reading) << c.value << back;
            }
        });
    }

    void exchange() {
        QFETCH(int, form);
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(int, reading);
        QFETCH(double, value);
        QFETCH(bool, back);
        StepForm* f = formList(forms_)[form];
        const std::vector<FieldBinding> fields = presetEntries(*f);
        for (const FieldBinding& b : fields) {
            if (!isEntry(b)) {
                b.integer.set(0);
            }
        }
        if (auto* strength = dynamic_cast<StrengthForm*>(f)) {
            // The water entry takes input in the verification method.
            strength->method = Method::VerifyEnteredValues;
        }
        f->backRequested = 0;

        std::size_t target = 0;
        while (fields[target].controlId != entry || !isEntry(fields[target])) {
            ++target;
        }
        std::vector<double> beforePress(fields.size()); // the members as filled and clicked
        std::vector<double> typedOver(fields.size());   // what the entries hold when pressed
        bool stayedOpen = false;
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            auto* dialog = qobject_cast<ui::StepDialog*>(w);
            enableEntry(dialog, form, entry);
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const FieldBinding& b = fields[i];
                if (!isEntry(b)) {
                    beforePress[i] = b.integer.get();
                    typedOver[i] = b.kind == FieldKind::CheckBox ? (dialog->isTicked(b) ? 1 : 0)
                                                                 : dialog->pressedButton(b);
                    continue;
                }
                beforePress[i] = typedOver[i] = memberValue(b);
                QLineEdit* e = dialog->entry(b.controlId);
                if (i == target) {
                    typeText(e, typed);
                    QCOMPARE(e->text(), typed);
                } else if (e->isEnabled() && !e->isReadOnly()) {
                    typedOver[i] = validValue(b, true);
                    typeText(e, numberText(typedOver[i]));
                }
            }
            dialog->button(back ? ui::kBackButtonId : ui::kNextButtonId)->click();
            if (back || reading == Read) {
                QVERIFY(!w->isVisible());
                return;
            }
            stayedOpen = w->isVisible();
            QCOMPARE(w->focusWidget(), dialog->entry(entry));
            QCOMPARE(dialog->entry(entry)->selectedText(), typed);
            dialog->button(ui::kAbortButtonId)->click();
        }));
        const int result = f->showModal();
        QVERIFY(script.done());
        QCOMPARE(script.unanswered, 0);

        if (reading == Read) {
            QCOMPARE(messages_.log, QStringList());
        } else {
            QCOMPARE(messages_.log, QStringList{expectedMessage(fields[target], Reading(reading))});
            QCOMPARE(messages_.styles, QList<int>{toInt(kExchangeStyle)});
        }
        QCOMPARE(result, back || reading == Read ? kDialogAccepted : kDialogCancelled);
        QCOMPARE(f->backRequested, back ? 1 : 0);
        if (!back && reading != Read) {
            QVERIFY(stayedOpen);
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const FieldBinding& b = fields[i];
            double expected = typedOver[i];
            if (i == target) {
                expected = reading == Unreadable ? beforePress[i] : value;
            } else if (i > target && reading != Read) {
                expected = beforePress[i]; // not read
            }
            const double actual = isEntry(b) ? memberValue(b) : b.integer.get();
            QVERIFY2(sameDouble(actual, expected),
                     qPrintable(QStringLiteral("field %1: %2, expected %3")
                                    .arg(b.controlId)
                                    .arg(numberText(actual), numberText(expected))));
        }
    }

    // An entry that only shows a value of the run (ck) takes none of these texts: it keeps
    // what it was filled with, and Next reads that back.
    void readOnlyEntry_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("typed");
        addEntryRows(
            [](int f, const FieldBinding& b, const QString& name, const Case& c) {
                QTest::addRow("%s %d %s", formName(f), b.controlId, qPrintable(name))
                    << f << b.controlId << c.typed;
            },
            true);
    }

    void readOnlyEntry() {
        QFETCH(int, form);
        QFETCH(int, entry);
        QFETCH(QString, typed);
        StepForm* f = formList(forms_)[form];
        const std::vector<FieldBinding> fields = presetEntries(*f);
        const FieldBinding* shown = nullptr;
        for (const FieldBinding& b : fields) {
            if (b.controlId == entry && isEntry(b)) {
                shown = &b;
            }
        }
        QVERIFY(shown);
        const double filled = memberValue(*shown);
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            auto* dialog = qobject_cast<ui::StepDialog*>(w);
            QLineEdit* e = dialog->entry(entry);
            const QString before = e->text();
            typeText(e, typed);
            QCOMPARE(e->text(), before);
            dialog->button(ui::kNextButtonId)->click();
            QVERIFY(!w->isVisible());
        }));
        QCOMPARE(f->showModal(), kDialogAccepted);
        QVERIFY(script.done());
        QCOMPARE(messages_.log, QStringList());
        QCOMPARE(memberValue(*shown), filled);
    }

    // The texts in a run with all four items, in both methods, started at the form: Next,
    // and Back where Next keeps the form open; every later form is left with Next (Abort where
    // its own entries no longer read or its step sends it back). The run ends, and no box,
    // entry or message shows a raw "inf" or "nan".
    void laterSteps_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("method");
        for (int method = 0; method < 2; ++method) {
            addEntryRows(
                [method](int f, const FieldBinding& b, const QString& name, const Case& c) {
                    if (f == stepPosition(StepIndex::Strength) &&
                        b.controlId == StrengthForm::kWaterEntry && method == 1) {
                        return; // the water takes no part in the optimal W/C: disabled
                    }
                    // A text the entry cannot read puts nothing into the record, whatever it
                    // is: the letters stand for all of them here (their messages are checked
                    // above).
                    if (c.reading == Unreadable && name != QLatin1String("letters")) {
                        return;
                    }
                    QTest::addRow("%s %d %s method %d", formName(f), b.controlId, qPrintable(name),
                                  method)
                        << f << b.controlId << c.typed << method;
                });
        }
    }

    void laterSteps() {
        QFETCH(int, form);
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(int, method);
        resetTo(method);
        const QString title = dynamic_cast<QWidget*>(formList(forms_)[form])->windowTitle();
        bool typedIn = false;
        QStringList noNumbers; // every text that showed "inf" or "nan"
        int shows = 0;
        QString lastTitle;
        ModalScript script;
        run(
            kStepOrder[form].item,
            [&](QWidget* w) {
                ++shows;
                auto* dialog = qobject_cast<ui::StepDialog*>(w);
                for (const QString& text : entryTexts(w)) {
                    if (showsNoNumber(text)) {
                        noNumbers << w->windowTitle() + QStringLiteral(": ") + text;
                    }
                }
                // A form that comes straight back failed a check of its step with the text
                // still in it: the person gives up there.
                const bool again = w->windowTitle() == lastTitle;
                lastTitle = w->windowTitle();
                if (shows > 30 || (typedIn && again)) {
                    dialog->button(ui::kAbortButtonId)->click();
                    return;
                }
                if (!typedIn && w->windowTitle() == title) {
                    typedIn = true;
                    enableEntry(dialog, form, entry);
                    typeText(dialog->entry(entry), typed);
                    dialog->button(ui::kNextButtonId)->click();
                    if (w->isVisible()) {
                        dialog->button(ui::kBackButtonId)->click();
                    }
                    QVERIFY(!w->isVisible());
                    return;
                }
                dialog->button(ui::kNextButtonId)->click();
                if (w->isVisible()) {
                    dialog->button(ui::kAbortButtonId)->click();
                }
            },
            script);

        QVERIFY(typedIn);
        QVERIFY2(shows <= 30, "the run did not end");
        for (const QString& text : boxTexts() + messages_.log) {
            if (showsNoNumber(text)) {
                noNumbers << text;
            }
        }
        QVERIFY2(noNumbers.isEmpty(), qPrintable(noNumbers.join(QLatin1String("; "))));
        QCOMPARE(testing::visibleTopLevels(), 2); // the owner and the result form
    }
};

QTEST_MAIN(BadEntryTest)
#include "bad_entry_test.moc"
#include "ui/qt_text.h"

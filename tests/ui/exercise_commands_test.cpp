// The exercise-file commands of the main window through the real dialogs: the typical run saved
// as the example file and evaluated without a screen to the same box texts, save and open
// restoring every field, the recent files, the change question on opening and quitting, Save
// of the open exercise file, and a failed open that leaves the record and every box as they were.
#include "app/calc_sheet_window.h"
#include "app/commands.h"
#include "app/exercise_file.h"
#include "app/exercise_session.h"
#include "app/main_frame.h"
#include "app/sheet_text.h"
#include "app/title_block_dlg.h"
#include "app/vorla_doc.h"
#include "pdf_text.h"
#include "procedure/box_table.h"
#include "procedure/headless_run.h"
#include "program_run.h"
#include "record/field_texts.h"
#include "shell_test_support.h"
#include "ui/step_dialog.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"
#include "widget_test_support.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace vorla;
using testing::chooseFile;
using testing::ModalScript;
using testing::Shell;

namespace {

// Answers the change question with the button of the text.
ModalScript::Handler answer(const QString& text) {
    // The text is captured by value because the handler runs later, when the argument may be gone.
    // A failed check inside returns from the handler alone and marks the test as failed.
    return [text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY2(box, qPrintable(w->windowTitle()));
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == text) {
                b->click();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no button ") + text));
    };
}

// Compared with the full button text, including the & that marks the shortcut key, so a change of
// the wording or the shortcut in the program has to be repeated here.
const QString kYes = QStringLiteral("はい(&Y)");
const QString kNo = QStringLiteral("いいえ(&N)");
const QString kCancel = QStringLiteral("キャンセル");

// The typical run of the exercise, typed into the real forms: texts by entry, pressed groups.
struct FormInput {
    // The key is the control id of the entry, the value what is typed into it.
    std::map<int, QString> texts;
    // From the control id of a group to the position of the button within it, counted from 0, not
    // to the id of that button.
    std::map<int, int> groups;
    // One bit for each of four check boxes, the lowest for id 1057. The value -1 leaves the boxes
    // alone, whereas 0 would clear all four.
    int items = -1;
};

void enter(QWidget* w, const FormInput& in) {
    auto* dialog = qobject_cast<ui::StepDialog*>(w);
    QVERIFY2(dialog, qPrintable(w->windowTitle()));
    auto* form = dynamic_cast<StepForm*>(dialog);
    QVERIFY(form);
    for (const FieldBinding& b : form->bindings()) {
        const auto pressed = in.groups.find(b.controlId);
        if (b.kind == FieldKind::ButtonGroup && pressed != in.groups.end()) {
            dialog->button(b.buttonIds[static_cast<size_t>(pressed->second)])->click();
        }
    }
    for (int bit = 0; in.items >= 0 && bit < 4; ++bit) {
        QAbstractButton* box = dialog->button(SelectMethodForm::kCarbonationBox + bit);
        if (box->isChecked() != (((in.items >> bit) & 1) != 0)) {
            box->click();
        }
    }
    for (const auto& [id, text] : in.texts) {
        testing::typeInto(dialog, QStringLiteral("id%1").arg(id), text);
    }
    dialog->button(ui::kNextButtonId)->click();
}

void typicalRun(Shell& shell) {
    const FormInput run[] = {
        {{}, {{SelectMethodForm::kVerifyValues, 0}}, 0b0001},
        {{{CommonItemsForm::kDesignLifeEntry, "100"}, {CommonItemsForm::kCoverEntry, "30"}},
         {{CommonItemsForm::kGammaIGeneral, 0}, {CommonItemsForm::kGammaCManual, 3}}},
        {{{CarbonationForm::kGammaCbEntry, "1.15"}}, {{CarbonationForm::kHardToDry, 0}}},
        {{{StrengthForm::kWaterEntry, "165"},
          {StrengthForm::kOpcEntry, "300"},
          {StrengthForm::kFlyAshEntry, "0"},
          {StrengthForm::kSlagEntry, "0"},
          {StrengthForm::kFckEntry, "24"},
          {StrengthForm::kCoefAEntry, "-14.6"},
          {StrengthForm::kCoefBEntry, "24.5"},
          {StrengthForm::kVariationEntry, "10"}},
         {}},
        {{{CarbRateForm::kGammaPEntry, "1.1"},
          {CarbRateForm::kCoefAEntry, "-3.57"},
          {CarbRateForm::kCoefBEntry, "9.0"}},
         {}},
    };
    ModalScript script;
    for (const FormInput& in : run) {
        script.then(testing::guarded([in](QWidget* w) { enter(w, in); }));
    }
    shell.frame.view()->onStart();
    QVERIFY(script.done());
    QCOMPARE(script.unanswered, 0);
}

// A snapshot keyed by box id, so that two states of the window can be compared as a whole with one
// QCOMPARE.
QMap<Box, QString> boxTexts(const Shell& shell) {
    QMap<Box, QString> texts;
    for (const BoxRow& b : kResultBoxes) {
        texts[b.id] = shell.frame.view()->box(b.id)->text();
    }
    return texts;
}

// The file text without the lines that name the program and the time written.
QByteArray withoutStamp(QByteArray text) {
    // The two leading spaces belong to the match, so a line of the same name indented deeper would
    // stay. The text is passed by value and the bytes of the caller remain whole.
    QList<QByteArray> lines = text.split('\n');
    lines.removeIf([](const QByteArray& l) {
        return l.startsWith("  \"written\"") || l.startsWith("  \"program\"");
    });
    return lines.join('\n');
}

// Every input of the record set to a value other than its initial one.
void changeEveryInput(VerificationRecord& r) {
    int k = 0;
    for (const RecordField& f : kRecordFields) {
        // Counted before results are skipped, so k is the position in kRecordFields. Unbounded
        // fields thus get different values, such as 43 for a whole number or 0.5 for a double at
        // position 3, and two fields exchanged in the file would be noticed.
        ++k;
        if (f.role != RecordFieldRole::Input) {
            continue;
        }
        if (f.kind == RecordFieldKind::Choice) {
            // Choices count from 0, so the last of four is 3.
            f.setWhole(r, f.choiceCount - 1);
        } else if (f.kind == RecordFieldKind::Int) {
            // A bounded field takes its upper limit, the largest value the reader must still
            // accept.
            f.setWhole(r, f.bounded() ? static_cast<int>(f.max) : 40 + k);
        } else if (!f.onlyValues.empty()) {
            // Fields of this kind accept only listed numbers, and 1.1 has to be among them for the
            // saved file to open again.
            r.*f.number = 1.1;
        } else {
            r.*f.number = f.bounded() ? f.max : 0.1 * k + 0.2;
        }
    }
}

// Saves the exercise file under the name typed into its file dialog; true once the dialog was
// answered.
bool saveExercise(Shell& shell, const QString& path) {
    ModalScript script;
    script.then(chooseFile(path));
    shell.frame.action(app::kFileSaveExercise)->trigger();
    return script.done();
}

class ExerciseCommandsTest : public QObject {
    Q_OBJECT

    testing::SettingsSandbox settings_;

  private Q_SLOTS:
    // The example file is what the program writes after the typical run, and the evaluator
    // gives the same texts in every box that the run wrote.
    void typicalRunIsTheExampleAndEvaluatesAlike() {
        Shell shell;
        typicalRun(shell);
        const QMap<Box, QString> gui = boxTexts(shell);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("typical-run.vorla.json"));
        QVERIFY(saveExercise(shell, path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QFile example(QStringLiteral(VORLA_SOURCE_DIR "/examples/typical-run.vorla.json"));
        QVERIFY(example.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        if (qEnvironmentVariableIsSet("VORLA_WRITE_EXAMPLE")) { // to renew the example
            example.close();
            QVERIFY(example.open(QIODevice::WriteOnly | QIODevice::Truncate));
            example.write(text);
            example.close();
            QVERIFY(example.open(QIODevice::ReadOnly));
        }
        QCOMPARE(withoutStamp(text), withoutStamp(example.readAll()));

        const testing::ProgramRun evaluated =
            testing::runProgram({QStringLiteral("--evaluate"), path}, 60000);
        QCOMPARE(evaluated.status, 0);
        const QList<QByteArray> lines = evaluated.out.split('\n');
        QVERIFY(lines.size() >= 2);
        const QStringList header = QString::fromUtf8(lines[0].trimmed()).split(QLatin1Char(','));
        const QStringList row = QString::fromUtf8(lines[1].trimmed()).split(QLatin1Char(','));
        QCOMPARE(row.size(), header.size());
        int compared = 0;
        for (const BoxRow& b : kResultBoxes) {
            const qsizetype column = header.indexOf(qs(boxFieldName(b)));
            if (!boxFieldName(b).empty() && column >= 0) {
                QCOMPARE(row[column], gui[b.id]);
                ++compared;
            }
        }
        QVERIFY(compared >= 10);
        QCOMPARE(row.last(), QString()); // no message
    }

    void saveAndOpenThroughTheDialogsRestoreEveryField() {
        Shell shell;
        VerificationRecord& record = shell.frame.view()->record();
        changeEveryInput(record);
        const VerificationRecord before = record;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("every field"));
        QVERIFY(saveExercise(shell, path));
        const QString file = path + QStringLiteral(".vorla.json"); // the extension is added
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - every field.vorla.json"));
        QCOMPARE(shell.frame.recentFiles().value(0), file);
        QVERIFY(!shell.frame.exercise().isChanged());

        VerificationRecord initial;
        initial.treeItems = record.treeItems;
        record = initial;
        shell.frame.view()->refresh();
        {
            ModalScript script;
            script.then(answer(kNo)).then(chooseFile(file)); // the record changed: asked first
            shell.frame.action(app::kFileOpenExercise)->trigger();
            QVERIFY(script.done());
        }
        // The file gives every field back; the record is then what the run of those inputs
        // leaves (a step may set an input from a choice, as γc from its button).
        const app::ExerciseReading reading = app::readExerciseFile(file);
        QVERIFY2(reading.data, qPrintable(reading.error));
        VerificationRecord rerun = reading.data->record;
        runHeadless(rerun, reading.data->given);
        for (const RecordField& f : kRecordFields) {
            if (f.role == RecordFieldRole::Input) {
                QVERIFY2(valueOf(f, reading.data->record) == valueOf(f, before), f.name.data());
            }
            const double a = valueOf(f, record), b = valueOf(f, rerun);
            QVERIFY2(a == b || (std::isnan(a) && std::isnan(b)), f.name.data());
        }
        QCOMPARE(shell.frame.view()->box(Box::Cover)->text(), QString::number(before.cover));
        // Saved before any run: no results to compare, nothing to say.
        QVERIFY(shell.messages.log.isEmpty());
        QVERIFY(!shell.frame.exercise().isChanged());
    }

    // Opening the file of a run shows what the run showed: every box's text, the calculation
    // sheet of a run with the same rows, the file's name in the sheet's heading and its default
    // export names. Results in the file that the inputs no longer give are said, and the new
    // ones are shown.
    void openingShowsWhatTheSavedRunShowed_data() {
        QTest::addColumn<QByteArray>("edit");      // a result's line replaced in the file
        QTest::addColumn<QByteArray>("replacing"); // by this one
        QTest::newRow("as saved") << QByteArray() << QByteArray();
        QTest::newRow("a saved result that the inputs do not give")
            << QByteArray("\"alphaK\": ") << QByteArray("\"alphaK\": 1.5,");
    }

    void openingShowsWhatTheSavedRunShowed() {
        QFETCH(QByteArray, edit);
        QFETCH(QByteArray, replacing);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("run.vorla.json"));
        QMap<Box, QString> shown;
        QString sheetText;
        {
            Shell shell;
            typicalRun(shell);
            shown = boxTexts(shell);
            QVERIFY(shell.frame.exercise().saveTo(file));
            app::CCalcSheetWindow* sheet = nullptr;
            shell.frame.viewCalcSheet();
            sheet = shell.frame.calcSheetWindow();
            sheetText = app::calcSheetPlainText(sheet->sheet(), {});
            sheet->close();
        }
        if (!edit.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QList<QByteArray> lines = f.readAll().split('\n');
            f.close();
            for (QByteArray& line : lines) {
                if (line.trimmed().startsWith(edit)) {
                    line = "    " + replacing;
                }
            }
            QVERIFY(app::saveExerciseFile(file, lines.join('\n'), nullptr));
        }

        Shell shell; // a new start: the record, the boxes and the sheet as at start-up
        QVERIFY(shell.frame.exercise().openFrom(file));
        QCOMPARE(boxTexts(shell), shown);
        QVERIFY(shell.frame.view()->box(Box::AlphaK)->text() == QStringLiteral("1.74"));
        shell.frame.viewCalcSheet();
        app::CCalcSheetWindow* sheet = shell.frame.calcSheetWindow();
        QCOMPARE(sheet->heading().document, QStringLiteral("run.vorla.json"));
        const QString text = app::calcSheetPlainText(sheet->sheet(), {});
        QVERIFY(!text.contains(qs(kNoRunText)));
        // The same sheet but for its heading.
        QCOMPARE(text.section(QLatin1Char('\n'), 2), sheetText.section(QLatin1Char('\n'), 2));
        for (const char* suffix : {"pdf", "csv"}) {
            QString offered;
            ModalScript script;
            script.then([&offered](QWidget* w) {
                if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                    offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                }
                qobject_cast<QDialog*>(w)->reject();
            });
            QVERIFY(!(QLatin1String(suffix) == QLatin1String("pdf")
                          ? sheet->exportPdfWithDialog()
                          : sheet->exportCsvWithDialog()));
            QCOMPARE(offered, QStringLiteral("run-計算書.") + QLatin1String(suffix));
        }
        sheet->close();
        if (edit.isEmpty()) {
            QCOMPARE(shell.messages.log, QStringList());
            QVERIFY(!shell.frame.exercise().isChanged());
        } else {
            QCOMPARE(shell.messages.log.size(), 1);
            QVERIFY2(shell.messages.log[0].startsWith(QStringLiteral("注意：演習データ|")),
                     qPrintable(shell.messages.log[0]));
            QVERIFY(shell.messages.log[0].contains(QStringLiteral("results.alphaK")));
            QVERIFY(!shell.messages.log[0].contains(QStringLiteral("results.alphaD")));
            QCOMPARE(shell.messages.styles[0], int(kStyleExclamation));
            QVERIFY(shell.frame.exercise().isChanged()); // the new results are not in the file
        }
    }

    void recentFilesAndTheChangeQuestion() {
        Shell shell;
        VerificationRecord& record = shell.frame.view()->record();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("r.vorla.json"));
        record.cover = 55;
        // Saving makes this the open exercise and puts it at the head of the recent files, on
        // which the index 0 below relies.
        QVERIFY(shell.frame.exercise().saveTo(file));
        QCOMPARE(shell.frame.recentFiles().value(0), file);

        // Cancel keeps the record and the entry; No opens the file over the change.
        record.cover = 60;
        {
            ModalScript script;
            script.then(answer(kCancel));
            shell.frame.openRecentFile(0);
            QVERIFY(script.done());
        }
        QCOMPARE(record.cover, 60);
        QCOMPARE(shell.frame.recentFiles().value(0), file);
        {
            ModalScript script;
            script.then(answer(kNo));
            shell.frame.openRecentFile(0);
            QVERIFY(script.done());
        }
        // 55 is the value in the file; the 60 was given up with No.
        QCOMPARE(record.cover, 55);

        // Yes saves into the open file before another is opened.
        record.cover = 65;
        const QString other = dir.filePath(QStringLiteral("o.vorla.json"));
        // Writes the bytes only. The open exercise remains the first file, so Yes has to save
        // there and not into this one.
        QVERIFY(app::saveExerciseFile(other, validOther(), nullptr));
        {
            ModalScript script;
            script.then(answer(kYes));
            // The question belongs to maySaveChanges(), which returns true once the change is
            // saved. The one scripted answer serves both calls, as openFrom() asks nothing more.
            QVERIFY(shell.frame.exercise().maySaveChanges());
            QVERIFY(shell.frame.exercise().openFrom(other));
            QVERIFY(script.done());
        }
        // Read back from disk: 65 must have reached the first file, while the record already holds
        // the 77 of the second.
        const app::ExerciseReading saved = app::readExerciseFile(file);
        QVERIFY2(saved.data, qPrintable(saved.error));
        QCOMPARE(saved.data->record.cover, 65);
        QCOMPARE(record.cover, 77);

        // A recent exercise file that is gone leaves the list.
        QVERIFY(QFile::remove(other));
        {
            // An empty script only watches. Nothing changed since the last open, so no question
            // may appear, and the failure goes to the message log instead.
            ModalScript none;
            shell.frame.openRecentFile(0);
            QCOMPARE(none.shown.size(), 0);
        }
        QVERIFY(!shell.frame.recentFiles().contains(other));
        QCOMPARE(shell.messages.log.size(), 1);
    }

    // Dropped on the window (as handed over by the command line or a second start), an
    // exercise file opens as an exercise; a document next to it still opens as a document.
    void droppedExerciseFileOpensAsAnExercise() {
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        QTemporaryDir dir;
        const QString exercise = dir.filePath(QStringLiteral("d.vorla.json"));
        const QString document = dir.filePath(QStringLiteral("d.vrl"));
        QVERIFY(app::saveExerciseFile(exercise, validOther(), nullptr));
        QFile(document).open(QIODevice::WriteOnly);
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(document), QUrl::fromLocalFile(exercise)});
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&shell.frame, &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&shell.frame, &drop);
        QCOMPARE(shell.frame.view()->record().cover, 77);
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - d.vorla.json"));
        QCOMPARE(shell.frame.document()->title(), QStringLiteral("d.vrl"));
        QCOMPARE(shell.frame.recentFiles(), (QStringList{exercise, document}));
    }

    // Quitting by the close box, 終了 or the End button with inputs or results that differ
    // from the exercise last saved or opened (at start-up: from the record as it started) asks
    // first. Yes saves, through the real save dialog while no exercise file is open; No quits
    // without saving; Cancel stays.
    void quittingWithChangesAsks_data() {
        QTest::addColumn<int>("way"); // 0 the close box, 1 終了, 2 the End button
        QTest::addColumn<bool>("exerciseOpen");
        QTest::addColumn<QString>("change"); // "", "input" (cover 43) or "run" (the typical run)
        QTest::addColumn<QString>("reply");  // empty: no question is asked
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("savedCover"); // the file's cover afterwards; -1: no file
        QTest::newRow("unchanged, close box") << 0 << false << ""
                                              << "" << true << -1;
        QTest::newRow("unchanged exercise, 終了") << 1 << true << ""
                                                  << "" << true << 0;
        QTest::newRow("typical run, 終了, No") << 1 << false << "run" << kNo << true << -1;
        QTest::newRow("typical run, 終了, Yes: the save dialog")
            << 1 << false << "run" << kYes << true << 30;
        QTest::newRow("input, close box, Cancel")
            << 0 << false << "input" << kCancel << false << -1;
        QTest::newRow("input, End button, Yes: the save dialog")
            << 2 << false << "input" << kYes << true << 43;
        QTest::newRow("changed exercise, close box, Yes: saved into it")
            << 0 << true << "input" << kYes << true << 43;
        QTest::newRow("changed exercise, close box, No")
            << 0 << true << "input" << kNo << true << 0;
        QTest::newRow("changed exercise, End button, Cancel")
            << 2 << true << "input" << kCancel << false << 0;
    }

    void quittingWithChangesAsks() {
        QFETCH(int, way);
        QFETCH(bool, exerciseOpen);
        QFETCH(QString, change);
        QFETCH(QString, reply);
        QFETCH(bool, closes);
        QFETCH(int, savedCover);
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("q.vorla.json"));
        if (exerciseOpen) {
            QVERIFY(shell.frame.exercise().saveTo(file));
        }
        if (change == QLatin1String("run")) {
            typicalRun(shell);
        } else if (change == QLatin1String("input")) {
            shell.frame.view()->record().cover = 43;
        }
        ModalScript script;
        const bool dialog = reply == kYes && !exerciseOpen;
        if (!reply.isEmpty()) {
            script.then(answer(reply));
            if (dialog) {
                script.then(chooseFile(file));
            }
        }
        switch (way) {
        case 0:
            shell.frame.close();
            break;
        case 1:
            shell.frame.action(app::kAppExit)->trigger();
            break;
        default:
            shell.frame.view()->endButton()->click(); // the close request is posted
            QCoreApplication::processEvents();
            break;
        }
        QVERIFY(script.done());
        QCOMPARE(script.unanswered, 0);
        QCOMPARE(script.shown.size(), reply.isEmpty() ? 0 : (dialog ? 2 : 1));
        if (dialog) {
            QCOMPARE(script.shown.value(1), QStringLiteral("演習データを保存"));
        }
        QCOMPARE(shell.frame.isVisible(), !closes);
        if (savedCover < 0) {
            QVERIFY(!QFileInfo::exists(file));
        } else {
            const app::ExerciseReading saved = app::readExerciseFile(file);
            QVERIFY2(saved.data, qPrintable(saved.error));
            QCOMPARE(saved.data->record.cover, savedCover);
            if (change == QLatin1String("run")) {
                QCOMPARE(saved.data->record.alphaK, shell.frame.view()->record().alphaK);
            }
        }
    }

    // 上書き保存 (Ctrl+S) saves the empty document as before while no exercise file is open
    // (名前を付けて保存 with 無題.vrl, 0 bytes), and the open exercise file once there is one,
    // without a dialog and without touching the document.
    void saveKeySavesTheOpenExercise() {
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        QApplication::setActiveWindow(&shell.frame);
        shell.frame.view()->tree()->setFocus();
        QTemporaryDir dir;
        const QString document = dir.filePath(QStringLiteral("d.vrl"));
        {
            QString offered;
            ModalScript script;
            script.then([&offered, document](QWidget* w) {
                if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                    offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                }
                chooseFile(document)(w);
            });
            QTest::keySequence(&shell.frame, QKeySequence(QStringLiteral("Ctrl+S")));
            QVERIFY(script.done());
            QCOMPARE(script.shown, QStringList{QStringLiteral("名前を付けて保存")});
            QCOMPARE(offered, QStringLiteral("無題.vrl"));
        }
        QCOMPARE(QFileInfo(document).size(), 0);

        const QString exercise = dir.filePath(QStringLiteral("s.vorla.json"));
        QVERIFY(shell.frame.exercise().saveTo(exercise));
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - s.vorla.json"));
        const QDateTime documentTime = QFileInfo(document).lastModified();
        shell.frame.view()->record().cover = 48;
        QApplication::setActiveWindow(&shell.frame);
        shell.frame.view()->tree()->setFocus();
        {
            ModalScript none;
            QTest::keySequence(&shell.frame, QKeySequence(QStringLiteral("Ctrl+S")));
            QCOMPARE(none.shown, QStringList{});
        }
        const app::ExerciseReading saved = app::readExerciseFile(exercise);
        QVERIFY2(saved.data, qPrintable(saved.error));
        QCOMPARE(saved.data->record.cover, 48);
        QVERIFY(!shell.frame.exercise().isChanged());
        QCOMPARE(QFileInfo(document).size(), 0);
        QCOMPARE(QFileInfo(document).lastModified(), documentTime);
        QVERIFY(shell.messages.log.isEmpty());
    }

    void failedOpenChangesNeitherTheRecordNorAnyBox() {
        Shell shell;
        typicalRun(shell);
        const VerificationRecord& record = shell.frame.view()->record();
        const QByteArray recordBefore = app::exerciseText(record, QDateTime());
        const QMap<Box, QString> boxesBefore = boxTexts(shell);
        const QString titleBefore = shell.frame.windowTitle();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bad.vorla.json"));
        // Good fields first, a bad one last: nothing of the good ones may be applied.
        QVERIFY(app::saveExerciseFile(file,
                                      R"({"format": "vorla-exercise", "version": 1, "inputs": {
                                     "cover": 70, "designLife": 20, "gammaC": 2.0}})",
                                      nullptr));
        QVERIFY(!shell.frame.exercise().openFrom(file));
        QCOMPARE(app::exerciseText(record, QDateTime()), recordBefore);
        QCOMPARE(boxTexts(shell), boxesBefore);
        QCOMPARE(shell.frame.windowTitle(), titleBefore);
        QCOMPARE(shell.messages.log.size(), 1);
        QVERIFY(shell.messages.log[0].startsWith(QStringLiteral("エラー：演習データを開く|")));
        QCOMPARE(shell.messages.styles[0], int(kStyleStop));
        QVERIFY(shell.messages.log[0].contains(QStringLiteral("inputs.gammaC")));
        QVERIFY(shell.messages.log[0].contains(QDir::toNativeSeparators(file)));
    }

    // A file that cannot be written is an error after the program's convention, and the open
    // exercise stays as it was.
    void failedSaveIsAnError() {
        Shell shell;
        QTemporaryDir dir;
        const QString open = dir.filePath(QStringLiteral("open.vorla.json"));
        QVERIFY(shell.frame.exercise().saveTo(open));
        const QString missing = dir.filePath(QStringLiteral("missing/x.vorla.json"));
        QVERIFY(!shell.frame.exercise().saveTo(missing));
        QCOMPARE(shell.messages.log.size(), 1);
        QVERIFY2(shell.messages.log[0].startsWith(QStringLiteral("エラー：演習データの保存|")),
                 qPrintable(shell.messages.log[0]));
        QVERIFY(shell.messages.log[0].contains(QDir::toNativeSeparators(missing)));
        QCOMPARE(shell.messages.styles[0], int(kStyleStop));
        QCOMPARE(shell.frame.exercise().path(), open);
    }

    // The title block: entered in its dialog (the date offered as today), a change of the
    // exercise, kept in its file and on Cancel; the names offered to the next exercise from the
    // settings; printed on the first page of the sheet's PDF.
    void titleBlockIsEnteredKeptAndPrinted() {
        using app::titleBlockIndex;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tb.vorla.json"));
        const std::size_t project = titleBlockIndex("project");
        {
            Shell shell;
            typicalRun(shell);
            ModalScript script;
            script.then(testing::guarded([project](QWidget* w) {
                auto* dialog = qobject_cast<app::CTitleBlockDlg*>(w);
                QVERIFY(dialog);
                QCOMPARE(dialog->windowTitle(), QStringLiteral("表題欄"));
                QCOMPARE(dialog->entry(titleBlockIndex("date"))->text(),
                         QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
                // Japanese comes from an input method: its committed text.
                dialog->entry(project)->setText(QStringLiteral("国道1号高架橋"));
                dialog->entry(app::kDesignerField)->setText(QStringLiteral(" 設計 太郎 "));
                dialog->entry(app::kCheckerField)->setText(QStringLiteral("照査 花子"));
                QTest::keyClick(dialog->entry(0), Qt::Key_Return); // OK is the default
            }));
            shell.frame.action(app::kFileTitleBlock)->trigger();
            QVERIFY(script.done());
            QCOMPARE(shell.frame.exercise().titleBlock().values[project],
                     QStringLiteral("国道1号高架橋"));
            QVERIFY(shell.frame.exercise().isChanged());
            QVERIFY(shell.frame.exercise().saveTo(file));
            {
                ModalScript cancel;
                cancel.then([](QWidget* w) {
                    testing::typeInto(w, QStringLiteral("titleBlock_project"), QStringLiteral("x"));
                    qobject_cast<QDialog*>(w)->reject();
                });
                shell.frame.action(app::kFileTitleBlock)->trigger();
                QVERIFY(cancel.done());
            }
            QCOMPARE(shell.frame.exercise().titleBlock().values[project],
                     QStringLiteral("国道1号高架橋"));
            shell.frame.writeSettings();
        }
        Shell shell;
        shell.frame.readSettings();
        {
            ModalScript script;
            script.then(testing::guarded([project](QWidget* w) {
                auto* dialog = qobject_cast<app::CTitleBlockDlg*>(w);
                QVERIFY(dialog);
                QCOMPARE(dialog->entry(app::kDesignerField)->text(), QStringLiteral("設計 太郎"));
                QCOMPARE(dialog->entry(app::kCheckerField)->text(), QStringLiteral("照査 花子"));
                QCOMPARE(dialog->entry(project)->text(), QString());
                dialog->reject();
            }));
            shell.frame.action(app::kFileTitleBlock)->trigger();
            QVERIFY(script.done());
        }
        QVERIFY(shell.frame.exercise().titleBlock().isEmpty());
        QVERIFY(shell.frame.exercise().openFrom(file));
        QCOMPARE(shell.frame.exercise().titleBlock().values[project],
                 QStringLiteral("国道1号高架橋"));
        shell.frame.viewCalcSheet();
        app::CCalcSheetWindow* sheet = shell.frame.calcSheetWindow();
        QVERIFY(app::calcSheetPlainText(sheet->sheet(), sheet->heading())
                    .contains(QStringLiteral("工事名\t国道1号高架橋")));
        const QString pdf = dir.filePath(QStringLiteral("tb.pdf"));
        QVERIFY(sheet->exportPdf(pdf));
        sheet->close();
        // Screenshots of the pages: VORLA_SHEET_SHOTS names a folder to keep the PDF in.
        if (const QString shots = qEnvironmentVariable("VORLA_SHEET_SHOTS"); !shots.isEmpty()) {
            QFile::remove(shots + QStringLiteral("/title-block.pdf"));
            QFile::copy(pdf, shots + QStringLiteral("/title-block.pdf"));
        }
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("poppler-utils (pdftotext) is not installed");
        }
        const QString first = testing::squeezed(
            testing::runTool(QStringLiteral("pdftotext"),
                             {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                              QStringLiteral("1"), pdf, QStringLiteral("-")}));
        for (const char* text : {"工事名国道1号高架橋", "設計者設計太郎", "照査者照査花子"}) {
            QVERIFY2(first.contains(QString::fromUtf8(text)), text);
        }
    }

  private:
    // A file with a single input; the others keep their initial values on reading. The tests
    // recognise it by its cover of 77.
    static QByteArray validOther() {
        return R"({"format": "vorla-exercise", "version": 1, "inputs": {"cover": 77}})";
    }
};

} // namespace

// Real widgets and dialogs are used, so this main creates a full QApplication.
QTEST_MAIN(ExerciseCommandsTest)
#include "exercise_commands_test.moc"
#include "ui/qt_text.h"

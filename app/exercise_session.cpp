// Exercise files in the main window: the file dialogs, the change question and the
// replacement of the record, all or nothing.
#include "app/exercise_session.h"

#include "app/exercise_file.h"
#include "app/file_errors.h"
#include "app/file_question.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <cmath>

namespace vorla::app {

namespace {

// The question's caption, and the errors' after the program's convention.
const QString& caption() {
    static const QString c = QStringLiteral("Vorla");
    return c;
}

// The results the file gives that the run of its inputs did not give again, by their paths
// ("results.alphaK"). None when the file's results are those of no run (all as in the initial
// record: saved before any run).
QStringList differingResults(const VerificationRecord& saved, const VerificationRecord& rerun,
                             const GivenFields& given) {
    // A default-constructed record, built once, stands for the state before any run.
    static const VerificationRecord initial;
    // NaN compares unequal to itself, so without the second test a result that is NaN in both
    // records would be reported as different. Otherwise the comparison is exact, with no
    // tolerance.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    QStringList differing;
    bool ofARun = false;
    for (std::size_t row = 0; row < kRecordFields.size(); ++row) {
        const RecordField& f = kRecordFields[row];
        // Results the file does not give have nothing to be compared with.
        if (!given.test(row)) {
            continue;
        }
        // One given result that departs from the initial record is enough to show that the file
        // was saved after a run.
        ofARun = ofARun || !same(valueOf(f, saved), valueOf(f, initial));
        if (!same(valueOf(f, saved), valueOf(f, rerun))) {
            differing << QStringLiteral("results.") +
                             QString::fromUtf8(f.name.data(), qsizetype(f.name.size()));
        }
    }
    // The decision has to wait for the whole loop, as the row that proves a run may come after
    // rows that already differ.
    return ofARun ? differing : QStringList();
}

QString differingResultsNotice(const QStringList& fields, const QString& fileName) {
    constexpr qsizetype kShown = 20; // a long list is cut, so that the message stays on the screen
    // With 23 fields the first 20 are named and the suffix counts the other 3.
    QString list = fields.mid(0, kShown).join(QStringLiteral(", "));
    if (fields.size() > kShown) {
        list += QCoreApplication::translate("ExerciseSession", " ほか %1 項目")
                    .arg(fields.size() - kShown);
    }
    // The two-argument arg() fills both places in one pass, so a file name that itself contains
    // "%2" is not expanded again.
    return QCoreApplication::translate(
               "ExerciseSession",
               "演習データ %1 に保存された結果は、入力値から照査し直した結果と異なります。"
               "照査し直した結果を表示しています。\n異なる項目: %2")
        .arg(fileName, list);
}

void showNotice(MessageService& messages, const QString& text, const QString& caption) {
    messages.showMessage(text.toStdString(), caption.toStdString(), kStyleExclamation);
}

} // namespace

// Takes the first snapshot of the exercise, against which isChanged() compares until a file is
// saved or opened. This calls the record hook, and the randomInputs hook if it is set, so both
// must already work when the session is constructed.
ExerciseSession::ExerciseSession(QWidget* window, Hooks hooks)
    : window_(window), hooks_(std::move(hooks)) {
    savedText_ = currentText();
}

QString ExerciseSession::title() const {
    return QFileInfo(path_).fileName();
}

// Covers all that counts as a change: the record, the distributions and the title block.
// savedText_ has to be made with the same fixed time, otherwise the exercise would look changed at
// once.
QByteArray ExerciseSession::currentText() const {
    // The time written is left out by giving every text the same one.
    return exerciseText(hooks_.record(), QDateTime::fromSecsSinceEpoch(0, Qt::UTC), randomInputs(),
                        titleBlock_);
}

std::vector<reliability::RandomInput> ExerciseSession::randomInputs() const {
    return hooks_.randomInputs ? hooks_.randomInputs() : std::vector<reliability::RandomInput>{};
}

bool ExerciseSession::isChanged() const {
    return currentText() != savedText_;
}

// Returns an empty string when the dialog is cancelled, which both commands treat as a reason to
// stop without a message.
QString ExerciseSession::promptFileName(bool save) {
    // The values follow the order of FileQuestion's members. The empty one is defaultSuffix: the
    // dialog adds no extension, because the code below does it.
    FileQuestion question{save ? QCoreApplication::translate("ExerciseSession", "演習データを保存")
                               : QCoreApplication::translate("ExerciseSession", "演習データを開く"),
                          save,
                          {QCoreApplication::translate("ExerciseSession", "演習データ (*%1)")
                               .arg(QLatin1String(kExerciseSuffix))},
                          QString(),
                          path_,
                          QCoreApplication::translate("ExerciseSession", "演習データ") +
                              QLatin1String(kExerciseSuffix)};
    if (!save) {
        question.filters << QCoreApplication::translate("ExerciseSession", "すべてのﾌｧｲﾙ (*)");
    }
    QString chosen = askFileName(window_, question, lastDirectory_);
    if (chosen.isEmpty()) {
        return chosen;
    }
    // A name typed without the extension gets it; one with .json is taken as it is.
    if (save && !chosen.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) {
        // A trailing dot is dropped first, so "plan." gives "plan" followed by the suffix and not
        // two dots in a row.
        if (chosen.endsWith(QLatin1Char('.'))) {
            chosen.chop(1);
        }
        chosen += QLatin1String(kExerciseSuffix);
    }
    return chosen;
}

// A cancelled dialog gives false just like a failed write, so maySaveChanges() keeps the exercise
// in both cases.
bool ExerciseSession::saveCommand() {
    const QString path = promptFileName(true);
    return !path.isEmpty() && saveTo(path);
}

bool ExerciseSession::openCommand() {
    // The question comes before the dialog, while the record still holds the changes that could be
    // saved.
    if (!maySaveChanges()) {
        return false;
    }
    const QString path = promptFileName(false);
    return !path.isEmpty() && openFrom(path);
}

bool ExerciseSession::saveTo(const QString& path) {
    // The file gets the real time, whereas the snapshot taken after the write uses the fixed one.
    const QByteArray text =
        exerciseText(hooks_.record(), QDateTime::currentDateTimeUtc(), randomInputs(), titleBlock_);
    QString error;
    if (!saveExerciseFile(path, text, &error)) {
        showFileError(hooks_.messages(),
                      QCoreApplication::translate("ExerciseSession", "演習データの保存"), error);
        return false;
    }
    // The absolute path keeps later saves on the same file even if the working directory changes.
    // It is set only after the write succeeded, and before fileChanged reports it.
    path_ = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    savedText_ = currentText();
    hooks_.fileChanged(path_);
    return true;
}

bool ExerciseSession::openFrom(const QString& path) {
    const ExerciseReading reading = readExerciseFile(path);
    // Nothing of the session or the record has been touched up to here, which is what makes
    // opening all or nothing.
    if (!reading.data) {
        showFileError(hooks_.messages(),
                      QCoreApplication::translate("ExerciseSession", "演習データを開く"),
                      reading.error);
        return false;
    }
    VerificationRecord& record = hooks_.record();
    // This copy keeps the results as the file gave them. The replay below works on the live
    // record, so afterwards the copy is the only place to compare with.
    VerificationRecord replaced = reading.data->record;
    replaced.treeItems = record.treeItems; // the step tree stays as it was built
    record = replaced;
    if (hooks_.setRandomInputs) {
        const std::vector<reliability::RandomInput>& random = reading.data->random;
        // An empty list is passed as nullopt, which clears the distributions of the exercise open
        // before. This has to precede the snapshot below, since randomInputs() becomes part of it.
        hooks_.setRandomInputs(random.empty() ? std::nullopt : std::optional(random));
    }
    path_ = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    titleBlock_ = reading.data->titleBlock;
    hooks_.refresh();
    hooks_.replay(reading.data->given);
    const QString fileName = QDir::toNativeSeparators(path);
    // record is a reference to the live record, so after the replay it holds the results of the
    // new run, while replaced holds the saved ones.
    const QStringList differing = differingResults(replaced, record, reading.data->results);
    // Results shown that are not the file's are a change that quitting asks about.
    savedText_ = differing.isEmpty()
                     ? currentText()
                     : exerciseText(replaced, QDateTime::fromSecsSinceEpoch(0, Qt::UTC),
                                    randomInputs(), titleBlock_);
    hooks_.fileChanged(path_);
    const QString caption = QCoreApplication::translate("ExerciseSession", "注意：演習データ");
    if (!differing.isEmpty()) {
        showNotice(hooks_.messages(), differingResultsNotice(differing, fileName), caption);
    }
    const QString notice = unknownKeysNotice(reading.data->unknownKeys, fileName);
    if (!notice.isEmpty()) {
        showNotice(hooks_.messages(), notice, caption);
    }
    return true;
}

bool ExerciseSession::maySaveChanges() {
    if (!isChanged()) {
        return true;
    }
    const QString name =
        isOpen() ? title() : QCoreApplication::translate("ExerciseSession", "無題の演習データ");
    QMessageBox box(
        QMessageBox::Warning, caption(),
        QCoreApplication::translate("ExerciseSession", "%1 への変更を保存しますか?").arg(name),
        QMessageBox::NoButton, window_);
    QPushButton* yes = box.addButton(QCoreApplication::translate("ExerciseSession", "はい(&Y)"),
                                     QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("ExerciseSession", "いいえ(&N)"),
                                    QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(
        QCoreApplication::translate("ExerciseSession", "キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Escape and closing the box then count as Cancel, so dismissing the question does not discard
    // the changes.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == no) {
        return true;
    }
    // Any answer but Yes or No means stay.
    if (box.clickedButton() != yes) {
        return false;
    }
    // A save that fails or is cancelled returns false, so the caller does not go on and lose the
    // changes. An exercise without a file asks for a name first.
    return isOpen() ? saveTo(path_) : saveCommand();
}

bool ExerciseSession::mayClose() {
    return maySaveChanges();
}

} // namespace vorla::app

// The evaluator as a user starts it, with no display and no platform plug-in: the cover sweep
// of the example against single runs with --set, the columns named by the fields, full
// precision, the exit statuses with their one-line messages, the grid limit, JSON and
// --output, sweeps of fields that a choice replaces, threads, the CSV quoting, and the help,
// the version and the list of fields.
#include "app/evaluate_command.h"
#include "app/exercise_file.h"
#include "program_run.h"
#include "record/field_texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorla::app;
using namespace vorla::testing;

namespace {

// The fixed results expected below, such as 1.74 for alphaK and 1.3800000000000003 for alphaP,
// rest on the inputs stored in this example, so changing them there means changing the numbers
// here.
const QString kExample = QStringLiteral(VORLA_SOURCE_DIR "/examples/typical-run.vorla.json");

// Cuts CSV output into its lines without their ends: "a\r\nb\r\n" gives "a" and "b". One line that
// lacks its CR makes the whole result empty, so a wrong line end shows up in the callers' size
// checks. It cuts inside quoted fields too and therefore suits output whose fields hold no line
// break.
QList<QByteArray> rows(const QByteArray& csv) {
    QList<QByteArray> lines = csv.split('\n');
    // The newline that ends the last row leaves an empty piece behind it, which is no row.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (QByteArray& l : lines) {
        if (!l.endsWith('\r')) {
            return {}; // every line must end in CRLF
        }
        l.chop(1);
    }
    return lines;
}

// Most tests start the built program as a process of its own and judge its exit status, standard
// output and standard error. Where an expected value has to come from the calculation itself, the
// test also calls the application's functions directly and compares the two. A method whose name
// ends in _data supplies the rows for the test of the same name, which runs once per row.
class EvaluateCliTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row of the sweep is the row of a single run with the cover set to its value; the
    // swept cover leads the row instead of standing among the results.
    void coverSweepEqualsSingleRuns() {
        // Both ends belong to the sweep: from 30 to 80 in steps of 5 makes (80 - 30) / 5 + 1 = 11
        // points.
        const ProgramRun sweep =
            runProgram({QStringLiteral("--evaluate"), kExample, QStringLiteral("--sweep"),
                        QStringLiteral("cover=30:80:5")});
        QCOMPARE(sweep.status, 0);
        const QList<QByteArray> swept = rows(sweep.out);
        QCOMPARE(swept.size(), 12); // the header and 11 points
        // Takes the cell at one index out of a row, header or values alike. Splitting at commas
        // and joining again restores a quoted comma as it was, but one standing before the cover
        // column would shift the index.
        const auto withoutCover = [](const QByteArray& row, qsizetype at) {
            QList<QByteArray> cells = row.split(',');
            cells.removeAt(at);
            return cells.join(',');
        };
        // Point i has the cover 30 + 5i, so i = 0 is 30 and i = 10 is 80; its row is swept[i + 1]
        // because the header comes first.
        for (int i = 0; i < 11; ++i) {
            const int cover = 30 + 5 * i;
            const ProgramRun single =
                runProgram({QStringLiteral("--evaluate"), kExample, QStringLiteral("--set"),
                            QStringLiteral("cover=%1").arg(cover)});
            QCOMPARE(single.status, 0);
            const QList<QByteArray> one = rows(single.out);
            QCOMPARE(one.size(), 2);
            // The index comes from the header and serves the row of values as well. It is checked
            // before use because indexOf gives -1 for an absent column, which is no valid index
            // for removeAt.
            const qsizetype at = one[0].split(',').indexOf("cover");
            QVERIFY(at >= 0);
            QCOMPARE(swept[0], "cover," + withoutCover(one[0], at));
            QCOMPARE(swept[i + 1], QByteArray::number(cover) + "," + withoutCover(one[1], at));
        }
        QVERIFY(swept[1] != swept[11]); // the cover reaches the results
    }

    // The columns are the record's field names, ASCII and each once, with the units and the
    // labels of the boxes on the lines that --header adds; every item selected.
    void columnsAreTheFieldNames() {
        const ProgramRun r =
            runProgram({QStringLiteral("--evaluate"), kExample, "--set", "selChloride=1", "--set",
                        "selFreezeThaw=1", "--set", "selWatertight=1", "--header", "labels"});
        const QList<QByteArray> lines = rows(r.out);
        // The four lines are the names, the units, the labels and one row of values, in that
        // order.
        QVERIFY2(lines.size() == 4, r.err.constData());
        const QList<QByteArray> names = lines[0].split(',');
        const QList<QByteArray> units = lines[1].split(',');
        QCOMPARE(units.size(), names.size());
        // A set drops duplicates, so a repeated name would make it smaller than the list.
        QCOMPARE(QSet<QByteArray>(names.begin(), names.end()).size(), names.size());
        // The loop stops one short of the end because the last column, "message", is neither a
        // record field nor a verdict.
        for (qsizetype i = 0; i + 1 < names.size(); ++i) {
            const std::string name = names[i].toStdString();
            // Verdict columns are looked up in kVerdictFields, a table apart from the record
            // fields, so a name is accepted when either lookup finds it.
            bool verdict = false;
            for (const vorla::TextField& t : vorla::kVerdictFields) {
                verdict = verdict || t.name == name;
            }
            QVERIFY2(vorla::findRecordField(name) != nullptr || verdict, name.c_str());
            QCOMPARE(units[i], QByteArray(vorla::fieldUnit(name).data(),
                                          qsizetype(vorla::fieldUnit(name).size())));
        }
        QCOMPARE(names.last(), "message");
        QVERIFY(names.contains("verdictChloride") && names.contains("permK"));
        // The comma belongs to the expected text, so the first label has to end there and not just
        // begin this way.
        QVERIFY(lines[2].startsWith("中性化速度係数 αd　設計値,"));
    }

    // The columns are chosen before the first point: every box with a field that a run of
    // the same selection and method writes has one, whichever branch the steps take.
    void columnsHoldEveryBoxARunWrites_data() {
        // Two methods with three Ep cases each give six rows; the seventh passes no settings and
        // runs the example's inputs as they are stored.
        QTest::addColumn<QStringList>("settings");
        const QStringList all{"selChloride=1",     "selFreezeThaw=1",   "selWatertight=1",
                              "coastZoneChoice=2", "coastDistance=0.5", "eMinChoice=1"};
        for (const char* method : {"0", "1"}) {
            for (const char* ep : {"-1", "0", "1"}) {
                QTest::addRow("method %s, Ep case %s", method, ep)
                    << all + QStringList{QStringLiteral("method=") + method,
                                         QStringLiteral("modPredictionCase=") + ep};
            }
        }
        QTest::newRow("carbonation only") << QStringList{};
    }
    // Works in this process, without the program: it copies the example's inputs into a new
    // record, applies the row's settings, asks for the columns, runs the procedure, and then looks
    // for each named box the run filled among those columns.
    void columnsHoldEveryBoxARunWrites() {
        QFETCH(QStringList, settings);
        const vorla::app::ExerciseReading reading = vorla::app::readExerciseFile(kExample);
        QVERIFY(reading.data);
        vorla::VerificationRecord record;
        vorla::GivenFields given = reading.data->given;
        // Copying inputs alone leaves the result fields of the new record at their initial values,
        // so no result held in the file can affect which columns are chosen.
        for (const vorla::RecordField& f : vorla::kRecordFields) {
            if (f.role == vorla::RecordFieldRole::Input) {
                vorla::setValue(f, record, vorla::valueOf(f, reading.data->record));
            }
        }
        for (const QString& s : settings) {
            // An empty return means the setting was taken; anything else is a refusal, and the
            // message then shows the setting concerned.
            QVERIFY2(!applySetting(s, record, given), qPrintable(s));
        }
        // This has to come before runHeadless, which writes its results into the same record.
        // Asked afterwards, the columns could depend on what the run had reached, which is not
        // known when a header is printed.
        const std::vector<size_t> columns = resultColumns(record, {});
        const vorla::HeadlessRun run = vorla::runHeadless(record, given);
        int written = 0;
        for (size_t i = 0; i < run.boxes.size(); ++i) {
            // A box without a field name has nothing to head a column with, so it is passed over
            // and not counted.
            if (run.boxes[i] && !vorla::boxFieldName(vorla::kResultBoxes[i]).empty()) {
                ++written;
                QVERIFY2(std::find(columns.begin(), columns.end(), i) != columns.end(),
                         vorla::boxFieldName(vorla::kResultBoxes[i]).data());
            }
        }
        // Guards against an empty success: if a run stopped early and filled few boxes, the loop
        // above would find little to check and pass.
        QVERIFY(written >= 20);
    }

    // Whole numbers of a sweep in plain digits; a result that is not finite is "---" in the
    // box, its double in full precision and null in JSON.
    void sweepValuesAndResultsNotFinite() {
        // Seven digits are the point of these values: a default six-digit number format would
        // print 1000000 as 1e+06.
        const ProgramRun whole = runProgram(
            {QStringLiteral("--evaluate"), kExample, "--sweep", "cover=1000000:1000001:1"});
        // value() gives an empty default for a missing row or cell, so a failed run ends in a
        // failed comparison and not in an index out of range.
        QCOMPARE(rows(whole.out).value(1).split(',').value(0), "1000000");
        // With gammaCb at 0 alphaD becomes infinite while alphaP stays finite, so one set of
        // arguments shows both kinds of result in the three forms of output.
        const QStringList zero{QStringLiteral("--evaluate"), kExample, "--set", "gammaCb=0"};
        const QList<QByteArray> shown = rows(runProgram(zero).out);
        const QList<QByteArray> full =
            rows(runProgram(zero + QStringList{"--precision", "full"}).out);
        // The index is taken from the header of the shown form and used for the full form too,
        // which relies on both having the same columns.
        const qsizetype alphaD = shown.value(0).split(',').indexOf("alphaD");
        QCOMPARE(shown.value(1).split(',').value(alphaD), "---");
        QCOMPARE(full.value(1).split(',').value(alphaD), "inf");
        const ProgramRun json = runProgram(zero + QStringList{"--format", "json"});
        const QJsonObject results = QJsonDocument::fromJson(json.out)
                                        .object()
                                        .value(QStringLiteral("points"))
                                        .toArray()
                                        .at(0)
                                        .toObject()
                                        .value(QStringLiteral("results"))
                                        .toObject();
        // isNull is false for a key that is absent, so the result must be present and hold null.
        QVERIFY(results.value(QStringLiteral("alphaD")).isNull());
        QVERIFY(results.value(QStringLiteral("alphaP")).isDouble());
    }

    // Full precision gives the doubles of the run, which read back bit for bit.
    void fullPrecisionReadsBackToTheRunsDoubles() {
        const ProgramRun r = runProgram(
            {QStringLiteral("--evaluate"), kExample, "--set", "cover=31", "--precision", "full"});
        QCOMPARE(r.status, 0);
        const QList<QByteArray> lines = rows(r.out);
        QCOMPARE(lines.size(), 2);
        // The same inputs and the same cover go through the procedure here in the test, which
        // gives the doubles that the printed texts are compared with.
        const vorla::app::ExerciseReading reading = vorla::app::readExerciseFile(kExample);
        QVERIFY(reading.data);
        vorla::VerificationRecord record;
        vorla::GivenFields given = reading.data->given;
        for (const vorla::RecordField& f : vorla::kRecordFields) {
            if (f.role == vorla::RecordFieldRole::Input) {
                vorla::setValue(f, record, vorla::valueOf(f, reading.data->record));
            }
        }
        QVERIFY(!applySetting(QStringLiteral("cover=31"), record, given));
        // The returned run is not needed, because the results are read from the record that it
        // fills.
        vorla::runHeadless(record, given);
        const QList<QByteArray> names = lines[0].split(',');
        const QList<QByteArray> values = lines[1].split(',');
        for (const char* name : {"alphaD", "alphaP", "fcp", "gammaPStrength"}) {
            const double v = values[names.indexOf(name)].toDouble();
            // The bits are compared as integers because QCOMPARE on doubles allows a small
            // relative difference and would let a lost last digit pass.
            QCOMPARE(std::bit_cast<std::uint64_t>(v),
                     std::bit_cast<std::uint64_t>(record.*vorla::findRecordField(name)->number));
        }
        // The 17 significant digits matter here: rounded to 16 or fewer, this value prints as 1.38
        // and reads back as a different double.
        QCOMPARE(values[names.indexOf("alphaP")], "1.3800000000000003");
    }

    // Status 2 stands for a command that is refused and prints no rows. Status 1 stands for a run
    // that was made and failed a check of the procedure; the last row is the one case of it here.
    void exitStatusesAndTheirMessages_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("named"); // in the one line on stderr
        const QString e = QStringLiteral("--evaluate");
        QTest::newRow("missing file")
            << QStringList{e, QStringLiteral("/no/such.vorla.json")} << 2 << "/no/such.vorla.json";
        QTest::newRow("unknown field")
            << QStringList{e, kExample, "--set", "colour=1"} << 2 << "colour";
        QTest::newRow("result field")
            << QStringList{e, kExample, "--set", "alphaD=1"} << 2 << "alphaD";
        QTest::newRow("out of range")
            << QStringList{e, kExample, "--set", "designLife=101"} << 2 << "designLife=101";
        QTest::newRow("not a number")
            << QStringList{e, kExample, "--set", "cover=abc"} << 2 << "cover=abc";
        QTest::newRow("sweep form")
            << QStringList{e, kExample, "--sweep", "cover=30:80"} << 2 << "cover=30:80";
        QTest::newRow("sweep step 0")
            << QStringList{e, kExample, "--sweep", "cover=30:80:0"} << 2 << "cover=30:80:0";
        // The points would be 90, 95, 100, 105 and 110, and the message names 105, the first one
        // above the upper limit of 100.
        QTest::newRow("sweep leaves the range")
            << QStringList{e, kExample, "--sweep", "designLife=90:110:5"} << 2 << "105";
        // The three sweeps have 1000, 100 and 20 values (1, 6, ... 96), which multiply to
        // 2,000,000 points, though each sweep alone is far below the limit.
        QTest::newRow("grid over 1,000,000 points")
            << QStringList{e,         kExample,      "--sweep", "cover=1:1000:1",
                           "--sweep", "fck=1:100:1", "--sweep", "designLife=1:100:5"}
            << 2 << "1000000";
        QTest::newRow("format") << QStringList{e, kExample, "--format", "xml"} << 2 << "xml";
        QTest::newRow("extra argument") << QStringList{e, kExample, "more"} << 2 << "more";
        QTest::newRow("unknown option") << QStringList{e, kExample, "--colour"} << 2 << "colour";
        QTest::newRow("jobs 0") << QStringList{e, kExample, "--jobs", "0"} << 2 << "--jobs 0";
        // The value is joined with an equals sign here, while the message is expected to name the
        // option and its value with a space between them.
        QTest::newRow("jobs over 1024")
            << QStringList{e, kExample, "--jobs=1025"} << 2 << "--jobs 1025";
        QTest::newRow("precision")
            << QStringList{e, kExample, "--precision", "all"} << 2 << "--precision";
        QTest::newRow("header") << QStringList{e, kExample, "--header", "both"} << 2 << "both";
        QTest::newRow("one dash") << QStringList{"-evaluate", kExample} << 2 << "--evaluate";
        QTest::newRow("option after --") << QStringList{"--", e, kExample} << 2 << "--evaluate";
        // Without this refusal the run would replace the example, which the other tests read, with
        // its own output.
        QTest::newRow("output is the input")
            << QStringList{e, kExample, "--output", kExample} << 2 << "--output";
        // A raw newline in the name would split the message in two, and the test counts exactly
        // one newline. The expected text holds a backslash followed by the letter n.
        QTest::newRow("control character shown escaped")
            << QStringList{e, kExample, "--set", "co\nver=1"} << 2 << "co\\nver";
        // The argument is 5000 letters plus "=1", hence the 5002 characters that the message
        // states.
        QTest::newRow("long value shortened")
            << QStringList{e, kExample, "--set", QString(5000, QLatin1Char('x')) + "=1"} << 2
            << "(5002 文字)";
        QTest::newRow("nearest names")
            << QStringList{e, kExample, "--sweep", "cuver=1:2:1"} << 2 << "近い名前: cover";
        // The cover of 10 does not exceed ck, so the run stops at that check and its message goes
        // to standard error and into the row.
        QTest::newRow("failed check")
            << QStringList{e, kExample, "--set", "cover=10"} << 1 << "エラー：設計かぶり";
    }

    // For status 2 standard error must hold a single line with the program's prefix, and standard
    // output must be empty. For status 1 the header and the row are still printed, and the row
    // ends in the message because that is the last column.
    void exitStatusesAndTheirMessages() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, named);
        const ProgramRun r = runProgram(arguments);
        QCOMPARE(r.status, status);
        const QString err = QString::fromUtf8(r.err);
        QVERIFY2(err.contains(named), qPrintable(err));
        if (status == 2) {
            QCOMPARE(err.count(QLatin1Char('\n')), 1);
            QVERIFY2(err.startsWith(QStringLiteral("vorla: エラー：")), qPrintable(err));
            QVERIFY(r.out.isEmpty());
        } else { // the row carries the message of the failed check
            const QList<QByteArray> lines = rows(r.out);
            QCOMPARE(lines.size(), 2);
            QVERIFY(QString::fromUtf8(lines[1]).endsWith(
                QStringLiteral("エラー：設計かぶり: 設計かぶりが不足しています")));
        }
    }

    // Every fault of the output: the run ends with status 2 and one message naming the
    // target, the old file keeps its bytes and no temporary file is left. The special files
    // are made in the test's own folder; a device node and a full tmpfs need root.
    void outputFaults_data() {
        QTest::addColumn<QString>("prepare"); // shell commands run in the folder first
        QTest::addColumn<QString>("run");     // how the program's output is redirected
        QTest::addColumn<QString>("named");   // in the message
        QTest::addColumn<bool>("needsRoot");
        // The sweep has 49,990 points, below the grid limit but far more output than a 1 KiB file
        // limit, a 16 KiB disk or a default pipe buffer can take, so the fault strikes while rows
        // are being written.
        const QString sweep = QStringLiteral("--sweep cover=11:50000:1");
        // On Linux the character device 1, 7 is the one that /dev/full names: writes to it fail as
        // if the disk had no space left.
        QTest::newRow("standard output to a full device") << "mknod full c 1 7"
                                                          << "\"$V\" $ARGS > full"
                                                          << "標準出力: ディスク" << true;
        QTest::newRow("standard output closed") << ""
                                                << "\"$V\" $ARGS >&-"
                                                << "標準出力" << false;
        // A pipeline's own status is that of head, its last command, so the program's status is
        // fetched from PIPESTATUS, which needs bash. head leaves after ten bytes, and the
        // program's later writes find no reader.
        QTest::newRow("standard output a broken pipe")
            << ""
            << "\"$V\" $ARGS " + sweep + " | head -c 10 > /dev/null; exit ${PIPESTATUS[0]}"
            << "標準出力: 出力を読む側" << false;
        // Opening a FIFO for writing normally waits until somebody reads it, and nobody does here.
        // The program therefore has to refuse it without such a wait, or the test runs into its
        // time limit.
        QTest::newRow("output a FIFO") << "mkfifo out.csv"
                                       << "\"$V\" $ARGS --output out.csv"
                                       << "通常のファイルではありません" << false;
        // The link itself is no FIFO, so the refusal depends on looking at what the link leads to.
        QTest::newRow("output a link to a FIFO") << "mkfifo pipe && ln -s pipe out.csv"
                                                 << "\"$V\" $ARGS --output out.csv"
                                                 << "通常のファイルではありません" << false;
        QTest::newRow("output a device node") << "mknod out.csv c 1 3"
                                              << "\"$V\" $ARGS --output out.csv"
                                              << "通常のファイルではありません" << true;
        // bash counts this limit in units of 1024 bytes. Passing it raises a signal that by
        // default kills the process, yet the test wants status 2 and a message. The three bytes
        // written beforehand are the old file that must survive.
        QTest::newRow("output over the size limit")
            << "printf old > out.csv"
            << "ulimit -f 1; \"$V\" $ARGS " + sweep + " --output out.csv"
            << "--output out.csv: ファイルの大きさの上限" << false;
        // The listing and the old file are copied out of the mounted disk before umount, since
        // nothing on it can be seen afterwards. The variable s keeps the program's status through
        // these commands.
        QTest::newRow("output on a full disk")
            << "mkdir disk && mount -t tmpfs -o size=16k tmpfs disk && printf old > disk/out.csv"
            << "\"$V\" $ARGS " + sweep +
                   " --output disk/out.csv; s=$?; ls -A disk > disk.ls; "
                   "cat disk/out.csv > disk.old; umount disk; exit $s"
            << "ディスクに空きがありません" << true;
        // The old file is written first, and then dd fills what is left of the disk. dd itself
        // fails when the space runs out, so true ends the subshell and the preparation still
        // counts as done. The output here is one header and one row, small enough to sit in a
        // buffer, so the fault may show only when it is flushed or closed.
        QTest::newRow("output on a full disk, a few bytes")
            << "mkdir disk && mount -t tmpfs -o size=16k tmpfs disk && printf old > disk/out.csv "
               "&& "
               "(dd if=/dev/zero of=disk/fill bs=1k count=64 2>/dev/null; true)"
            << "\"$V\" $ARGS --output disk/out.csv; s=$?; ls -A disk > disk.ls; "
               "cat disk/out.csv > disk.old; umount disk; exit $s"
            << "ディスクに空きがありません" << true;
    }

    // Prepares a folder of its own with one shell command, runs the program through a second, and
    // compares the folder before and after. The second command has to end with the program's own
    // status, because that is what the test reads as the exit code.
    void outputFaults() {
        QFETCH(QString, prepare);
        QFETCH(QString, run);
        QFETCH(QString, named);
        QFETCH(bool, needsRoot);
        if (needsRoot && ::geteuid() != 0) {
            QSKIP("needs root");
        }
        QTemporaryDir dir;
        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("V"), QStringLiteral(VORLA_EXECUTABLE));
        // The run commands use $ARGS without quotes so that bash splits it into the option and the
        // path; the path of the example must therefore contain no spaces.
        env.insert(QStringLiteral("ARGS"), QStringLiteral("--evaluate ") + kExample);
        shell.setProcessEnvironment(env);
        if (!prepare.isEmpty()) {
            shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), prepare});
            QVERIFY(shell.waitForFinished());
            // A preparation can fail for want of a right, for instance to mount inside a
            // container, which says nothing about the program, so the row is skipped.
            if (shell.exitCode() != 0) {
                QSKIP(qPrintable(QStringLiteral("cannot prepare: ") + prepare));
            }
        }
        // Listed after the preparation, so the files made there stand in both lists. The System
        // flag brings in FIFOs and device nodes, and Hidden brings in temporary files whose names
        // begin with a dot.
        const QDir folder(dir.path());
        const QStringList before =
            folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), run});
        QVERIFY(shell.waitForFinished(120000));
        const QString err = QString::fromUtf8(shell.readAllStandardError());
        QCOMPARE(shell.exitCode(), 2);
        QVERIFY2(err.contains(named), qPrintable(err));
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QStringList after =
            folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        // These two files are written by the run command itself as notes on the disk, not by the
        // program.
        after.removeAll(QStringLiteral("disk.ls"));
        after.removeAll(QStringLiteral("disk.old"));
        QCOMPARE(after, before); // no temporary file left
        const QFileInfo out(folder.filePath(QStringLiteral("out.csv")));
        // The branches are chosen by the row names of outputFaults_data, so renaming a row there
        // must be followed here, or its file is judged by the wrong branch.
        if (QTest::currentDataTag() == QLatin1String("output over the size limit")) {
            QFile old(out.filePath());
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), "old");
        } else if (QByteArray(QTest::currentDataTag()).startsWith("output on a full disk")) {
            QFile list(folder.filePath(QStringLiteral("disk.ls")));
            QFile old(folder.filePath(QStringLiteral("disk.old")));
            QVERIFY(list.open(QIODevice::ReadOnly) && old.open(QIODevice::ReadOnly));
            // The listing ends in a newline, which leaves an empty name, and the second disk row
            // also has its filler file. With both taken out, out.csv must stand alone; ls -A would
            // have shown a hidden temporary file too.
            QList<QByteArray> names = list.readAll().split('\n');
            names.removeAll("");
            names.removeAll("fill");
            QCOMPARE(names, QList<QByteArray>{"out.csv"});
            QCOMPARE(old.readAll(), "old");
        } else if (out.exists()) { // the special file is still what it was
            // stat follows links, so in the row with the link it is the FIFO behind it that is
            // judged. The rows on standard output have no out.csv and do not come here.
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(out.filePath()).constData(), &st), 0);
            QVERIFY(!S_ISREG(st.st_mode));
        }
    }

    // Sweeps the cover across the value at which the check begins to pass: 9 and 10 fail, 11 goes
    // through. One file thus holds stopped points and a finished one, and a failed point gives the
    // whole run status 1 without ending the sweep.
    void jsonToAFile() {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.json"));
        const ProgramRun r =
            runProgram({QStringLiteral("--evaluate"), kExample, QStringLiteral("--sweep"),
                        QStringLiteral("cover=9:11:1"), QStringLiteral("--format"),
                        QStringLiteral("json"), QStringLiteral("--output"), out});
        QCOMPARE(r.status, 1); // cover 9 and 10 do not exceed ck
        QVERIFY(r.out.isEmpty());
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray points = doc.object().value(QStringLiteral("points")).toArray();
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0]
                     .toObject()
                     .value(QStringLiteral("fields"))
                     .toObject()
                     .value(QStringLiteral("cover")),
                 QJsonValue(9));
        QVERIFY(points[1].toObject().value(QStringLiteral("message")).isString());
        const QJsonObject last = points[2].toObject();
        QVERIFY(last.value(QStringLiteral("message")).isNull());
        // Numbers as numbers, verdicts as strings, a result the run did not reach as null.
        const QJsonObject results = last.value(QStringLiteral("results")).toObject();
        QCOMPARE(results.value(QStringLiteral("yLim")), QJsonValue(1.0));
        // An NG verdict is a result and not a failed check: the message of this same point is
        // null.
        QCOMPARE(results.value(QStringLiteral("verdictCarbonation")), QJsonValue("NG"));
        // The cover of 9 is stopped by the check before alphaD is worked out. The key still has to
        // be there, since isNull is false for an absent one.
        QVERIFY(points[0]
                    .toObject()
                    .value(QStringLiteral("results"))
                    .toObject()
                    .value(QStringLiteral("alphaD"))
                    .isNull());
    }

    // A plain number stays bare, while a comma, a quotation mark or a line break, even a lone LF,
    // puts the field in quotation marks. Marks inside it are doubled, so say "OK" ends in three of
    // them: two for the inner mark and one that closes the field.
    void csvFieldsAreQuotedAsRfc4180Wants() {
        QCOMPARE(csvField("1.74"), QByteArray("1.74"));
        QCOMPARE(csvField("a,b"), QByteArray("\"a,b\""));
        QCOMPARE(csvField("say \"OK\""), QByteArray("\"say \"\"OK\"\"\""));
        QCOMPARE(csvField("two\r\nlines"), QByteArray("\"two\r\nlines\""));
        QCOMPARE(csvField("two\nlines"), QByteArray("\"two\nlines\""));
    }

    // Neither a display nor a platform plug-in: the help, the version and the list of the
    // fields are printed all the same, in Japanese.
    void helpVersionAndFieldsWithoutADisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("--help") << "--help"
                                << QStringList{"--help",      "--version",     "--print",
                                               "--print-to",  "--evaluate",    "--set",
                                               "--sweep",     "--format",      "--output",
                                               "--precision", "--header",      "--bom",
                                               "--jobs",      "--list-fields", "使い方"};
        QTest::newRow("-h") << "-h" << QStringList{"使い方"};
        QTest::newRow("--version") << "--version" << QStringList{"Vorla Version"};
        // The tabs belong to the expected texts, so a unit or a range has to fill its column
        // exactly. The range 1..100 agrees with the refusal of designLife=101 above.
        QTest::newRow("--list-fields")
            << "--list-fields"
            << QStringList{"cover\tmm\t", "gammaCChoice\t", "verdictCarbonation\t",
                           "designLife\tyears\t1..100\t0\t"};
    }
    void helpVersionAndFieldsWithoutADisplay() {
        QFETCH(QString, option);
        QFETCH(QStringList, expected);
        const ProgramRun r = runProgram({option});
        QCOMPARE(r.status, 0);
        // Even a warning about the missing display, printed beside a correct answer, would fail
        // here.
        QVERIFY2(r.err.isEmpty(), r.err.constData());
        for (const QString& text : expected) {
            QVERIFY2(QString::fromUtf8(r.out).contains(text), qPrintable(text));
        }
    }

    // A field that a choice of the file replaces is applied with the choice switched to manual
    // entry; a choice set on the command line as well is refused, naming both.
    void sweepOfAFieldAChoiceOverrides() {
        // The step is as wide as the range, which makes two points, 1.0 and 1.3, and with the
        // header three lines.
        const QStringList sweep{QStringLiteral("--evaluate"), kExample, "--sweep",
                                "gammaC=1.0:1.3:0.3"};
        const ProgramRun applied = runProgram(sweep);
        QCOMPARE(applied.status, 0);
        // The run succeeds, but the change of the choice is announced on standard error so that it
        // does not pass unnoticed.
        QVERIFY2(applied.err.contains("gammaCChoice=0"), applied.err.constData());
        const QList<QByteArray> lines = rows(applied.out);
        QCOMPARE(lines.size(), 3);
        const qsizetype alphaK = lines[0].split(',').indexOf("alphaK");
        // Dividing by 1.0 leaves 1.74 as it is; at the second point 1.74 / 1.3 = 1.338..., which
        // is shown as 1.34.
        QCOMPARE(lines[1].split(',')[alphaK], "1.74");
        QCOMPARE(lines[2].split(',')[alphaK], "1.34"); // αd / γc with γc = 1.3

        const ProgramRun refused = runProgram(sweep + QStringList{"--set", "gammaCChoice=1"});
        QCOMPARE(refused.status, 2);
        QVERIFY(refused.out.isEmpty());
        QVERIFY(refused.err.contains("gammaC:") && refused.err.contains("gammaCChoice"));
    }

    // The grid split over threads gives the same bytes as one thread.
    void jobsGiveIdenticalBytes() {
        // The sweeps have 100 values each, so the grid has 10,000 points and the output 10,001
        // lines with the header. The cover starts at 11 because 9 and 10 fail the check.
        const QStringList grid{
            QStringLiteral("--evaluate"), kExample, "--sweep", "cover=11:110:1", "--sweep",
            "designLife=1:100:1"};
        const ProgramRun one = runProgram(grid + QStringList{"--jobs", "1"});
        const ProgramRun eight = runProgram(grid + QStringList{"--jobs", "8"});
        QCOMPARE(one.status, eight.status);
        QCOMPARE(rows(one.out).size(), 10001);
        QVERIFY(one.out == eight.out);
        // The messages have to come out in the same order as well, whichever thread finishes
        // first.
        QVERIFY(one.err == eight.err);
    }

    // The mark is three bytes ahead of the first column name. A reader that does not know it would
    // take them as part of "alphaD", so the plain output must begin with the name itself.
    void bomOnlyWhenAsked() {
        const ProgramRun plain = runProgram({QStringLiteral("--evaluate"), kExample});
        const ProgramRun bom = runProgram({QStringLiteral("--evaluate"), kExample, "--bom"});
        QVERIFY(plain.out.startsWith("alphaD,"));
        QCOMPARE(bom.out, "\xEF\xBB\xBF" + plain.out);
    }
};

} // namespace

// This main creates a QCoreApplication, so the test process, like the program it starts, needs no
// display.
QTEST_GUILESS_MAIN(EvaluateCliTest)
#include "evaluate_cli_test.moc"

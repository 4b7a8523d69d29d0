// The evaluator as a user starts it, with no display and no platform plug-in: the cover sweep
// of the example against single runs with --set, the exit statuses with their one-line
// messages, the grid limit, JSON and --output, the CSV quoting, and the help that lists every
// option.
#include "app/evaluate_command.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorla::app;

namespace {

// VORLA_SOURCE_DIR has to be a string literal, since the path is formed by joining adjacent
// literals when the test is compiled.
const QString kExample = QStringLiteral(VORLA_SOURCE_DIR "/examples/typical-run.vorla.json");

// Status keeps -1 unless a run supplies its own value, so an unfilled result matches none of the
// statuses 0, 1 and 2 that the tests expect.
struct Result {
    int status = -1;
    QByteArray out, err;
};

// Runs the built program to its end and keeps its two output streams apart, so that a test can
// require one of them to be empty.
Result evaluate(const QStringList& arguments, bool headless = true) {
    QProcess vorla;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (headless) { // neither a display nor a platform plug-in to fall back on
        // The child inherits the rest of the environment. Taking these three out makes a run from
        // a desktop session behave like one on a machine without a screen.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            env.remove(QLatin1String(name));
        }
    } else { // the help is printed by the application object, on any platform
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    vorla.setProcessEnvironment(env);
    vorla.start(QStringLiteral(VORLA_EXECUTABLE), arguments);
    // A run still going after two minutes is killed, and the second wait lets it end before its
    // exit status is read and the QProcess is destroyed.
    if (!vorla.waitForFinished(120000)) {
        vorla.kill();
        vorla.waitForFinished();
    }
    // A killed or crashed process has no exit code of its own, so -1 stands in for it.
    return {vorla.exitStatus() == QProcess::NormalExit ? vorla.exitCode() : -1,
            vorla.readAllStandardOutput(), vorla.readAllStandardError()};
}

// Returns the lines without their CRLF, or an empty list if one line lacks it, which then fails
// the size check of the caller. The split knows nothing of quotes, so it suits only output with no
// line break inside a field.
QList<QByteArray> rows(const QByteArray& csv) {
    QList<QByteArray> lines = csv.split('\n');
    // Text ending in a line break leaves an empty last piece: "a\r\nb\r\n" splits into "a\r",
    // "b\r" and "". Only that piece is dropped; an unterminated last line stays and is refused
    // below.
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

// Qt Test calls each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share no state, as each starts its own processes.
class EvaluateCliTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row of the sweep is the row of a single run with the cover set to its value.
    void coverSweepEqualsSingleRuns() {
        const Result sweep = evaluate({QStringLiteral("--evaluate"), kExample,
                                       QStringLiteral("--sweep"), QStringLiteral("cover=30:80:5")});
        QCOMPARE(sweep.status, 0);
        const QList<QByteArray> swept = rows(sweep.out);
        QCOMPARE(swept.size(), 12); // the header and 11 points
        QVERIFY(swept[0].startsWith("cover,"));
        for (int i = 0; i < 11; ++i) {
            // Both ends of the sweep belong to it: i = 0 gives 30 and i = 10 gives 80.
            const int cover = 30 + 5 * i;
            const Result single =
                evaluate({QStringLiteral("--evaluate"), kExample, QStringLiteral("--set"),
                          QStringLiteral("cover=%1").arg(cover)});
            QCOMPARE(single.status, 0);
            const QList<QByteArray> one = rows(single.out);
            QCOMPARE(one.size(), 2);
            // A single run has no column for a value given with --set, so the sweep header is the
            // single header with the swept name put in front.
            QCOMPARE(swept[0], "cover," + one[0]);
            // Row 0 is the header, hence i + 1: for i = 4 the cover is 50 and its results stand in
            // swept[5].
            QCOMPARE(swept[i + 1], QByteArray::number(cover) + "," + one[1]);
        }
        QVERIFY(swept[1] != swept[11]); // the cover reaches the results
    }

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
        // The steps are 90, 95, 100, 105 and 110. The message has to name 105, the first value
        // outside the range, and not just the sweep as typed.
        QTest::newRow("sweep leaves the range")
            << QStringList{e, kExample, "--sweep", "designLife=90:110:5"} << 2 << "105";
        // 1000 covers, 100 values of fck and 20 of designLife (1, 6, up to 96) make 2,000,000
        // points, while the message names the limit.
        QTest::newRow("grid over 1,000,000 points")
            << QStringList{e,         kExample,      "--sweep", "cover=1:1000:1",
                           "--sweep", "fck=1:100:1", "--sweep", "designLife=1:100:5"}
            << 2 << "1000000";
        QTest::newRow("format") << QStringList{e, kExample, "--format", "xml"} << 2 << "xml";
        QTest::newRow("extra argument") << QStringList{e, kExample, "more"} << 2 << "more";
        QTest::newRow("unknown option") << QStringList{e, kExample, "--colour"} << 2 << "colour";
        // Status 1 differs from 2 in that the evaluation did run: its row is still written to
        // stdout, and the failed check is named on stderr as well.
        QTest::newRow("failed check")
            << QStringList{e, kExample, "--set", "cover=10"} << 1 << "エラー：設計かぶり";
    }

    void exitStatusesAndTheirMessages() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, named);
        const Result r = evaluate(arguments);
        QCOMPARE(r.status, status);
        const QString err = QString::fromUtf8(r.err);
        QVERIFY2(err.contains(named), qPrintable(err));
        // Bad usage or input gives one terminated line on stderr and nothing on stdout, so a
        // script reading the CSV gets no partial table.
        if (status == 2) {
            QCOMPARE(err.count(QLatin1Char('\n')), 1);
            QVERIFY(r.out.isEmpty());
        } else { // the row carries the message of the failed check
            const QList<QByteArray> lines = rows(r.out);
            QCOMPARE(lines.size(), 2);
            // Matching the end of the row shows that the message is the last column and is written
            // without quotes.
            QVERIFY(QString::fromUtf8(lines[1]).endsWith(
                QStringLiteral("エラー：設計かぶり: 設計かぶりが不足しています")));
        }
    }

    void jsonToAFile() {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.json"));
        const Result r =
            evaluate({QStringLiteral("--evaluate"), kExample, QStringLiteral("--sweep"),
                      QStringLiteral("cover=9:11:1"), QStringLiteral("--format"),
                      QStringLiteral("json"), QStringLiteral("--output"), out});
        // One failed point is enough for status 1, although the third point, cover 11, passes.
        QCOMPARE(r.status, 1); // cover 9 and 10 do not exceed ck
        QVERIFY(r.out.isEmpty());
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray points = doc.object().value(QStringLiteral("points")).toArray();
        QCOMPARE(points.size(), 3);
        // Comparing with QJsonValue(9) asks for a JSON number; the text "9" would fail.
        QCOMPARE(points[0]
                     .toObject()
                     .value(QStringLiteral("fields"))
                     .toObject()
                     .value(QStringLiteral("cover")),
                 QJsonValue(9));
        QVERIFY(points[1].toObject().value(QStringLiteral("message")).isString());
        const QJsonObject last = points[2].toObject();
        // A key that is absent would read as undefined, for which isNull() is false, so a passing
        // point must carry the message key with the value null.
        QVERIFY(last.value(QStringLiteral("message")).isNull());
        // Boxes hold display texts and not numbers, which keeps the trailing zeros of "1.00".
        QCOMPARE(last.value(QStringLiteral("boxes"))
                     .toObject()
                     .value(QStringLiteral("中性化速度係数 ylim　限界深さ")),
                 QJsonValue(QStringLiteral("1.00")));
    }

    void csvFieldsAreQuotedAsRfc4180Wants() {
        // Only a field that needs quotes gets them. A comma, a quote or a line break calls for
        // them, a quote inside is doubled, and the line break itself stays unchanged.
        QCOMPARE(csvField("1.74"), QByteArray("1.74"));
        QCOMPARE(csvField("a,b"), QByteArray("\"a,b\""));
        QCOMPARE(csvField("say \"OK\""), QByteArray("\"say \"\"OK\"\"\""));
        QCOMPARE(csvField("two\r\nlines"), QByteArray("\"two\r\nlines\""));
    }

    void helpListsEveryOption() {
        const Result r = evaluate({QStringLiteral("--help")}, false);
        QCOMPARE(r.status, 0);
        for (const char* option : {"--help", "--version", "--print", "--print-to", "--evaluate",
                                   "--set", "--sweep", "--format", "--output"}) {
            QVERIFY2(r.out.contains(option), option);
        }
    }
};

} // namespace

// The test process makes only a QCoreApplication, so it needs no display either; the program under
// test runs in child processes.
QTEST_GUILESS_MAIN(EvaluateCliTest)
#include "evaluate_cli_test.moc"

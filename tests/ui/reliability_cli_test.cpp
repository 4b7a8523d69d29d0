// The reliability analysis as a user starts it, with no display: the CSV's header and rows,
// the same bits for any --jobs, JSON with its summary, the exercise file's "random" section
// written and read back, --evaluate unchanged by the section, and the refusals (status 2)
// with a message that names the input, and the command line's own faults in the program's
// language.
#include "app/exercise_file.h"
#include "program_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorla::app;
using vorla::reliability::Distribution;
using vorla::reliability::RandomInput;
using vorla::reliability::Spread;
using namespace vorla::testing;

namespace {

// Starts the built program as a separate process for each check and compares its exit status,
// output and error text with what is expected. The test slots take the example exercise, let
// exampleWith add a "random" section or the chloride inputs, store the text with write() in a
// temporary directory and hand the path to runProgram. The refusal tests are table-driven: a _data
// slot fills the rows and the slot of the same name runs once for each of them. The round trip
// also calls the exercise file's reader and writer directly, in the test's own process, before it
// starts the program on the text they gave.
const QString kExample = QStringLiteral(VORLA_SOURCE_DIR "/examples/typical-run.vorla.json");

// The example with a "random" section and, when `chloride`, the chloride item too.
QByteArray exampleWith(const QByteArray& random, bool chloride = false) {
    // Works on the parsed JSON, not on the text, so the rest of the example stays as it is
    // whatever its layout. The argument `random` is a fragment of the form "random": {...} without
    // the outer braces, and an empty one adds no section.
    QFile f(kExample);
    if (!f.open(QIODevice::ReadOnly)) {
        // An unreadable example gives an empty text, which write() would then store as an empty
        // file, so the failure shows up in the program's status and not here.
        return {};
    }
    QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    if (chloride) {
        // value() gives a copy of the inner object, so the four changes reach the file only
        // because the copy is put back under "inputs" at the end of the block.
        QJsonObject inputs = root.value(QStringLiteral("inputs")).toObject();
        inputs[QStringLiteral("selChloride")] = 1;
        inputs[QStringLiteral("coastZoneChoice")] = 2;
        inputs[QStringLiteral("coastDistance")] = 1.0;
        inputs[QStringLiteral("cover")] = 50;
        root[QStringLiteral("inputs")] = inputs;
    }
    if (!random.isEmpty()) {
        // The added braces make the fragment a whole JSON object that can be parsed. Take care
        // with the fixtures: a fragment with a syntax error parses to an empty object, and
        // assigning an undefined value to a key removes the key, so the file would have no section
        // at all.
        root[QStringLiteral("random")] =
            QJsonDocument::fromJson("{" + random + "}").object().value(QStringLiteral("random"));
    }
    return QJsonDocument(root).toJson();
}

// One input with an absolute spread and one with a relative one, so both forms are read: the cover
// has the standard deviation 8, and alphaP has 0.25 · 1.38 = 0.345.
const QByteArray kTypicalRandom = R"("random": {"cover": {"distribution": "normal", "mean": 30,
    "sd": 8}, "alphaP": {"distribution": "lognormal", "mean": 1.38, "cov": 0.25}})";

class ReliabilityCliTest : public QObject {
    Q_OBJECT

  private:
    // Lives as long as the test object and is removed with it. All slots share it, and a name used
    // again, as in the rows of a table-driven test, replaces the earlier file.
    QTemporaryDir dir_;

    // Gives the full path of the stored file, or an empty string when it could not be opened or
    // took fewer bytes than the text has. The QFile is closed when the function returns, which
    // flushes its buffer, so the program started next reads the whole text.
    QString write(const QString& name, const QByteArray& text) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
            return {};
        }
        return path;
    }

  private Q_SLOTS:
    // Header, one row per whole year 1 … 1.5 t, and the same bits on one thread and on four.
    void csvRowsPerYearTheSameForAnyJobs_data() {
        // The header depends on the items the exercise selects: each item adds its own pair of
        // columns, Pf before β, carbonation before chloride.
        QTest::addColumn<bool>("chloride");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("carbonation only")
            << false << QByteArray("year,pf_carbonation,beta_carbonation");
        QTest::newRow("both items") << true
                                    << QByteArray("year,pf_carbonation,beta_carbonation,"
                                                  "pf_chloride,beta_chloride");
    }
    void csvRowsPerYearTheSameForAnyJobs() {
        QFETCH(bool, chloride);
        QFETCH(QByteArray, header);
        const QString file =
            write(QStringLiteral("r.vorla.json"), exampleWith(kTypicalRandom, chloride));
        // The two runs share these arguments and differ in --jobs alone, so a difference in their
        // output can come only from the way the work is divided.
        const QStringList args{QStringLiteral("--reliability"), file, QStringLiteral("--samples"),
                               QStringLiteral("20000")};
        const ProgramRun one =
            runProgram(args + QStringList{QStringLiteral("--jobs"), QStringLiteral("1")});
        QCOMPARE(one.status, 0);
        // Nothing on the error stream either: the CSV run has to stay free of notices when its
        // output is piped.
        QCOMPARE(one.err, QByteArray());
        const QList<QByteArray> lines = one.out.split('\n');
        QCOMPARE(lines.size(), 152); // the header, 150 years and the empty rest
        // The rows end in CR LF. Splitting at the line feed leaves the carriage return at the end
        // of each piece, hence the "\r" here.
        QCOMPARE(lines[0], header + "\r");
        // The header has index 0, so the index of a row is its year: lines[1] is year 1 and
        // lines[150] is 1.5 · 100.
        QVERIFY(lines[1].startsWith("1,"));
        QVERIFY(lines[150].startsWith("150,"));
        const ProgramRun four =
            runProgram(args + QStringList{QStringLiteral("--jobs"), QStringLiteral("4")});
        // Compared byte for byte and not within a tolerance: a sum taken in another order on four
        // threads could change the last digits and would fail here.
        QCOMPARE(four.out, one.out);
    }

    // All inputs fixed (the example as it is): Pf 0 and β inf in every row.
    void allFixedGivesPfZeroAndInfiniteBeta() {
        const ProgramRun run = runProgram({QStringLiteral("--reliability"), kExample});
        QCOMPARE(run.status, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        // Index 100 is the row of year 100, as the header takes index 0. β is written as the bare
        // word inf in the CSV.
        QCOMPARE(lines[100], QByteArray("100,0,inf\r"));
    }

    // JSON: the series and the summary with percentiles and α factors; non-finite values as
    // strings, so that the text stays JSON.
    void jsonHasTheSeriesAndTheSummary() {
        const QString file = write(QStringLiteral("j.vorla.json"), exampleWith(kTypicalRandom));
        const QString out = dir_.filePath(QStringLiteral("out.json"));
        // Both methods write to the same path, so the second run also has to replace the file of
        // the first. FORM gets --samples as well and must accept it.
        for (const char* method : {"mc", "form"}) {
            const ProgramRun run =
                runProgram({QStringLiteral("--reliability"), file, QStringLiteral("--method"),
                            QLatin1String(method), QStringLiteral("--format"),
                            QStringLiteral("json"), QStringLiteral("--output"), out,
                            QStringLiteral("--samples"), QStringLiteral("10000")});
            QCOMPARE(run.status, 0);
            QFile f(out);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QJsonParseError error;
            const QJsonObject root = QJsonDocument::fromJson(f.readAll(), &error).object();
            // Checked before the contents, since a text that does not parse would give an empty
            // object and a less telling failure further down.
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(root.value(QStringLiteral("series")).toArray().size(), 150);
            const QJsonObject carb = root.value(QStringLiteral("summary"))
                                         .toObject()
                                         .value(QStringLiteral("carbonation"))
                                         .toObject();
            QVERIFY(carb.value(QStringLiteral("pf")).toDouble() > 0.1);
            // The 95 % percentile lies beyond the analysed 1.5 t and is therefore infinite. JSON
            // has no number for that, so the string "inf" is expected.
            QCOMPARE(
                carb.value(QStringLiteral("percentiles")).toObject().value(QStringLiteral("p95")),
                QJsonValue(QStringLiteral("inf")));
            const QJsonObject alpha = carb.value(QStringLiteral("alpha")).toObject();
            QVERIFY(alpha.value(QStringLiteral("cover")).toDouble() > 0.5);   // more cover: safer
            QVERIFY(alpha.value(QStringLiteral("alphaP")).toDouble() < -0.3); // faster: less safe
        }
    }

    // The section as written reads back the same; --evaluate gives the same rows with it and
    // without it, and no notice of unknown keys.
    void sectionRoundTripsAndLeavesEvaluateUnchanged() {
        // One input for each of four distributions, with and without a mean of its own, with both
        // kinds of spread and with bounds, so that a part lost in writing or reading shows up.
        const std::vector<RandomInput> inputs{
            {"cover", Distribution::Beta, 30.0, Spread::Sd, 6.0, 10.0, 60.0},
            {"alphaP", Distribution::Lognormal, std::nullopt, Spread::Cov, 0.25, 0.0, 0.0},
            {"cLim", Distribution::Uniform, std::nullopt, Spread::Sd, 0.0, 0.9, 1.5},
            {"diffP", Distribution::Gumbel, 0.1, Spread::Sd, 0.0125, 0.0, 0.0},
        };
        const ExerciseReading example = readExerciseFile(kExample);
        QVERIFY(example.data);
        // The time of writing is fixed at the epoch. With the current time the two texts compared
        // below could differ in their time stamp alone.
        const QByteArray text =
            exerciseText(example.data->record, QDateTime::fromSecsSinceEpoch(0, Qt::UTC), inputs);
        const ExerciseReading back = readExerciseText(text, QStringLiteral("x"));
        QVERIFY2(back.data, qPrintable(back.error));
        QVERIFY(back.data->unknownKeys.isEmpty());
        // Writing what was read must give the same bytes again, which covers the order of the
        // inputs and the digits of their numbers as well.
        QCOMPARE(exerciseText(back.data->record, QDateTime::fromSecsSinceEpoch(0, Qt::UTC),
                              back.data->random),
                 text);
        QCOMPARE(back.data->random.size(), inputs.size());
        // QCOMPARE allows doubles a small relative difference. The comparison of the two texts
        // above is the stricter one.
        QCOMPARE(back.data->random[3].spread, 0.0125);

        const QString file = write(QStringLiteral("e.vorla.json"), text);
        const ProgramRun with = runProgram({QStringLiteral("--evaluate"), file});
        // The second run reads the example without the section, so equal output and equal messages
        // show that --evaluate passes over it.
        const ProgramRun without = runProgram({QStringLiteral("--evaluate"), kExample});
        QCOMPARE(with.status, 0);
        QCOMPARE(with.out, without.out);
        QCOMPARE(with.err, without.err);
    }

    void refusalsNameTheInput_data() {
        // `random` goes into the exercise file, `options` follow it on the command line, and
        // `named` is the piece of text the message must contain.
        QTest::addColumn<QByteArray>("random");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("named");
        const QStringList none;
        QTest::newRow("lognormal mean 0")
            << QByteArray(
                   R"("random": {"alphaP": {"distribution": "lognormal", "mean": 0, "cov": 0.2}})")
            << none << QStringLiteral("alphaP");
        QTest::newRow("beta bounds reversed")
            << QByteArray(
                   R"("random": {"cover": {"distribution": "beta", "mean": 30, "sd": 5, "lower": 50, "upper": 10}})")
            << none << QStringLiteral("cover");
        QTest::newRow("negative CoV")
            << QByteArray(R"("random": {"cLim": {"distribution": "normal", "cov": -0.1}})") << none
            << QStringLiteral("cLim");
        QTest::newRow("unknown distribution")
            << QByteArray(R"("random": {"cover": {"distribution": "weibull", "sd": 8}})") << none
            << QStringLiteral("random.cover.distribution");
        QTest::newRow("field that cannot be drawn")
            << QByteArray(R"("random": {"gammaCb": {"distribution": "normal", "sd": 0.1}})") << none
            << QStringLiteral("gammaCb");
        QTest::newRow("samples 0")
            << kTypicalRandom << QStringList{QStringLiteral("--samples"), QStringLiteral("0")}
            << QStringLiteral("samples");
        // One above the limit of 10^9, as 0 in the row before is one below the smallest number
        // allowed.
        QTest::newRow("samples above 10^9")
            << kTypicalRandom
            << QStringList{QStringLiteral("--samples"), QStringLiteral("1000000001")}
            << QStringLiteral("samples");
        QTest::newRow("unknown method")
            << kTypicalRandom << QStringList{QStringLiteral("--method"), QStringLiteral("sorm")}
            << QStringLiteral("--method");
    }
    void refusalsNameTheInput() {
        QFETCH(QByteArray, random);
        QFETCH(QStringList, options);
        QFETCH(QString, named);
        const QString file = write(QStringLiteral("bad.vorla.json"), exampleWith(random));
        const ProgramRun run =
            runProgram(QStringList{QStringLiteral("--reliability"), file} + options);
        QCOMPARE(run.status, 2);
        // A refused analysis leaves the output empty, so a script that pipes it never takes half a
        // table for a result.
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.contains(named.toUtf8()), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1); // one line
    }

    // Faults of the command line itself: status 2 and one line in the program's language with
    // the evaluator's caption and texts, the argument named (control characters escaped).
    void commandLineFaults_data() {
        QTest::addColumn<QStringList>("arguments"); // after --reliability FILE, unless "-"
        QTest::addColumn<QByteArray>("line");
        const QString e = QStringLiteral("\x1b");
        QTest::newRow("no file") << QStringList{QStringLiteral("-")}
                                 << QByteArray("エラー：--reliability: 値がありません: "
                                               "--reliability <演習データ>");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--bogus")}
            << QByteArray("エラー：--bogus: このオプションはありません。vorla --help "
                          "がオプションを一覧します。");
        QTest::newRow("one dash")
            << QStringList{QStringLiteral("-seed"), QStringLiteral("3")}
            << QByteArray("エラー：-seed: オプションはダッシュ二つで始めます: --seed");
        QTest::newRow("extra argument")
            << QStringList{QStringLiteral("more")}
            << QByteArray(
                   "エラー：more: 余分な引数です。--reliability は演習データ一つを解析します。");
        QTest::newRow("missing value")
            << QStringList{QStringLiteral("--samples")}
            << QByteArray("エラー：--samples: 値がありません: --samples <N>");
        QTest::newRow("switch with a value")
            << QStringList{QStringLiteral("--factors=yes")}
            << QByteArray("エラー：--factors: このオプションは値を取りません。");
        QTest::newRow("jobs 0")
            << QStringList{QStringLiteral("--jobs"), QStringLiteral("0")}
            << QByteArray("エラー：--jobs 0: 1 から 1024 までの整数を指定してください。");
        // Given in the form with an equals sign, yet the message names option and value with a
        // space between them, as in the row before.
        QTest::newRow("jobs above 1024")
            << QStringList{QStringLiteral("--jobs=1025")}
            << QByteArray("エラー：--jobs 1025: 1 から 1024 までの整数を指定してください。");
        QTest::newRow("samples 0")
            << QStringList{QStringLiteral("--samples"), QStringLiteral("0")}
            << QByteArray("エラー：--samples 0: 1 から 1000000000 までの整数を指定してください。");
        QTest::newRow("samples above 10^9")
            << QStringList{QStringLiteral("--samples"), QStringLiteral("1000000001")}
            << QByteArray("エラー：--samples 1000000001: 1 から 1000000000 "
                          "までの整数を指定してください。");
        // The "-1" has to be taken as the value of --seed and not as another option, or the
        // message would name the wrong argument.
        QTest::newRow("seed not a number")
            << QStringList{QStringLiteral("--seed"), QStringLiteral("-1")}
            << QByteArray("エラー：--seed -1: 0 以上の整数を指定してください。");
        QTest::newRow("method with a control character")
            << QStringList{QStringLiteral("--method"), QStringLiteral("mc") + e}
            << QByteArray("エラー：--method: mc\\u001b はありません。mc、lhs、form "
                          "のどれかを指定してください。");
        QTest::newRow("format") << QStringList{QStringLiteral("--format"), QStringLiteral("xml")}
                                << QByteArray("エラー：--format: xml はありません。csv、json "
                                              "のどれかを指定してください。");
    }
    void commandLineFaults() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, line);
        // The row "-" stands for --reliability with nothing after it. The other rows get a
        // readable example first, so the fault they show lies in the arguments that follow it.
        const QStringList start = arguments == QStringList{QStringLiteral("-")}
                                      ? QStringList{QStringLiteral("--reliability")}
                                      : QStringList{QStringLiteral("--reliability"), kExample};
        const QStringList rest =
            arguments == QStringList{QStringLiteral("-")} ? QStringList{} : arguments;
        const ProgramRun run = runProgram(start + rest);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        // The whole line is compared, with the program's name in front and one line feed at the
        // end, so a change of the wording has to be made here too.
        QCOMPARE(run.err, "vorla: " + line + "\n");
    }
};

} // namespace

// Runs the slots under a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(ReliabilityCliTest)
#include "reliability_cli_test.moc"

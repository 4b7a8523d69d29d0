// Exercise files on their own: the round trip to the same bytes and bits, the table of bad
// files (each refused with one message naming the file and the first bad field), unknown keys,
// missing fields, and the files that are no regular files or are too large to read.
#include "app/exercise_file.h"
#include "shell_test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorla;
using namespace vorla::app;

namespace {

// Fixed and in UTC, so two calls of exerciseText with equal records can be compared byte for byte,
// whatever the clock or time zone of the machine.
const QDateTime kWritten = QDateTime(QDate(2026, 12, 18), QTime(17, 0), Qt::UTC);

// A record in which every input differs from its initial value, with awkward doubles.
VerificationRecord awkwardRecord() {
    VerificationRecord r;
    // Counts the fields as the loop passes them, so that fields without a bound get different
    // values and a mix-up between two of them shows.
    int k = 0;
    for (const RecordField& f : kRecordFields) {
        ++k;
        if (f.kind == RecordFieldKind::Choice) {
            // Choices are indices from zero, so the last one of a group of 6 is 5.
            f.setWhole(r, f.choiceCount - 1);
        } else if (f.kind == RecordFieldKind::Int) {
            // A field whose maximum is kAnyIntMax has no real upper end and gets 1000 + k; the
            // others get their maximum itself, which the reader has to accept as in range.
            f.setWhole(r, static_cast<int>(f.max == kAnyIntMax ? 1000 + k : f.max));
        } else if (!f.onlyValues.empty()) {
            // Tested before the bounds, because a field with a list of allowed values would refuse
            // the neighbour of its maximum that the next branch makes.
            r.*f.number = f.onlyValues.back();
        } else if (f.bounded()) {
            r.*f.number = std::nextafter(f.max, f.min); // just inside the range
        } else {
            // With k = 1 this would give 0.30000000000000004, which needs 17 digits; a writer that
            // rounds to 15 would give back 0.3, a different double.
            r.*f.number = 0.1 * k + 0.2; // values with no short decimal of their own
        }
    }
    // These four come after the loop, which would otherwise overwrite them. Negative zero equals
    // 0.0 under ==, so a lost sign shows only in the bits or in the text.
    r.coefACarb = -0.0;
    r.coefBCarb = 5e-324; // the smallest subnormal
    // The largest finite double: rounding it upward in the text would make it overflow on reading.
    r.massSlag = 1.7976931348623157e308;
    // JSON has no NaN, so this one travels as null and has to come back as NaN.
    r.alphaP = std::nan("");
    return r;
}

// Compares representations instead of values: 0.0 and -0.0 count as different here, though ==
// calls them equal.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The small good file that other tests damage, cut short, pad or save. Its cover of 30 is what the
// save test looks for to tell that the old file is still there.
QByteArray validText() {
    VerificationRecord r;
    r.cover = 30;
    r.designLife = 100;
    return exerciseText(r, kWritten);
}

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the ending then runs once per row.
class ExerciseFileTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void roundTripGivesTheSameBytesAndBits() {
        const VerificationRecord r = awkwardRecord();
        const QByteArray first = exerciseText(r, kWritten);
        const ExerciseReading read = readExerciseText(first, QStringLiteral("a.vorla.json"));
        // QVERIFY2 leaves the function when it fails, so the lines below may dereference data.
        QVERIFY2(read.data, qPrintable(read.error));
        QVERIFY(read.data->unknownKeys.isEmpty());
        for (const RecordField& f : kRecordFields) {
            // NaN is left out of the bit comparison, since null carries no payload bits; alphaP is
            // checked by itself after the loop.
            if (f.kind == RecordFieldKind::Double && !std::isnan(r.*f.number)) {
                QVERIFY2(sameBits(read.data->record.*f.number, r.*f.number), f.name.data());
            } else if (f.kind != RecordFieldKind::Double) {
                QCOMPARE(f.wholeIn(read.data->record), f.wholeIn(r));
            }
        }
        QVERIFY(std::isnan(read.data->record.alphaP));
        // Writing what was read must give the first text again, which also covers what the field
        // loop does not compare, such as key order and number format.
        QCOMPARE(exerciseText(read.data->record, kWritten), first);
        QVERIFY(first.contains("\"coefACarb\": -0,"));
        QVERIFY(first.contains("\"alphaP\": null,"));
    }

    // The title block goes into the file with every character as entered and comes back the
    // same; an empty one writes no key, so a file without one reads and writes as before; a
    // key of the block that the program does not know is listed as unknown.
    void titleBlockRoundTrip() {
        TitleBlock block;
        // Quotes, the tab and the backslash need escapes in JSON. The backslash that ends the
        // edition text stands right before the closing quote and would swallow it if written bare.
        block.values[titleBlockIndex("project")] = QStringLiteral("国道 1 号 \"高架橋\"\t改良");
        block.values[kDesignerField] = QStringLiteral("設計 太郎");
        block.values[titleBlockIndex("edition")] = QStringLiteral("2017年制定 ① 版\\");
        const VerificationRecord r;
        const QByteArray text = exerciseText(r, kWritten, {}, block);
        QVERIFY(text.contains("\"titleBlock\": {"));
        const ExerciseReading read = readExerciseText(text, QStringLiteral("t.vorla.json"));
        QVERIFY2(read.data, qPrintable(read.error));
        QVERIFY(read.data->titleBlock == block);
        QVERIFY(read.data->unknownKeys.isEmpty());
        QCOMPARE(exerciseText(read.data->record, kWritten, {}, read.data->titleBlock), text);

        const QByteArray plain = exerciseText(r, kWritten);
        QVERIFY(!plain.contains("titleBlock"));
        const ExerciseReading old = readExerciseText(plain, QStringLiteral("o.vorla.json"));
        QVERIFY2(old.data, qPrintable(old.error));
        QVERIFY(old.data->titleBlock.isEmpty());

        // An unknown key does not stop the reading; it is reported with its path. The text has no
        // inputs either, so that object may be absent.
        const ExerciseReading other = readExerciseText(
            R"({"format": "vorla-exercise", "version": 1, "titleBlock": {"client": "x"}})",
            QStringLiteral("c"));
        QVERIFY2(other.data, qPrintable(other.error));
        QCOMPARE(other.data->unknownKeys, QStringList{QStringLiteral("titleBlock.client")});
    }

    void missingFieldsKeepTheirInitialValuesAndUnknownKeysAreListed() {
        // A top-level key spelled like a path names no field of the inputs.
        const QByteArray text = R"({"format": "vorla-exercise", "version": 1, "colour": "red",
            "inputs": {"cover": 45, "alphaD": 3, "later": 1}, "inputs.cover": 5,
            "results": {"cover": 2}})";
        const ExerciseReading read = readExerciseText(text, QStringLiteral("x"));
        QVERIFY2(read.data, qPrintable(read.error));
        const VerificationRecord initial;
        // Of the two spellings only the nested one counts: 45 is taken, and the 5 under the
        // top-level key "inputs.cover" must not replace it.
        QCOMPARE(read.data->record.cover, 45);
        QCOMPARE(read.data->record.gammaCb, initial.gammaCb);
        // alphaD belongs under results, so the 3 given under inputs is not stored, just as cover
        // under results is not.
        QCOMPARE(read.data->record.alphaD, initial.alphaD);
        // Only the nested cover is marked as given; gammaCb holds a usable value too, but it came
        // from the initial record.
        QCOMPARE(read.data->given.count(), size_t{1});
        // Unknown top-level keys come before those inside the objects, although "inputs.cover"
        // stands after inputs in the text. The list entry "inputs.cover" is that top-level key,
        // not the field.
        QCOMPARE(read.data->unknownKeys, (QStringList{"colour", "inputs.cover", "inputs.alphaD",
                                                      "inputs.later", "results.cover"}));
        const QString notice = unknownKeysNotice(read.data->unknownKeys, QStringLiteral("x"));
        QVERIFY(notice.contains(QStringLiteral("inputs.later")));
        QStringList many;
        for (int i = 0; i < 25; ++i) {
            many << QStringLiteral("k%1").arg(i);
        }
        // The notice names the first 20 keys, k0 to k19, and only counts the rest: 25 - 20 = 5.
        const QString cut = unknownKeysNotice(many, QStringLiteral("x"));
        QVERIFY(cut.contains(QStringLiteral("k19")) && !cut.contains(QStringLiteral("k20")));
        QVERIFY(cut.contains(QStringLiteral("ほか 5 項目")));
    }

    // Each row pairs a faulty text with the fragment that the message must contain, mostly the
    // path of the field at fault, so a refusal for some other reason fails the row.
    void badFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("named"); // what the message must name besides the file
        // Left open after "inputs": so that a row supplies the value. Rows that use head directly
        // must close the outer object themselves.
        const QByteArray head = R"({"format": "vorla-exercise", "version": 1, "inputs": )";
        // Appends the body and the last brace: inputs("[]") ends in "inputs": []}. A body may
        // close the inputs object early and go on with more top-level keys.
        auto inputs = [&head](const char* body) { return head + body + "}"; };
        QTest::newRow("empty") << QByteArray() << "空のファイル";
        QTest::newRow("blanks only") << QByteArray(" \n\t") << "空のファイル";
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF") + validText() << "BOM";
        QTest::newRow("not UTF-8") << inputs(R"({"cover": 30}, "program": "V\xFF"})") << "program";
        QTest::newRow("duplicate key") << inputs(R"({"cover": 30, "cover": 40})") << "inputs.cover";
        QTest::newRow("duplicate escaped key")
            << inputs(R"({"cover": 30, "cov\u0065r": 40})") << "inputs.cover";
        QTest::newRow("duplicate top key") << head + "{}, \"version\": 1}"
                                           << "version";
        QTest::newRow("depth 10000")
            << inputs(R"({"cover": )") + QByteArray(10000, '[') + QByteArray(10000, ']') + "}"
            << "inputs.cover";
        // Bytes are counted from 1: head has 53, the brace is byte 54, and the opening quote of
        // the key is byte 55.
        QTest::newRow("NUL in a key") // named by the byte where the key begins
            << inputs(R"({"co\u0000ver": 30})")
            << QString::number(head.size() + 2) + QStringLiteral(" バイト目のキーに NUL");
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "オブジェクト";
        QTest::newRow("other format")
            << QByteArray(R"({"format": "other", "version": 1})") << "format";
        QTest::newRow("no format") << QByteArray(R"({"version": 1})") << "format";
        QTest::newRow("newer version")
            << QByteArray(R"({"format": "vorla-exercise", "version": 2})") << "新しい形式";
        QTest::newRow("version as text")
            << QByteArray(R"({"format": "vorla-exercise", "version": "1"})") << "version";
        QTest::newRow("inputs not an object") << inputs("[]") << "inputs";
        QTest::newRow("title block not an object")
            << inputs(R"({}, "titleBlock": "橋")") << "titleBlock";
        QTest::newRow("title block date not a text")
            << inputs(R"({}, "titleBlock": {"project": "橋", "date": 20270101})")
            << "titleBlock.date";
        QTest::newRow("NaN") << inputs(R"({"gammaCb": NaN})") << "inputs.gammaCb";
        QTest::newRow("Infinity") << inputs(R"({"gammaCb": Infinity})") << "inputs.gammaCb";
        // The largest double is about 1.8e308, so this number has no finite value and must be
        // refused instead of becoming infinity.
        QTest::newRow("too large") << inputs(R"({"gammaCb": 1e400})") << "inputs.gammaCb";
        QTest::newRow("t out of range") << inputs(R"({"designLife": 101})") << "inputs.designLife";
        QTest::newRow("t not whole") << inputs(R"({"designLife": 50.5})") << "inputs.designLife";
        // This is 2 to the power 32; cut down to 32 bits it would turn into 0, so the range has to
        // be checked before narrowing.
        QTest::newRow("int beyond 32 bits") << inputs(R"({"cover": 4294967296})") << "inputs.cover";
        QTest::newRow("γc out of range") << inputs(R"({"gammaC": 1.31})") << "inputs.gammaC";
        QTest::newRow("γi not a factor") << inputs(R"({"gammaI": 1.05})") << "inputs.gammaI";
        QTest::newRow("choice beyond the group")
            << inputs(R"({"coastZoneChoice": 6})") << "inputs.coastZoneChoice";
        QTest::newRow("choice below -1") << inputs(R"({"method": -2})") << "inputs.method";
        QTest::newRow("check box 2") << inputs(R"({"selChloride": 2})") << "inputs.selChloride";
        QTest::newRow("result not a number") << head + R"({}, "results": {"alphaD": "1.74"}})"
                                             << "results.alphaD";
        // A value of the wrong type, for every input field.
        for (const RecordField& f : kRecordFields) {
            // Results follow another rule: null is a valid value there, as the round trip of
            // alphaP shows.
            if (f.role != RecordFieldRole::Input) {
                continue;
            }
            const QByteArray name(f.name.data(), static_cast<qsizetype>(f.name.size()));
            // No conversion is allowed: the text "1" is refused for a number field, and true does
            // not count as 1. For cover the first row reads {"cover": "1"} and must name
            // inputs.cover.
            for (const char* wrong : {"\"1\"", "true", "null", "[1]", "{}"}) {
                QTest::addRow("%s = %s", name.constData(), wrong)
                    << inputs(("{\"" + name + "\": " + wrong + "}").constData())
                    << QString::fromLatin1("inputs." + name);
            }
        }
    }

    void badFiles() {
        QFETCH(QByteArray, text);
        QFETCH(QString, named);
        const ExerciseReading read = readExerciseText(text, QStringLiteral("bad.vorla.json"));
        QVERIFY(!read.data);
        QVERIFY2(read.error.contains(QStringLiteral("bad.vorla.json")), qPrintable(read.error));
        QVERIFY2(read.error.contains(named), qPrintable(read.error));
        QCOMPARE(read.error.count(QLatin1Char('\n')), 1); // one message: the file, then why
    }

    void truncatedAtEveryByte() {
        const QByteArray text = validText();
        // Runs from the empty prefix to the one that lacks the closing brace. The prefix of size()
        // - 1 bytes is left out because it lacks only the newline and is still complete JSON.
        for (qsizetype n = 0; n < text.size() - 1; ++n) { // the last byte is the final newline
            const ExerciseReading read = readExerciseText(text.left(n), QStringLiteral("t"));
            QVERIFY2(!read.data,
                     qPrintable(QStringLiteral("a prefix of %1 bytes was read").arg(n)));
        }
        // The control: without it, a reader that refuses everything would pass the loop.
        QVERIFY(readExerciseText(text, QStringLiteral("t")).data);
    }

    // The kind selects what filesThatAreNotRead puts at the path, and the reason is part of the
    // expected message. "missing" has no branch there, so nothing is created for it.
    void filesThatAreNotRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("directory") << "directory"
                                   << "フォルダー";
        QTest::newRow("FIFO") << "fifo"
                              << "通常のファイルではありません";
        QTest::newRow("unreadable") << "unreadable"
                                    << "アクセスが拒否されました";
        QTest::newRow("missing") << "missing"
                                 << "見つかりません";
        QTest::newRow("2 MB") << "large"
                              << "1 MiB";
    }

    void filesThatAreNotRead() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.vorla.json"));
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading normally waits for a writer, so a reader that simply
            // opened the path would hang the test here.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0); // nobody writes: must not block
        } else if (kind == QLatin1String("unreadable")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(validText());
            f.close();
            QCOMPARE(::chmod(native.constData(), 0), 0);
        } else if (kind == QLatin1String("large")) {
            // Valid text padded with blanks: it is refused for its size, not for its content.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(validText());
            f.write(QByteArray(2 * 1024 * 1024, ' '));
        }
        // As a user other than root, where the test runs as root, so that modes count.
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        // Filled only for the unreadable file, and after the setup, which needs the rights of the
        // starting user. Declared after dir, it is destroyed first, so the folder is removed when
        // the switch of user is over.
        std::optional<testing::AsOrdinaryUser> user;
        if (kind == QLatin1String("unreadable")) {
            user.emplace();
        }
        const ExerciseReading read = readExerciseFile(path);
        QVERIFY(!read.data);
        QVERIFY2(read.error.contains(reason), qPrintable(read.error));
        QVERIFY(read.error.contains(QDir::toNativeSeparators(path)));
    }

    void saveKeepsThePreviousFileWhenItCannotWrite() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.vorla.json"));
        QString error;
        // The first save has to succeed, or there would be no previous file to keep.
        QVERIFY(saveExerciseFile(path, validText(), &error));
        QCOMPARE(readExerciseFile(path).data->record.cover, 30);
        // A read-only folder: the temporary file cannot be made, the old file stays whole.
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
        {
            // The inner block ends the switch of user before the folder's mode is set back, which
            // takes its owner's rights.
            testing::AsOrdinaryUser user;
            // "{}" holds no cover of 30, so if it did replace the old file the reading below would
            // fail.
            QVERIFY(!saveExerciseFile(path, "{}", &error));
        }
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        QVERIFY(error.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(readExerciseFile(path).data->record.cover, 30);
        // A full disk, where there is one to try.
        if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
            // On Linux every write to this device fails with "no space left"; systems without it
            // skip the check.
            QVERIFY(!saveExerciseFile(QStringLiteral("/dev/full"), validText(), &error));
        }
    }
};

} // namespace

// Supplies main() and runs the slots. The .moc file is included after the class because a Q_OBJECT
// class defined in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(ExerciseFileTest)
#include "exercise_file_test.moc"

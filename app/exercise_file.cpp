// Exercise files: the writer lays the fields out in the order of the record; the reader lets
// Qt's parser check the JSON and its UTF-8, then walks the text once more for what the parser
// does not tell (a key given twice, the exact spelling of each number, the key at which a
// damaged text breaks), and checks every field before any of them is applied.
#include "app/exercise_file.h"

#include "app/exercise_random.h"
#include "app/file_errors.h"
#include "app/version.h"
#include "numbers/number_text.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <fcntl.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vorla::app {

namespace {

// ---------------------------------------------------------------------------------------------
// The second walk over a text that Qt's parser accepted up to `end`.

// The keys from the root object to a value, {"inputs", "cover"}; shown joined by dots.
using KeyPath = std::vector<std::string>;

// Joins the keys with dots, so {"inputs", "cover"} becomes "inputs.cover". The dot is left out
// while nothing has been written yet.
std::string shownPath(const KeyPath& path) {
    std::string shown;
    for (const std::string& key : path) {
        shown += shown.empty() ? key : "." + key;
    }
    return shown;
}

struct TextWalk {
    std::map<KeyPath, std::string> numbers; // {"inputs", "cover"} -> "30", as spelled
    KeyPath duplicate;                      // the first key given twice
    KeyPath lastKey;                        // the last key seen before `end`
    qsizetype nulKey = -1;                  // the offset of the first key with a NUL in it
};

// A key and the keys around it, shared by every value below it: the walk keeps one node per
// key, so that its cost does not grow with the depth at which the keys stand.
struct KeyNode {
    std::shared_ptr<const KeyNode> parent;
    std::string key;
};

KeyPath pathOf(const KeyNode* node) {
    KeyPath path;
    for (; node != nullptr; node = node->parent.get()) {
        path.push_back(node->key);
    }
    return {path.rbegin(), path.rend()};
}

// Appends the code point as UTF-8.
void appendUtf8(std::string& out, char32_t c) {
    // The lead byte holds the top bits and each following byte six more. U+3042 takes the
    // three-byte branch: c >> 12 is 3, giving E3, then 81 and 82.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Gives -1 for a character that is not a hex digit; readString turns that into 0 with std::max, so
// a damaged escape cannot produce a negative digit.
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads the string that starts at text[i] == '"' and leaves i after its closing quote; escapes
// are decoded, so "\u0061" and "a" are the same key.
std::string readString(const char* text, qsizetype& i, qsizetype end) {
    // Every read below is bounded by `end`, because for a text that failed to parse the walk stops
    // at the error, which may lie inside a string or an escape.
    std::string out;
    ++i;
    while (i < end && text[i] != '"') {
        if (text[i] != '\\') {
            out += text[i++];
            continue;
        }
        // A backslash can be the last byte before `end`; there is then no escape letter to read.
        if (++i >= end) {
            break;
        }
        const char e = text[i++];
        switch (e) {
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            char32_t c = 0;
            for (int k = 0; k < 4 && i < end; ++k) {
                c = c * 16 + static_cast<char32_t>(std::max(0, hexValue(text[i++])));
            }
            // A high surrogate followed by its low half is one code point.
            if (c >= 0xD800 && c < 0xDC00 && i + 6 <= end && text[i] == '\\' &&
                text[i + 1] == 'u') {
                // The low half is read by offset without moving i, since it is not yet known
                // whether the second escape belongs to the first. The i + 6 <= end test above
                // covers all these reads.
                char32_t low = 0;
                for (int k = 0; k < 4; ++k) {
                    low = low * 16 + static_cast<char32_t>(std::max(0, hexValue(text[i + 2 + k])));
                }
                if (low >= 0xDC00 && low < 0xE000) {
                    // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600. Only a matching pair skips the six characters of the second escape;
                    // otherwise the loop reads that escape by itself.
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
            }
            appendUtf8(out, c);
            break;
        }
        default: // \" \\ \/
            out += e;
            break;
        }
    }
    // When the string was cut off at `end`, this leaves i one past it. The loop in walkText tests
    // i < end and so stops there, and what was read so far is still returned.
    ++i; // the closing quote
    return out;
}

TextWalk walkText(const QByteArray& bytes, qsizetype end) {
    struct Frame {
        bool object = false;
        bool expectKey = false;
        std::shared_ptr<const KeyNode> above; // the key of the value this frame is
        std::shared_ptr<const KeyNode> key;   // an object's current key
        std::set<std::string> keys;
        int objects = 0;      // objects from the root to this frame, itself included
        bool inArray = false; // some frame from the root to this one is an array
    };
    TextWalk walk;
    std::vector<Frame> frames;
    std::shared_ptr<const KeyNode> lastKey, duplicate;
    const char* text = bytes.constData();
    end = std::min(end, bytes.size());
    qsizetype i = 0;
    while (i < end) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            Frame f{c == '{', c == '{', {}, {}, {}, c == '{' ? 1 : 0, c == '['};
            if (!frames.empty()) {
                const Frame& top = frames.back();
                f.above = top.object ? top.key : top.above;
                f.objects += top.objects;
                f.inArray = f.inArray || top.inArray;
            }
            frames.push_back(std::move(f));
            ++i;
        } else if (c == '}' || c == ']') {
            if (!frames.empty()) {
                frames.pop_back();
            }
            ++i;
        } else if (c == ',') {
            if (!frames.empty() && frames.back().object) {
                frames.back().expectKey = true;
            }
            ++i;
        } else if (c == ':') {
            if (!frames.empty()) {
                frames.back().expectKey = false;
            }
            ++i;
        } else if (c == '"') {
            const qsizetype at = i;
            std::string s = readString(text, i, end);
            if (!frames.empty() && frames.back().object && frames.back().expectKey) {
                Frame& f = frames.back();
                if (walk.nulKey < 0 && s.find('\0') != std::string::npos) {
                    walk.nulKey = at;
                }
                f.key = std::make_shared<const KeyNode>(KeyNode{f.above, s});
                lastKey = f.key;
                if (!f.keys.insert(std::move(s)).second && !duplicate) {
                    duplicate = f.key;
                }
            }
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const qsizetype start = i;
            while (i < end &&
                   (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '-' ||
                    text[i] == '+' || text[i] == '.' || text[i] == 'e' || text[i] == 'E')) {
                ++i;
            }
            // Only the numbers of the sections are looked up: those at most three keys deep
            // (inputs.cover, random.cover.mean).
            if (!frames.empty() && !frames.back().inArray && frames.back().objects <= 3) {
                walk.numbers[pathOf(frames.back().key.get())] =
                    std::string(text + start, static_cast<size_t>(i - start));
            }
        } else {
            ++i; // blanks and the letters of true, false and null
        }
    }
    walk.lastKey = pathOf(lastKey.get());
    walk.duplicate = pathOf(duplicate.get());
    // Qt's parser stops at a nesting of 1024, so a chain of keys, freed one node after the
    // other, is never deeper than that.
    return walk;
}

// ---------------------------------------------------------------------------------------------
// Messages

QString openFailure(const QString& fileName, const QString& reason) {
    return QCoreApplication::translate("ExerciseFile", "演習データ %1 を開けませんでした。\n%2")
        .arg(fileName, reason);
}

QString fieldFailure(const QString& fileName, const QString& field, const QString& reason) {
    return openFailure(
        fileName, QCoreApplication::translate("ExerciseFile", "項目 %1: %2").arg(field, reason));
}

QString rangeText(const RecordField& f) {
    const QString kind = f.kind == RecordFieldKind::Double
                             ? QCoreApplication::translate("ExerciseFile", "数値")
                             : QCoreApplication::translate("ExerciseFile", "整数");
    return QCoreApplication::translate("ExerciseFile", "%1 から %2 までの%3ではありません。")
        .arg(qs(formatGeneral(f.min)), qs(formatGeneral(f.max)), kind);
}

// ---------------------------------------------------------------------------------------------
// Values

// The number as spelled in the file, read exactly; falls back to Qt's value when the walk
// could not see it (it always can for a text that Qt accepted).
double numberOf(const TextWalk& walk, const KeyPath& path, const QJsonValue& value) {
    // The path must be spelled as walkText recorded it, with decoded UTF-8 keys from the root
    // object down.
    const auto it = walk.numbers.find(path);
    if (it != walk.numbers.end()) {
        if (const std::optional<double> exact = readNumber(it->second)) {
            return *exact;
        }
    }
    return value.toDouble();
}

// The title block's key, its fields in their order; nothing for an empty block.
template <class Quote> QByteArray titleBlockText(const TitleBlock& block, const Quote& str) {
    if (block.isEmpty()) {
        return {};
    }
    QByteArray fields;
    for (std::size_t i = 0; i < kTitleBlockFields.size(); ++i) {
        if (block.values[i].isEmpty()) {
            continue;
        }
        fields += fields.isEmpty() ? "\n" : ",\n";
        fields += "    " + str(qs(kTitleBlockFields[i].key)) + ": " + str(block.values[i]);
    }
    return "  \"" + QByteArray(kTitleBlockKey) + "\": {" + fields + "\n  },\n";
}

} // namespace

std::optional<QString> setFieldValue(const RecordField& field, double value,
                                     VerificationRecord& record) {
    if (!std::isfinite(value)) {
        return QCoreApplication::translate("ExerciseFile", "有限の数値ではありません。");
    }
    if (field.kind != RecordFieldKind::Double && value != std::trunc(value)) {
        return QCoreApplication::translate("ExerciseFile", "整数ではありません。");
    }
    // The record's own initial value stands for "not yet entered" (t is 0 until the common
    // items form is first left) and is taken as well.
    static const VerificationRecord initial;
    const bool initialValue = value == valueOf(field, initial);
    if (!initialValue && field.kind == RecordFieldKind::Choice) {
        if (!field.acceptsChoice(static_cast<int>(std::clamp(value, -2.0, 1e6)))) {
            return QCoreApplication::translate("ExerciseFile",
                                               "-1 から %1 までの選択ではありません。")
                .arg(field.choiceCount - 1);
        }
    } else if (!initialValue && !field.accepts(value)) {
        if (!field.onlyValues.empty()) {
            QStringList values;
            for (double v : field.onlyValues) {
                values << qs(formatGeneral(v));
            }
            return QCoreApplication::translate("ExerciseFile", "%1 のいずれでもありません。")
                .arg(values.join(QCoreApplication::translate("ExerciseFile", "、")));
        }
        return rangeText(field);
    }
    setValue(field, record, value);
    return std::nullopt;
}

QByteArray exerciseText(const VerificationRecord& record, const QDateTime& written,
                        const std::vector<reliability::RandomInput>& random,
                        const TitleBlock& titleBlock) {
    auto str = [](const QString& s) {
        // Through Qt's writer, so that any character is escaped as JSON wants it.
        QByteArray quoted = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
        return quoted.mid(1, quoted.size() - 2);
    };
    auto section = [&record](RecordFieldRole role) {
        QByteArray out;
        for (const RecordField& f : kRecordFields) {
            if (f.role != role) {
                continue;
            }
            out += out.isEmpty() ? "\n" : ",\n";
            out += "    \"" + QByteArray(f.name.data(), static_cast<qsizetype>(f.name.size())) +
                   "\": ";
            if (f.kind == RecordFieldKind::Double) {
                const double v = record.*f.number;
                out += std::isfinite(v) ? QByteArray::fromStdString(roundTripText(v))
                                        : QByteArray("null");
            } else {
                out += QByteArray::number(f.wholeIn(record));
            }
        }
        return out + "\n  }";
    };
    QByteArray out = "{\n";
    out += "  \"format\": \"" + QByteArray(kExerciseFormat) + "\",\n";
    out += "  \"version\": " + QByteArray::number(kExerciseVersion) + ",\n";
    out += "  \"program\": " + str(QStringLiteral("Vorla ") + versionText()) + ",\n";
    out += "  \"written\": " + str(written.toUTC().toString(Qt::ISODate)) + ",\n";
    out += titleBlockText(titleBlock, str);
    out += "  \"inputs\": {" + section(RecordFieldRole::Input) + ",\n";
    out += "  \"results\": {" + section(RecordFieldRole::Result);
    const QByteArray randomSection = randomSectionText(random);
    out += randomSection.isEmpty() ? "\n" : ",\n" + randomSection + "\n";
    out += "}\n";
    return out;
}

ExerciseReading readExerciseText(const QByteArray& text, const QString& fileName) {
    ExerciseReading reading;
    auto fail = [&reading](QString message) {
        reading.error = std::move(message);
        return reading;
    };
    if (text.size() > kMaxExerciseFileSize) {
        return fail(openFailure(
            fileName, QCoreApplication::translate("ExerciseFile", "1 MiB を超えるファイルです。")));
    }
    if (text.trimmed().isEmpty()) {
        return fail(openFailure(fileName,
                                QCoreApplication::translate("ExerciseFile", "空のファイルです。")));
    }
    if (text.startsWith("\xEF\xBB\xBF")) {
        return fail(
            openFailure(fileName, QCoreApplication::translate(
                                      "ExerciseFile", "先頭にバイト順マーク (BOM) があります。")));
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const TextWalk walk = walkText(text, parseError.offset);
        const QString where = QCoreApplication::translate(
                                  "ExerciseFile", "%1 バイト目で JSON として読めません (%2)。")
                                  .arg(parseError.offset + 1)
                                  .arg(parseError.errorString());
        return walk.lastKey.empty()
                   ? fail(openFailure(fileName, where))
                   : fail(fieldFailure(fileName, qs(shownPath(walk.lastKey)), where));
    }
    const TextWalk walk = walkText(text, text.size());
    if (walk.nulKey >= 0) {
        return fail(openFailure(
            fileName, QCoreApplication::translate(
                          "ExerciseFile", "%1 バイト目のキーに NUL 文字 (\\u0000) があります。")
                          .arg(walk.nulKey + 1)));
    }
    if (!walk.duplicate.empty()) {
        return fail(fieldFailure(fileName, qs(shownPath(walk.duplicate)),
                                 QCoreApplication::translate("ExerciseFile", "二度あります。")));
    }
    if (!doc.isObject()) {
        return fail(openFailure(
            fileName,
            QCoreApplication::translate("ExerciseFile", "JSON のオブジェクトではありません。")));
    }
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kExerciseFormat)) {
        return fail(
            fieldFailure(fileName, QStringLiteral("format"),
                         QCoreApplication::translate("ExerciseFile", "\"%1\" ではありません。")
                             .arg(kExerciseFormat)));
    }
    const QJsonValue version = root.value(QStringLiteral("version"));
    const double v = version.isDouble() ? numberOf(walk, {"version"}, version) : 0.0;
    if (!version.isDouble() || v != std::trunc(v) || v < 1) {
        return fail(fieldFailure(
            fileName, QStringLiteral("version"),
            QCoreApplication::translate("ExerciseFile", "1 以上の整数ではありません。")));
    }
    if (v > kExerciseVersion) {
        return fail(fieldFailure(
            fileName, QStringLiteral("version"),
            QCoreApplication::translate(
                "ExerciseFile", "版 %1 はこのプログラムより新しい形式です (読めるのは版 %2 まで)。")
                .arg(qs(formatGeneral(v)))
                .arg(kExerciseVersion)));
    }

    ExerciseData data;
    for (const char* key : {"program", "written"}) {
        const QJsonValue value = root.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isString()) {
            return fail(fieldFailure(
                fileName, QLatin1String(key),
                QCoreApplication::translate("ExerciseFile", "文字列ではありません。")));
        }
    }
    data.program = root.value(QStringLiteral("program")).toString();
    data.written = root.value(QStringLiteral("written")).toString();

    const QStringList known{QStringLiteral("format"),  QStringLiteral("version"),
                            QStringLiteral("program"), QStringLiteral("written"),
                            QStringLiteral("inputs"),  QStringLiteral("results"),
                            QStringLiteral("random"),  QLatin1String(kTitleBlockKey)};
    for (const QString& key : root.keys()) {
        if (!known.contains(key)) {
            data.unknownKeys << key;
        }
    }
    TitleBlockReading title =
        readTitleBlock(root.value(QLatin1String(kTitleBlockKey)), data.unknownKeys);
    if (title.badKey) {
        return fail(fieldFailure(fileName, *title.badKey, title.reason));
    }
    data.titleBlock = std::move(title.block);
    for (const RecordFieldRole role : {RecordFieldRole::Input, RecordFieldRole::Result}) {
        const bool inputs = role == RecordFieldRole::Input;
        const QString sectionName = inputs ? QStringLiteral("inputs") : QStringLiteral("results");
        const QJsonValue section = root.value(sectionName);
        if (section.isUndefined()) {
            continue;
        }
        if (!section.isObject()) {
            return fail(fieldFailure(fileName, sectionName,
                                     QCoreApplication::translate(
                                         "ExerciseFile", "JSON のオブジェクトではありません。")));
        }
        const QJsonObject fields = section.toObject();
        for (const QString& key : fields.keys()) {
            const RecordField* f = findRecordField(key.toStdString());
            if (f == nullptr || f->role != role) {
                data.unknownKeys << sectionName + QLatin1Char('.') + key;
            }
        }
        for (size_t row = 0; row < kRecordFields.size(); ++row) {
            const RecordField& f = kRecordFields[row];
            const QString name = qs(f.name);
            if (f.role != role || !fields.contains(name)) {
                continue;
            }
            const QJsonValue value = fields.value(name);
            const QString path = sectionName + QLatin1Char('.') + name;
            if (!inputs && value.isNull() && f.kind == RecordFieldKind::Double) {
                data.record.*f.number = std::nan(""); // a result that was not a finite number
                data.results.set(row);
                continue;
            }
            if (!value.isDouble()) {
                return fail(fieldFailure(
                    fileName, path,
                    QCoreApplication::translate("ExerciseFile", "数値ではありません。")));
            }
            const double number =
                numberOf(walk, {sectionName.toStdString(), std::string(f.name)}, value);
            if (const std::optional<QString> refused = setFieldValue(f, number, data.record)) {
                return fail(fieldFailure(fileName, path, *refused));
            }
            (inputs ? data.given : data.results).set(row);
        }
    }
    // Last: an input without a mean takes the file's value of its field.
    RandomSectionReading random =
        readRandomSection(root.value(QStringLiteral("random")), data.record,
                          [&walk](const std::vector<std::string>& path, const QJsonValue& value) {
                              return numberOf(walk, path, value);
                          });
    if (random.error) {
        return fail(openFailure(
            fileName, QCoreApplication::translate("ExerciseFile", "項目 %1").arg(*random.error)));
    }
    data.unknownKeys << random.unknownKeys;
    data.random = std::move(random.inputs);
    reading.data = std::move(data);
    return reading;
}

ExerciseReading readExerciseFile(const QString& path) {
    const QString fileName = QDir::toNativeSeparators(path);
    ExerciseReading reading;
    // Non-blocking, so that a named pipe or a device never stalls the program; the size is
    // known before anything is read.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        reading.error = openFailure(fileName, fileErrorReason(errno));
        return reading;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool directory = S_ISDIR(st.st_mode);
        ::close(fd);
        reading.error = openFailure(
            fileName, directory ? fileErrorReason(EISDIR)
                                : QCoreApplication::translate("ExerciseFile",
                                                              "通常のファイルではありません。"));
        return reading;
    }
    if (st.st_size > kMaxExerciseFileSize) {
        ::close(fd);
        reading.error = openFailure(
            fileName, QCoreApplication::translate("ExerciseFile", "1 MiB を超えるファイルです。"));
        return reading;
    }
    QByteArray text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            reading.error = openFailure(fileName, fileErrorReason(e));
            return reading;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer, n);
        if (text.size() > kMaxExerciseFileSize) { // the file grew while it was read
            ::close(fd);
            reading.error =
                openFailure(fileName, QCoreApplication::translate("ExerciseFile",
                                                                  "1 MiB を超えるファイルです。"));
            return reading;
        }
    }
    ::close(fd);
    return readExerciseText(text, fileName);
}

bool saveExerciseFile(const QString& path, const QByteArray& text, QString* error) {
    return writeWholeFile(path, text, error);
}

QString unknownKeysNotice(const QStringList& keys, const QString& fileName) {
    if (keys.isEmpty()) {
        return {};
    }
    // A long list is cut, so that the message stays on the screen.
    constexpr qsizetype kShown = 20;
    QString list = keys.mid(0, kShown).join(QStringLiteral(", "));
    if (keys.size() > kShown) {
        list +=
            QCoreApplication::translate("ExerciseFile", " ほか %1 項目").arg(keys.size() - kShown);
    }
    return QCoreApplication::translate(
               "ExerciseFile", "演習データ %1 の次の項目は知らない項目なので無視しました:\n%2")
        .arg(fileName, list);
}

} // namespace vorla::app

// The evaluator's output of the points: CSV rows or JSON objects, and the CSV header.
#include "app/evaluate_rows.h"

#include "app/command_line.h"
#include "app/evaluate_fields.h"
#include "app/exercise_file.h"
#include "numbers/number_text.h"
#include "procedure/box_table.h"
#include "record/field_texts.h"
#include "ui/qt_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace vorla::app {

namespace {

QByteArray utf8(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The bytes that make a CSV field quoted: a comma, a quote and the line breaks.
constexpr std::array<bool, 256> kQuotedBytes = [] {
    std::array<bool, 256> quoted{};
    for (unsigned char c : {',', '"', '\r', '\n'}) {
        quoted[c] = true;
    }
    return quoted;
}();

// Appends one field of a CSV row, quoted when it holds a comma, a quote or a line break.
void appendCsvCell(std::string& out, std::string_view text) {
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        return kQuotedBytes[static_cast<unsigned char>(c)];
    });
    if (plain) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

std::string csvCell(std::string_view text) {
    std::string cell;
    appendCsvCell(cell, text);
    return cell;
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// A box's cell: the box's text in display precision; in full precision the shortest text of
// the field's double that reads back to it. Texts that are not numbers (verdicts, "cannot",
// "error") stay as they are.
struct Cell {
    enum Kind { Empty, Number, NotFinite, Text };
    Kind kind = Empty;
    std::string_view text; // into the box's text or `full`
    std::string full;      // the text of full precision

    std::string_view shown() const { return full.empty() ? text : std::string_view(full); }
};

Cell cellOf(const Evaluation& e, const EvaluatedPoint& p, size_t box) {
    const std::optional<std::string>& written = p.run.boxes[box];
    if (!written) {
        return {};
    }
    const BoxBinding& b = kResultBoxes[box].binding;
    const bool notFinite = *written == kNotFiniteText;
    // A number box holds a number text unless a step wrote a word into it ("cannot").
    const auto isNumberStart = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == ' ';
    };
    if (b.text != nullptr ||
        (!notFinite && (written->empty() || !isNumberStart(written->front())))) {
        return {Cell::Text, *written, {}};
    }
    if (e.full) {
        Cell c;
        const double v = b.integer != nullptr ? p.record.*b.integer : p.record.*b.number;
        c.kind = std::isfinite(v) ? Cell::Number : Cell::NotFinite;
        c.full = b.integer != nullptr ? formatInt(p.record.*b.integer) : roundTripText(v);
        return c;
    }
    if (notFinite) {
        return {Cell::NotFinite, *written, {}};
    }
    // A width in the box's format pads with blanks, which a JSON number cannot hold.
    std::string_view text = *written;
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return {Cell::Number, text, {}};
}

std::string messageOf(const RunMessage& m) {
    return m.caption + ": " + m.text;
}

// The point's values as "cover=30, designLife=50", for the messages of a sweep.
std::string pointLabel(const Evaluation& e, const EvaluatedPoint& p) {
    std::string label;
    for (size_t k = 0; k < e.sweeps.size(); ++k) {
        label += (k ? ", " : "") + std::string(e.sweeps[k].field->name) + "=" +
                 roundTripText(p.values[k]);
    }
    return label;
}

} // namespace

void formatPoint(const Evaluation& e, const EvaluatedPoint& p, bool first, std::string& out,
                 std::string& err) {
    const std::string label = p.run.messages.empty() ? std::string() : pointLabel(e, p);
    for (const RunMessage& m : p.run.messages) {
        err += "vorla: ";
        err += label.empty() ? "" : label + ": ";
        err += messageOf(m) + "\n";
    }
    const std::string message = p.run.failure ? messageOf(*p.run.failure) : std::string();
    if (!e.json) {
        for (size_t k = 0; k < p.values.size(); ++k) {
            out += roundTripText(p.values[k]);
            out += ',';
        }
        for (size_t box : e.columns) {
            const std::optional<std::string>& written = p.run.boxes[box];
            if (written && e.full) {
                appendCsvCell(out, cellOf(e, p, box).shown());
            } else if (written) {
                appendCsvCell(out, *written); // the box's text as it is
            }
            out += ',';
        }
        appendCsvCell(out, message);
        out += "\r\n";
        return;
    }
    out += first ? "    {\"fields\": {" : ",\n    {\"fields\": {";
    for (size_t k = 0; k < e.sweeps.size(); ++k) {
        out += k ? ", " : "";
        appendJsonString(out, e.sweeps[k].field->name);
        out += ": " + roundTripText(p.values[k]);
    }
    out += "}, \"results\": {";
    bool firstBox = true;
    for (size_t box : e.columns) {
        out += firstBox ? "" : ", ";
        firstBox = false;
        appendJsonString(out, boxFieldName(kResultBoxes[box]));
        out += ": ";
        const Cell c = cellOf(e, p, box);
        switch (c.kind) {
        case Cell::Empty:
        case Cell::NotFinite:
            out += "null";
            break;
        case Cell::Number:
            out += c.shown();
            break;
        case Cell::Text:
            appendJsonString(out, c.shown());
            break;
        }
    }
    out += "}, \"message\": ";
    if (p.run.failure) {
        appendJsonString(out, message);
    } else {
        out += "null";
    }
    out += "}";
}

std::string csvHeader(const Evaluation& e, const QString& header) {
    if (header == QLatin1String("none")) {
        return {};
    }
    std::vector<std::string_view> names;
    for (const Sweep& s : e.sweeps) {
        names.push_back(s.field->name);
    }
    for (size_t box : e.columns) {
        names.push_back(boxFieldName(kResultBoxes[box]));
    }
    std::string text;
    const auto line = [&text, &names](auto cellOfName, std::string_view last) {
        for (std::string_view n : names) {
            text += csvCell(cellOfName(n)) + ",";
        }
        text += csvCell(last) + "\r\n";
    };
    line([](std::string_view n) { return std::string(n); }, "message");
    if (header == QLatin1String("units") || header == QLatin1String("labels")) {
        line([](std::string_view n) { return std::string(fieldUnit(n)); }, "");
    }
    if (header == QLatin1String("labels")) {
        line([](std::string_view n) { return fieldLabel(n); },
             QCoreApplication::translate("Evaluate", "メッセージ").toStdString());
    }
    return text;
}

QByteArray csvField(const QByteArray& text) {
    const std::string cell = csvCell(std::string_view(text.constData(), size_t(text.size())));
    return utf8(cell);
}

} // namespace vorla::app

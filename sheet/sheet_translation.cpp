// The calculation sheet's texts through the screen's catalogue.
#include "sheet/sheet_translation.h"

#include "record/translatable.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace vorla {

namespace {

// The pieces that texts with values are built of: the words around the formulas and the items,
// the units with years, and the full-width signs that English writes otherwise.
constexpr std::array kPieces{
    VORLA_TEXT("SheetWords", "未照査"),
    VORLA_TEXT("SheetWords", "NG："),
    VORLA_TEXT("SheetWords", "（計算値 "),
    VORLA_TEXT("SheetWords", "；予測耐用年数 "),
    VORLA_TEXT("SheetWords", "が支配的"),
    VORLA_TEXT("SheetWords", "の照査"),
    VORLA_TEXT("SheetWords", "とおき"),
    VORLA_TEXT("SheetWords", "より"),
    VORLA_TEXT("SheetWords", "なら解がある"),
    VORLA_TEXT("SheetWords", "解がない"),
    VORLA_TEXT("SheetWords", " の行を適用"),
    VORLA_TEXT("SheetWords", " の表"),
    VORLA_TEXT("SheetWords", "飛沫帯・汀線付近"),
    VORLA_TEXT("SheetWords", "飛沫帯"),
    VORLA_TEXT("SheetWords", "汀線付近"),
    VORLA_TEXT("SheetWords", "それ以外"),
    VORLA_TEXT("SheetWords", "表の欄"),
    VORLA_TEXT("SheetWords", "回帰式の係数の初期値"),
    VORLA_TEXT("SheetWords", " の 95 % 信頼区間"),
    VORLA_TEXT("SheetWords", "信頼区間"),
    VORLA_TEXT("SheetWords", "目標を満たさない"),
    VORLA_TEXT("SheetWords", "目標を満たす"),
    VORLA_TEXT("SheetWords", "の標本が腐食発生に達する時間"),
    VORLA_TEXT("SheetWords", "鋼材腐食発生確率"),
    VORLA_TEXT("SheetWords", "信頼性指標"),
    VORLA_TEXT("SheetWords", "中性化"),
    VORLA_TEXT("SheetWords", "塩化物イオン"),
    VORLA_TEXT("SheetWords", "凍結融解"),
    VORLA_TEXT("SheetWords", "水密性"),
    VORLA_TEXT("SheetWords", "強度"),
    VORLA_TEXT("SheetWords", "/√年"),
    VORLA_TEXT("SheetWords", "/年"),
    VORLA_TEXT("SheetWords", " 年"),
    VORLA_TEXT("SheetWords", "年"),
    VORLA_TEXT("SheetWords", "「"),
    VORLA_TEXT("SheetWords", "」"),
    VORLA_TEXT("SheetWords", "（"),
    VORLA_TEXT("SheetWords", "）"),
    VORLA_TEXT("SheetWords", "："),
    VORLA_TEXT("SheetWords", "；"),
    VORLA_TEXT("SheetWords", "、"),
    VORLA_TEXT("SheetWords", "／"),
    VORLA_TEXT("SheetWords", "＜"),
    VORLA_TEXT("SheetWords", "〜"),
    VORLA_TEXT("SheetWords", "．"),
    VORLA_TEXT("SheetWords", "　"),
};

// The pieces longest first, so that "（計算値 " goes before "（" and "/√年" before "年".
std::vector<std::string_view> piecesLongestFirst() {
    std::vector<std::string_view> pieces(kPieces.begin(), kPieces.end());
    // Sizes are in bytes, which is enough here: a piece that begins another one is always shorter,
    // so "飛沫帯・汀線付近" is tried before "飛沫帯". The order among equal sizes does not matter, as two
    // different pieces of one size cannot match at the same place.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    return pieces;
}

// What separates the places of a filled text: "表の欄: {row}／{column}", "{item}：信頼性指標".
constexpr std::array<std::string_view, 6> kSeparators{": ", "：", "／", "、", "（", "）"};

// Where the segment that starts at `from` ends: at the next separator, or at the end.
std::size_t segmentEnd(std::string_view text, std::size_t from) {
    std::size_t end = text.size();
    for (std::string_view separator : kSeparators) {
        // A separator that is not found gives npos, the largest value, so the minimum ignores it.
        // When `from` is itself on a separator the result equals `from`, an empty segment.
        end = std::min(end, text.find(separator, from));
    }
    return end;
}

// The text with each segment that is a whole marked text translated (the places of a filled
// text: an item, a table's row), and the marked pieces of the rest.
std::string byPieces(std::string_view text, const SheetTranslation& translate) {
    static const std::vector<std::string_view> pieces = piecesLongestFirst();
    std::string out;
    std::size_t i = 0;
    bool segmentStart = true;
    while (i < text.size()) {
        if (segmentStart) {
            segmentStart = false;
            // The rest of the text, else the segment up to the next separator.
            bool found = false;
            // The longer candidate comes first, so a marked text that contains a separator is
            // still found whole. In "A：B、C" the segment "A" is tried at the start, and after "："
            // first "B、C", then "B".
            for (const std::size_t end : {text.size(), segmentEnd(text, i)}) {
                const std::string_view segment = text.substr(i, end - i);
                // Skips empty segments, and also the complete text, which sheetText() has already
                // looked up before it came here.
                if (end > i && end - i < text.size()) {
                    std::string whole = translate("Sheet", segment);
                    // An unchanged answer counts as no translation. A segment whose translation
                    // equals its source therefore goes on to the pieces.
                    if (whole != segment) {
                        out += whole;
                        i = end;
                        found = true;
                        break;
                    }
                }
            }
            if (found) {
                // Back to the loop condition, because the segment may have reached the end of the
                // text.
                continue;
            }
        }
        const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](std::string_view p) {
            return text.substr(i).starts_with(p);
        });
        // Looked up even when a piece matches, since several signs, such as "：", are in both
        // lists: the piece supplies the translated sign and the separator tells that a new segment
        // follows.
        const auto separator =
            std::find_if(kSeparators.begin(), kSeparators.end(),
                         [&](std::string_view p) { return text.substr(i).starts_with(p); });
        if (piece != pieces.end()) {
            out += translate("SheetWords", *piece);
            i += piece->size();
        } else if (separator != kSeparators.end()) {
            out += *separator;
            i += separator->size();
        } else {
            // Copies a single byte. Multi-byte characters still come out whole, and no piece can
            // match inside one, because in UTF-8 a character never begins with a continuation
            // byte.
            out += text[i++];
            // Leaves segmentStart false, so the remainder of an unknown segment is not looked up
            // again from each byte.
            continue;
        }
        // Also true after a longer piece that begins with a separator, such as "（計算値 ", so what
        // follows that piece is tried as a segment.
        segmentStart = separator != kSeparators.end();
    }
    return out;
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string sheetText(const char* context, std::string_view text,
                      const SheetTranslation& translate) {
    // Numbers, symbols and plain formulas skip the catalogue. This also keeps the verdicts "OK"
    // and "NG" unchanged, so comparisons with them still hold on a translated sheet.
    if (text.empty() || isAscii(text)) {
        return std::string(text);
    }
    // The whole text goes first, as its own translation can order the words freely; the piecewise
    // one keeps the Japanese order and serves only when the catalogue has no entry.
    std::string whole = translate(context, text);
    if (whole != text) {
        return whole;
    }
    return byPieces(text, translate);
}

void translateAll(std::string& text, const SheetTranslation& translate) {
    text = translatedSheetText(text, translate);
}

} // namespace

std::string translatedSheetText(std::string_view text, const SheetTranslation& translate) {
    return translate ? sheetText("Sheet", text, translate) : std::string(text);
}

CalcSheet translatedSheet(const CalcSheet& sheet, const SheetTranslation& translate) {
    if (!translate) {
        return sheet;
    }
    // This copies the section pointers, not the sections, so at this point both sheets still share
    // them.
    CalcSheet out = sheet;
    translateAll(out.methodText, translate);
    translateAll(out.selectedItems, translate);
    translateAll(out.summaryTitle, translate);
    translateAll(out.summaryCaption, translate);
    translateAll(out.governing, translate);
    // Step names are looked up under "StepTree", as are the section titles below; under "Sheet"
    // the whole name would be sought in the wrong context.
    out.abortedAt = sheetText("StepTree", out.abortedAt, translate);
    for (SummaryRow& row : out.summary) {
        // The numeric value of the row is left alone; only what is shown as text goes through the
        // catalogue.
        for (std::string* text : {&row.item, &row.text, &row.ratio, &row.verdict}) {
            translateAll(*text, translate);
        }
    }
    for (auto& shared : out.sections) {
        // The shared section also belongs to the sheet passed in, and to the recorder if it came
        // from there, so the texts are changed in a copy.
        auto section = std::make_shared<SheetSection>(*shared);
        section->title = sheetText("StepTree", section->title, translate);
        translateAll(section->reason, translate);
        translateAll(section->caption, translate);
        for (std::string& remark : section->remarks) {
            translateAll(remark, translate);
        }
        for (SheetRow& row : section->rows) {
            for (std::string* text : {&row.symbol, &row.meaning, &row.formula, &row.substituted,
                                      &row.result, &row.unit}) {
                translateAll(*text, translate);
            }
        }
        for (SheetOutcome& o : section->outcomes) {
            for (std::string* text :
                 {&o.item, &o.lhsText, &o.rhsText, &o.verdict, &o.wcText, &o.lifeText}) {
                translateAll(*text, translate);
            }
        }
        // Redirects only the pointer in `out`; the caller's sheet keeps its Japanese section, so
        // it can be translated again into another language.
        shared = std::move(section);
    }
    return out;
}

} // namespace vorla

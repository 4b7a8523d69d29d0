// The title block of the calculation sheet: project, structure, member, designer, checker,
// date and the edition of the procedure applied. It is entered in its dialog, kept in the
// exercise file (the optional key "titleBlock") and printed on the sheet's first page; the
// designer's and the checker's names are also kept in the settings for the next exercise.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vorla::app {

struct TitleBlockField {
    std::string_view key;   // the key in the exercise file
    std::string_view label; // on the sheet and in the dialog (with its mnemonic there)
    std::string_view dialogLabel;
    bool inSettings; // a name kept for the next exercise
};

inline constexpr std::array<TitleBlockField, 7> kTitleBlockFields{{
    {"project", QT_TRANSLATE_NOOP("TitleBlock", "工事名"),
     QT_TRANSLATE_NOOP("TitleBlock", "工事名(&P)"), false},
    {"structure", QT_TRANSLATE_NOOP("TitleBlock", "構造物"),
     QT_TRANSLATE_NOOP("TitleBlock", "構造物(&S)"), false},
    {"member", QT_TRANSLATE_NOOP("TitleBlock", "部材"), QT_TRANSLATE_NOOP("TitleBlock", "部材(&M)"),
     false},
    {"designer", QT_TRANSLATE_NOOP("TitleBlock", "設計者"),
     QT_TRANSLATE_NOOP("TitleBlock", "設計者(&D)"), true},
    {"checker", QT_TRANSLATE_NOOP("TitleBlock", "照査者"),
     QT_TRANSLATE_NOOP("TitleBlock", "照査者(&C)"), true},
    {"date", QT_TRANSLATE_NOOP("TitleBlock", "日付"), QT_TRANSLATE_NOOP("TitleBlock", "日付(&T)"),
     false},
    {"edition", QT_TRANSLATE_NOOP("TitleBlock", "適用基準の版"),
     QT_TRANSLATE_NOOP("TitleBlock", "適用基準の版(&E)"), false},
}};

// The position of a field in kTitleBlockFields.
constexpr std::size_t titleBlockIndex(std::string_view key) {
    for (std::size_t i = 0; i < kTitleBlockFields.size(); ++i) {
        if (kTitleBlockFields[i].key == key) {
            return i;
        }
    }
    return kTitleBlockFields.size();
}
inline constexpr std::size_t kDesignerField = titleBlockIndex("designer");
inline constexpr std::size_t kCheckerField = titleBlockIndex("checker");
static_assert(kDesignerField < kTitleBlockFields.size() &&
              kCheckerField < kTitleBlockFields.size());

struct TitleBlock {
    std::array<QString, kTitleBlockFields.size()> values; // in the order of kTitleBlockFields

    bool isEmpty() const;
    bool operator==(const TitleBlock&) const = default;
};

// The fields' labels and values in their order, for the sheet.
QStringList titleBlockLabels();

// The key's object for the exercise file; only the fields that are not empty.
QJsonObject titleBlockJson(const TitleBlock& block);

// Reads the key's value: an object of texts by the fields' keys. Unknown keys are added to
// `unknown` as "titleBlock.key"; a value that is not a text gives its reason and key.
struct TitleBlockReading {
    TitleBlock block;
    std::optional<QString> badKey; // "titleBlock.date" when it is not a text
    QString reason;
};
TitleBlockReading readTitleBlock(const QJsonValue& value, QStringList& unknown);

inline constexpr char kTitleBlockKey[] = "titleBlock";

} // namespace vorla::app

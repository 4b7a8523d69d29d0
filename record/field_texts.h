// What a script sees of the record's fields: the ASCII name of every box's field (the record's
// own member name, a copy box has none), the unit of every field in ASCII, and the label of
// the inputs that no box shows. The labels of the other fields are their boxes' labels.
#pragma once

#include "record/record_fields.h"
#include "record/result_boxes.h"
#include "record/translatable.h"

#include <array>
#include <string_view>

namespace vorla {

// The verdict texts are fields of the record with a box but no row of kRecordFields.
struct TextField {
    std::string_view name;
    std::string VerificationRecord::*member;
};

inline constexpr std::array<TextField, 5> kVerdictFields{{
    {"verdictCarbonation", &VerificationRecord::verdictCarbonation},
    {"verdictChloride", &VerificationRecord::verdictChloride},
    {"verdictFreezeThaw", &VerificationRecord::verdictFreezeThaw},
    {"verdictPermeability", &VerificationRecord::verdictPermeability},
    {"verdictStrength", &VerificationRecord::verdictStrength},
}};

struct FieldUnit {
    std::string_view name;
    std::string_view unit; // empty: no unit
};

// clang-format off
inline constexpr std::array kFieldUnits{
    FieldUnit{"designLife", "years"}, FieldUnit{"cover", "mm"}, FieldUnit{"carbRemain", "mm"},
    FieldUnit{"yLim", "mm"}, FieldUnit{"yD", "mm"},
    FieldUnit{"seaHeight", "m"}, FieldUnit{"coastDistance", "km"},
    FieldUnit{"cLim", "kg/m3"}, FieldUnit{"c0", "kg/m3"}, FieldUnit{"cD", "kg/m3"},
    FieldUnit{"eMin", "%"}, FieldUnit{"modD", "%"}, FieldUnit{"modK", "%"}, FieldUnit{"modP", "%"},
    FieldUnit{"qMax", "m3/s"}, FieldUnit{"areaA", "m2"}, FieldUnit{"headH", "mm"},
    FieldUnit{"thicknessL", "mm"}, FieldUnit{"permP", "m/s"},
    FieldUnit{"fck", "N/mm2"}, FieldUnit{"fcp", "N/mm2"}, FieldUnit{"variationV", "%"},
    FieldUnit{"massWater", "kg/m3"}, FieldUnit{"massOpc", "kg/m3"},
    FieldUnit{"massFlyAsh", "kg/m3"}, FieldUnit{"massSlag", "kg/m3"},
};

// The inputs that no box of the result form shows, labelled as their forms label them; the
// command line shows the labels in its language (context "FieldLabel").
inline constexpr std::array kUnboxedLabels{
    FieldUnit{"method", VORLA_TEXT("FieldLabel", "照査方法 (0 入力値に基づく照査、1 最適なW/Cの計算)")},
    FieldUnit{"selCarbonation", VORLA_TEXT("FieldLabel", "中性化に関する照査")},
    FieldUnit{"selChloride", VORLA_TEXT("FieldLabel", "塩化物イオンに対する照査")},
    FieldUnit{"selFreezeThaw", VORLA_TEXT("FieldLabel", "凍結融解作用に関する照査")},
    FieldUnit{"selWatertight", VORLA_TEXT("FieldLabel", "水密性の照査")},
    FieldUnit{"gammaCChoice", VORLA_TEXT("FieldLabel", "材料係数 γc (0 手動入力、1 上面 1.3、2 上面以外 1.0、3 品質に差がない 1.0)")},
    FieldUnit{"betaEChoice", VORLA_TEXT("FieldLabel", "環境作用 βe (0 乾燥しにくい環境 1.0、1 乾燥しやすい環境 1.6)")},
    FieldUnit{"coastZoneChoice", VORLA_TEXT("FieldLabel", "海岸からの区分")},
    FieldUnit{"seaHeight", VORLA_TEXT("FieldLabel", "海面からの高さ")},
    FieldUnit{"coastDistance", VORLA_TEXT("FieldLabel", "海岸からの距離")},
    FieldUnit{"crackWithinLimit", VORLA_TEXT("FieldLabel", "ひび割れ幅が許容値以下")},
    FieldUnit{"eMinChoice", VORLA_TEXT("FieldLabel", "Emin　限界値の選択")},
    FieldUnit{"modPredictionCase", VORLA_TEXT("FieldLabel", "Ep の予測 (0 試験で求めた値、1 標準的な条件)")},
};
// clang-format on

// The unit of a field by its name, empty for a field without one.
constexpr std::string_view fieldUnit(std::string_view name) {
    for (const FieldUnit& u : kFieldUnits) {
        if (u.name == name) {
            return u.unit;
        }
    }
    return {};
}

// The name of the field behind a box; empty for a copy box.
constexpr std::string_view boxFieldName(const BoxRow& box) {
    const BoxBinding& b = box.binding;
    for (const RecordField& f : kRecordFields) {
        if ((b.number != nullptr && f.number == b.number) ||
            (b.integer != nullptr && f.integer == b.integer)) {
            return f.name;
        }
    }
    for (const TextField& t : kVerdictFields) {
        if (b.text != nullptr && t.member == b.text) {
            return t.name;
        }
    }
    return {};
}

namespace detail {

constexpr bool namesAreFields(std::span<const FieldUnit> rows) {
    for (const FieldUnit& u : rows) {
        bool found = recordFieldIndex(u.name) >= 0;
        for (const TextField& t : kVerdictFields) {
            found = found || t.name == u.name;
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

} // namespace detail

static_assert(detail::namesAreFields(kFieldUnits), "a unit names no field of the record");
static_assert(detail::namesAreFields(kUnboxedLabels), "a label names no field of the record");

} // namespace vorla

// The named fields of the verification record: one row per field that a step form fills in
// (the inputs and choices) and per value a step computes (the results), with the field's name
// in the record, its member, its kind and the values the forms accept for it. The one place
// where a field's name and range are stated: the forms' range checks, the exercise files and
// the command-line evaluator all take them from here.
#pragma once

#include "record/verification_record.h"
#include "record/whole_member.h"

#include <array>
#include <limits>
#include <span>
#include <string_view>

namespace vorla {

enum class RecordFieldKind {
    Double, // a number entry: any finite value within [min, max]
    Int,    // a whole-number entry or a check box: a 32-bit value within [min, max]
    Choice, // a group of exclusive buttons: -1 for none, else 0 to choiceCount - 1
};

enum class RecordFieldRole {
    Input,  // filled in by the user on a step form (or a step's preset)
    Result, // computed by a step; kept only as a copy of what the run gave
};

inline constexpr double kAnyDoubleMin = std::numeric_limits<double>::lowest();
inline constexpr double kAnyDoubleMax = std::numeric_limits<double>::max();
inline constexpr double kAnyIntMin = std::numeric_limits<int>::min();
inline constexpr double kAnyIntMax = std::numeric_limits<int>::max();

// γi is chosen with two buttons and stored as its value: 0.0 not yet chosen, 1.0 general,
// 1.1 important structure.
inline constexpr std::array<double, 3> kGammaIValues{0.0, 1.0, 1.1};

struct RecordField {
    std::string_view name; // exactly the member's name in VerificationRecord
    RecordFieldKind kind = RecordFieldKind::Double;
    RecordFieldRole role = RecordFieldRole::Input;
    double VerificationRecord::*number = nullptr; // Double
    int VerificationRecord::*integer = nullptr;   // Int, Choice over an int member
    double min = kAnyDoubleMin;                   // Double, Int: smallest accepted value
    double max = kAnyDoubleMax;                   // Double, Int: largest accepted value
    int choiceCount = 0;                          // Choice: buttons in the group
    std::span<const double> onlyValues{};         // Double: when not empty, the only values
    EnumMember<VerificationRecord> enumeration{}; // Choice over an enumeration member

    // The value of an Int or Choice field as its number, and the field set to a number.
    constexpr int wholeIn(const VerificationRecord& r) const {
        return integer ? r.*integer : enumeration.read(r);
    }
    void setWhole(VerificationRecord& r, int value) const {
        if (integer) {
            r.*integer = value;
        } else {
            enumeration.ref(r).set(value);
        }
    }

    // True when the forms check a range narrower than "any finite double" or "any int".
    constexpr bool bounded() const {
        return kind == RecordFieldKind::Int ? (min > kAnyIntMin || max < kAnyIntMax)
                                            : (min > kAnyDoubleMin || max < kAnyDoubleMax);
    }
    // True when the value is one the forms could have left in the field.
    constexpr bool accepts(double value) const {
        if (!(value >= min && value <= max)) { // NaN fails here
            return false;
        }
        if (onlyValues.empty()) {
            return true;
        }
        for (double v : onlyValues) {
            if (v == value) {
                return true;
            }
        }
        return false;
    }
    constexpr bool acceptsChoice(int index) const { return index >= -1 && index < choiceCount; }
};

namespace record_fields_detail {

using R = VerificationRecord;
using K = RecordFieldKind;

constexpr RecordField number(std::string_view name, double R::*m, double lo = kAnyDoubleMin,
                             double hi = kAnyDoubleMax) {
    return {name, K::Double, RecordFieldRole::Input, m, nullptr, lo, hi, 0, {}, {}};
}
constexpr RecordField whole(std::string_view name, int R::*m, double lo = kAnyIntMin,
                            double hi = kAnyIntMax) {
    return {name, K::Int, RecordFieldRole::Input, nullptr, m, lo, hi, 0, {}, {}};
}
constexpr RecordField flag(std::string_view name, int R::*m) {
    return whole(name, m, 0, 1);
}
constexpr RecordField choice(std::string_view name, int R::*m, int count) {
    return {name, K::Choice, RecordFieldRole::Input, nullptr, m, -1, count - 1.0, count, {}, {}};
}
// A group whose pressed button the record keeps as an enumeration of the same numbers.
template <auto Member> constexpr RecordField choice(std::string_view name, int count) {
    RecordField f = choice(name, nullptr, count);
    f.enumeration = enumMember<Member>();
    return f;
}
constexpr RecordField result(std::string_view name, double R::*m) {
    RecordField f = number(name, m);
    f.role = RecordFieldRole::Result;
    return f;
}
constexpr RecordField result(std::string_view name, int R::*m) {
    RecordField f = whole(name, m);
    f.role = RecordFieldRole::Result;
    return f;
}

} // namespace record_fields_detail

// In the order of the record. The ranges and group sizes are those of the forms' entries and
// button groups; a field without a range takes any finite value its entry reads.
inline constexpr auto kRecordFields = [] {
    using namespace record_fields_detail;
    std::array fields{
        // Selection
        choice<&R::method>("method", 2),
        flag("selCarbonation", &R::selCarbonation),
        flag("selChloride", &R::selChloride),
        flag("selFreezeThaw", &R::selFreezeThaw),
        flag("selWatertight", &R::selWatertight),
        // Common items
        whole("designLife", &R::designLife, 1, 100),
        whole("cover", &R::cover),
        result("carbRemain", &R::carbRemain),
        RecordField{"gammaI",
                    K::Double,
                    RecordFieldRole::Input,
                    &R::gammaI,
                    nullptr,
                    0.0,
                    1.1,
                    0,
                    kGammaIValues,
                    {}},
        number("gammaC", &R::gammaC, 1.0, 1.3),
        choice("gammaCChoice", &R::gammaCChoice, 4),
        // Carbonation
        number("gammaCb", &R::gammaCb),
        choice("betaEChoice", &R::betaEChoice, 2),
        result("betaE", &R::betaE),
        result("yLim", &R::yLim),
        result("yD", &R::yD),
        result("alphaD", &R::alphaD),
        result("alphaK", &R::alphaK),
        number("gammaPCarb", &R::gammaPCarb),
        number("coefACarb", &R::coefACarb),
        number("coefBCarb", &R::coefBCarb),
        result("alphaP", &R::alphaP),
        result("wcCarbonation", &R::wcCarbonation),
        // Chloride ingress
        choice("coastZoneChoice", &R::coastZoneChoice, 6),
        number("seaHeight", &R::seaHeight),
        number("coastDistance", &R::coastDistance, 0.0, 3.0),
        number("cLim", &R::cLim),
        number("gammaCl", &R::gammaCl),
        flag("crackWithinLimit", &R::crackWithinLimit),
        result("c0", &R::c0),
        result("cD", &R::cD),
        result("diffD", &R::diffD),
        result("diffK", &R::diffK),
        number("gammaPCl", &R::gammaPCl),
        number("coefACl", &R::coefACl),
        number("coefBCl", &R::coefBCl),
        number("coefCCl", &R::coefCCl),
        result("diffP", &R::diffP),
        result("wcChloride", &R::wcChloride),
        // Freeze-thaw
        choice("eMinChoice", &R::eMinChoice, 8),
        result("eMin", &R::eMin),
        result("modD", &R::modD),
        result("modK", &R::modK),
        choice("modPredictionCase", &R::modPredictionCase, 3),
        number("modP", &R::modP),
        number("gammaPFreeze", &R::gammaPFreeze),
        result("wcFreezeThaw", &R::wcFreezeThaw),
        // Watertightness
        number("qMax", &R::qMax),
        number("areaA", &R::areaA),
        number("headH", &R::headH),
        number("thicknessL", &R::thicknessL),
        number("gammaPn", &R::gammaPn),
        number("gammaCPerm", &R::gammaCPerm),
        result("qD", &R::qD),
        result("permD", &R::permD),
        result("permK", &R::permK),
        number("permP", &R::permP),
        number("gammaPPerm", &R::gammaPPerm),
        result("wcPermeability", &R::wcPermeability),
        // Concrete strength
        number("fck", &R::fck),
        number("coefAStrength", &R::coefAStrength),
        number("coefBStrength", &R::coefBStrength),
        number("massWater", &R::massWater),
        number("massOpc", &R::massOpc),
        number("massFlyAsh", &R::massFlyAsh),
        number("massSlag", &R::massSlag),
        number("variationV", &R::variationV),
        result("gammaPStrength", &R::gammaPStrength),
        result("wbRatio", &R::wbRatio),
        result("fcp", &R::fcp),
    };
    return fields;
}();

// Position of a field's row by its record name, -1 for a name the record does not have. An
// index rather than a pointer: under UndefinedBehaviorSanitizer GCC does not fold a pointer
// into the table compared with null at compile time.
constexpr int recordFieldIndex(std::string_view name) {
    for (std::size_t i = 0; i < kRecordFields.size(); ++i) {
        if (kRecordFields[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The row of a field by its record name; nullptr for a name the record does not have.
constexpr const RecordField* findRecordField(std::string_view name) {
    const int at = recordFieldIndex(name);
    return at < 0 ? nullptr : &kRecordFields[static_cast<std::size_t>(at)];
}

// The row of a field named in the program's own code: a name that is not in the table does
// not compile where the call is evaluated at compile time.
consteval const RecordField& recordField(std::string_view name) {
    const int at = recordFieldIndex(name);
    if (at < 0) {
        throw "no such record field";
    }
    return kRecordFields[static_cast<std::size_t>(at)];
}

// A field's value as a double (ints and choices converted exactly).
constexpr double valueOf(const RecordField& f, const VerificationRecord& r) {
    return f.kind == RecordFieldKind::Double ? r.*f.number : static_cast<double>(f.wholeIn(r));
}

// The field set to a value: a double as it is, an Int or Choice field to the whole number
// (the callers have checked that it is one).
inline void setValue(const RecordField& f, VerificationRecord& r, double value) {
    if (f.kind == RecordFieldKind::Double) {
        r.*f.number = value;
    } else {
        f.setWhole(r, static_cast<int>(value));
    }
}

} // namespace vorla

// The table of the record's named fields: every name is unique and reaches the member it
// names, the forms' range checks are the table's, and the acceptance of values and choices.
#include "record/record_fields.h"
#include "start/common_items_step.h"
#include "structure/chloride_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace vorla {
namespace {

// Checks the table that ties a field's name to a member of the record, its kind, its range and its
// number of choices. Rules that hold for the whole table are tested by looping over its rows,
// particular limits by looking rows up by name. Each row writes its marker into a fresh record, so
// one row's marker cannot hide a fault in the next. The last test compares rows with the bindings
// of two forms, so a range changed on one side alone fails here.
TEST(RecordFields, NamesAreUniqueAndEachRowReachesItsOwnMember) {
    std::set<std::string_view> names;
    VerificationRecord r;
    for (const RecordField& f : kRecordFields) {
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        const bool isDouble = f.kind == RecordFieldKind::Double;
        EXPECT_EQ(isDouble, f.number != nullptr) << f.name;
        // A row that is not Double must reach its member through an integer pointer or an
        // enumeration accessor, and a Double row must have neither.
        EXPECT_EQ(!isDouble, f.integer != nullptr || static_cast<bool>(f.enumeration)) << f.name;
        // A marker written through the row must show in that field and in no other row.
        VerificationRecord marked;
        // The marker has to differ from the value a fresh record holds, or the row's own field
        // would seem unchanged below.
        if (isDouble) {
            marked.*f.number = 12345.5;
        } else {
            f.setWhole(marked, 12345);
        }
        for (const RecordField& g : kRecordFields) {
            const bool same = &g == &f;
            // Comparing all pairs finds two rows bound to one member: the marker written through
            // the first would then show in the second too, where `same` is false.
            EXPECT_EQ(same, valueOf(g, marked) != valueOf(g, r)) << f.name << " / " << g.name;
        }
    }
    EXPECT_EQ(findRecordField("noSuchField"), nullptr);
    EXPECT_EQ(findRecordField("cover")->integer, &VerificationRecord::cover);
}

TEST(RecordFields, InitialValuesOfTheInputsAreAcceptedByTheirOwnRows) {
    const VerificationRecord initial;
    for (const RecordField& f : kRecordFields) {
        // Choices are checked as whole numbers against the row's choice count, the other kinds as
        // values against its range.
        if (f.kind == RecordFieldKind::Choice) {
            EXPECT_TRUE(f.acceptsChoice(f.wholeIn(initial))) << f.name;
        } else if (f.name != "designLife") { // 0 until the common items form is first left
            EXPECT_TRUE(f.accepts(valueOf(f, initial))) << f.name;
        }
    }
}

TEST(RecordFields, AcceptanceOfValuesAndChoices) {
    struct Case {
        const char* field;
        double value;
        bool accepted;
    };
    // Both ends of a range belong to it: gammaC takes 1.0 and 1.3 but not 0.99 or 1.31. gammaI is
    // more than a range, as it takes 0.0 and 1.1 but refuses 1.05 between them. gammaCb takes even
    // -1e300, yet NaN and infinity are refused.
    const Case cases[] = {
        {"designLife", 1, true},
        {"designLife", 100, true},
        {"designLife", 0, false},
        {"designLife", 101, false},
        {"gammaC", 1.0, true},
        {"gammaC", 1.3, true},
        {"gammaC", 0.99, false},
        {"gammaC", 1.31, false},
        {"coastDistance", 0.0, true},
        {"coastDistance", 3.0, true},
        {"coastDistance", -0.1, false},
        {"coastDistance", 3.01, false},
        {"gammaI", 0.0, true},
        {"gammaI", 1.1, true},
        {"gammaI", 1.05, false},
        {"selChloride", 2, false},
        {"cover", -5, true},
        {"gammaCb", -1e300, true},
        {"gammaCb", NAN, false},
        {"gammaCb", INFINITY, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findRecordField(c.field)->accepts(c.value), c.accepted)
            << c.field << " = " << c.value;
    }
    // A choice is an index from 0, and -1 is accepted as well; with 5 as the last index, 6 is the
    // first one refused.
    const RecordField& zone = *findRecordField("coastZoneChoice");
    EXPECT_TRUE(zone.acceptsChoice(-1));
    EXPECT_TRUE(zone.acceptsChoice(5));
    EXPECT_FALSE(zone.acceptsChoice(6));
    EXPECT_FALSE(zone.acceptsChoice(-2));
}

// The forms check the table's ranges and the groups have the table's number of buttons.
TEST(RecordFields, FormsCheckTheRangesAndGroupSizesOfTheTable) {
    // Overriding showModal lets the form be created and its bindings read without opening a
    // dialog.
    struct Fields : CommonItemsForm {
        int showModal() override { return kDialogCancelled; }
    } common;
    struct Chloride : ChlorideForm {
        int showModal() override { return kDialogCancelled; }
    } chloride;
    auto binding = [](StepForm& form, int id) {
        for (const FieldBinding& b : form.bindings()) {
            if (b.controlId == id) {
                return b;
            }
        }
        // ADD_FAILURE is used because the lambda returns a value, which the fatal FAIL does not
        // allow. The empty binding returned next keeps the caller going to its own checks.
        ADD_FAILURE() << "no binding " << id;
        return FieldBinding{};
    };
    struct Case {
        StepForm* form;
        int controlId;
        const char* field;
    };
    for (const Case& c : {Case{&common, CommonItemsForm::kDesignLifeEntry, "designLife"},
                          Case{&common, CommonItemsForm::kGammaCManualEntry, "gammaC"},
                          Case{&chloride, ChlorideForm::kDistanceEntry, "coastDistance"}}) {
        const FieldBinding b = binding(*c.form, c.controlId);
        const RecordField& row = *findRecordField(c.field);
        // The limits are optional in a binding, so both must be present before they are
        // dereferenced.
        ASSERT_TRUE(b.min && b.max) << c.field;
        EXPECT_EQ(*b.min, row.min) << c.field;
        EXPECT_EQ(*b.max, row.max) << c.field;
    }
    EXPECT_EQ(binding(common, CommonItemsForm::kGammaCManual).buttonIds.size(), 4u);
    EXPECT_EQ(findRecordField("gammaCChoice")->choiceCount, 4);
    EXPECT_EQ(binding(chloride, ChlorideForm::kSplashZone).buttonIds.size(),
              static_cast<size_t>(findRecordField("coastZoneChoice")->choiceCount));
}

} // namespace
} // namespace vorla

// The box table as the steps' rows and the form's own boxes assemble it: its order is the order of
// the CSV's box columns, the evaluator's columns and the form's children, so the form's boxes are
// checked by their control IDs, panel by panel from the top of each. A new step's box may stand
// anywhere among them.
#include "procedure/box_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vorla::testing {
namespace {

TEST(BoxTable, PanelsListTheFormsBoxesFromTheTop) {
    const std::vector<std::vector<int>> panels = {
        {1001, 1002, 1003, 1013, 1017, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030,
         1031, 1032},
        {1004, 1005, 1006, 1014, 1018, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1062, 1040, 1041,
         1042, 1043},
        {1007, 1008, 1009, 1015, 1019, 1044, 1045, 1046, 1047},
        {1010, 1011, 1012, 1016, 1020, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1063, 1055},
        {1058, 1059, 1060, 1071, 1067, 1068, 1069, 1070, 1061, 1064, 1065, 1066},
    };
    std::vector<int> expected;
    std::vector<int> expectedPanels;
    for (std::size_t p = 0; p < panels.size(); ++p) {
        expected.insert(expected.end(), panels[p].begin(), panels[p].end());
        expectedPanels.insert(expectedPanels.end(), panels[p].size(), static_cast<int>(p));
    }
    std::vector<int> ids;
    std::vector<int> panelOf;
    for (const BoxRow& row : kResultBoxes) {
        if (std::find(expected.begin(), expected.end(), toInt(row.id)) != expected.end()) {
            ids.push_back(toInt(row.id));
            panelOf.push_back(row.panel);
        }
    }
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(panelOf, expectedPanels);
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        EXPECT_EQ(boxPosition(kResultBoxes[i].id), static_cast<int>(i));
    }
    EXPECT_EQ(boxPosition(Box{1000}), -1);
    EXPECT_EQ(boxPosition(Box{1056}), -1); // a gap among the IDs
}

} // namespace
} // namespace vorla::testing

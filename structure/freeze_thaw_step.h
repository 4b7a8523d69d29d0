// The freeze-thaw step of the structure: Emin from the table, Ed and Ek.
#pragma once

#include "sequencing/step.h"

#include <array>
#include <memory>
#include <string_view>

namespace vorla {

class FreezeThawForm : public StepForm {
  public:
    int eMinChoice = -1; // the eight table buttons 1013, 1014, 1017 to 1022

    std::vector<FieldBinding> bindings() override {
        return {
            FieldBinding::buttonGroup({1013, 1014, 1017, 1018, 1019, 1020, 1021, 1022}, eMinChoice),
        };
    }
};

// The Emin table of the form: two weather columns, each split into a thin and an ordinary
// section, over two rows of exposure; a button with its Emin in each of the eight cells. The
// headings are the form's texts (their blanks are where the form breaks the lines).
struct EMinTable {
    std::array<std::string_view, 2> weather;  // over columns 0–1 and 2–3
    std::array<std::string_view, 2> section;  // columns 0 and 2, columns 1 and 3
    std::array<std::string_view, 2> exposure; // rows 0 and 1
    struct Cell {
        int controlId;
        int column;
        int row;
        std::string_view emin;
    };
    // Down each column, then on to the next: the index order of the group (eMinChoice).
    std::array<Cell, 8> cells;
};

inline constexpr EMinTable kEMinTable{
    {"気象状況が激しい場合または凍結融解がしばしば繰り返される場合",
     "気象作用が激しくない場合、氷点下の気温になることがまれな場合"},
    {"断面が薄い場合", " 断面が一般の 場合"},
    {"　しばしば水で　飽和される場合", "普通の露出状態の場合"},
    {{{1013, 0, 0, "85"},
      {1014, 0, 1, "70"},
      {1017, 1, 0, "70"},
      {1018, 1, 1, "60"},
      {1019, 2, 0, "85"},
      {1020, 2, 1, "70"},
      {1021, 3, 0, "60"},
      {1022, 3, 1, "60"}}},
};

std::unique_ptr<Step> makeFreezeThawStep(FreezeThawForm& form);

} // namespace vorla

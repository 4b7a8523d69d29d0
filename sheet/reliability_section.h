// The calculation sheet's section of the reliability analysis: the inputs drawn with their
// distributions, the method and its options, the limit states, and the results at t (Pf with
// its confidence interval, β against the target β, the times to depassivation). It follows
// the procedure's sections; the texts of the methods, distributions and inputs that the
// window shows come from here too.
#pragma once

#include "record/translatable.h"
#include "reliability/reliability_analysis.h"
#include "sheet/calc_sheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorla {

// The section's title, translated as the other sections' titles are (under "StepTree").
inline constexpr std::string_view kReliabilityTitle = VORLA_TEXT("StepTree", "信頼性解析");

// "モンテカルロ法（MC）", "ラテン超方格サンプリング（LHS）", "一次信頼性理論（FORM）".
std::string_view reliabilityMethodText(reliability::Method method);
// "確定値", "正規分布", ...
std::string_view distributionText(reliability::Distribution distribution);
// What a field that may be drawn is: "設計かぶり"; the field's name for one not known.
std::string_view randomFieldMeaning(std::string_view field);

// The section for the result of an analysis and the inputs it ran with; `record` gives the
// values of the inputs without a mean of their own.
SheetSection reliabilitySection(const reliability::Result& result,
                                const std::vector<reliability::RandomInput>& inputs,
                                const VerificationRecord& record);

} // namespace vorla

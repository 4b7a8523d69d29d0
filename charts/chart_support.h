// Pieces shared by the chart builders: the states of a chart, its axis ends, number texts and
// the verdict note. The builders of the bar charts are declared here for the one table of
// charts in verification_charts.cpp.
#pragma once

#include "charts/chart.h"
#include "record/message_template.h"
#include "record/translatable.h"
#include "record/verification_record.h"

#include <cmath>
#include <string>
#include <string_view>

namespace vorla {

// The language of the charts' texts while one set of charts is built: the screen's translation
// of the texts marked under "Chart". Without one in force, the texts are the Japanese ones.
class ChartLanguage {
  public:
    explicit ChartLanguage(const TextTranslation& translate);
    ~ChartLanguage();
    ChartLanguage(const ChartLanguage&) = delete;
    ChartLanguage& operator=(const ChartLanguage&) = delete;

  private:
    const TextTranslation* previous_;
};

// A text marked under "Chart" in the language in force.
std::string chartText(std::string_view source);
// A template marked under "Chart" in the language in force, its places filled after (their
// values are numbers or texts already translated).
std::string chartText(std::string_view source, std::initializer_list<TemplatePlace> places);

inline bool positiveFinite(double v) {
    return std::isfinite(v) && v > 0.0;
}

// A value with the two decimals the boxes show; "---" where it is no finite number.
std::string text32(double v);

// A value of a key table: two decimals, or three significant digits where two decimals carry
// fewer ("4.35 × 10⁻¹⁰" for a permeability coefficient).
std::string keyText(double v);

Chart startChart(ChartId id, ChartKind kind, std::string title);
Chart notVerified(Chart c, std::string reason);
Chart notDrawable(Chart c, std::string reason);

// Marks the chart drawn once every point, bar and axis end is a finite number (and every bar
// of a logarithmic axis positive); otherwise the chart is not drawable and says why.
Chart finish(Chart c);

// The top of a linear axis that starts at 0: a little above the highest value, rounded up to
// 1, 2, 2.5 or 5 times a power of ten; 1 where there is no positive finite value.
double axisTop(double highest);

// "照査：γp · αp = 1.52 ≤ αk = 1.74 → OK", with the one rule of the steps' verdicts; values as
// in the key tables.
std::string verdictNote(std::string_view factoredName, double factored, std::string_view limitName,
                        double limit);

Chart freezeThawChart(const VerificationRecord& r);
Chart watertightnessChart(const VerificationRecord& r);
Chart strengthChart(const VerificationRecord& r);
Chart requiredWcChart(const VerificationRecord& r);

} // namespace vorla

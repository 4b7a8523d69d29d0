// What a chart of the verification shows, independent of any toolkit: its curves, limit lines
// and markers, or its bars, the two axes, the notes, and the key points that stand in for the
// picture where it cannot be seen. The screen layer only draws what these hold.
#pragma once

#include "record/chart_id.h"

#include <optional>
#include <string>
#include <vector>

namespace vorla {

enum class ChartKind { Curves, Bars };

// Whether the chart is drawn, and if not, why: the item has no results in the record, or its
// values allow no picture (zero, negative or not finite where the axis needs a number).
enum class ChartState { Drawn, NotVerified, NotDrawable };

// Design and predicted curves differ in colour and in dash pattern.
enum class CurveRole { Design, Predicted };

// A limit (ylim, Clim), the design value it is held against (yd, Cd), a marker of the design
// service life or the cover, and the predicted life.
enum class LineRole { Limit, DesignLimit, Marker, PredictedLife };

// Bars: the value demanded of the concrete, the value predicted for it, a limit of the
// structure, and the governing W/C among the items.
enum class BarRole { Limit, Demanded, Predicted, Governing };

struct ChartPoint {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const ChartPoint&) const = default;
};

struct ChartCurve {
    std::string name;
    CurveRole role = CurveRole::Design;
    std::vector<ChartPoint> points;

    bool operator==(const ChartCurve&) const = default;
};

// The curve's value at x, between its samples on the straight line that joins them (the
// samples are dense, so this is the curve as drawn); none outside the sampled range. The
// points are in increasing x. What hovering a curve shows at the pointer's τ (or x).
inline std::optional<double> curveValueAt(const std::vector<ChartPoint>& points, double x) {
    if (points.empty() || !(x >= points.front().x && x <= points.back().x)) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const ChartPoint& a = points[i - 1];
        const ChartPoint& b = points[i];
        if (x > b.x) {
            continue;
        }
        if (x == b.x || b.x == a.x) {
            return b.y;
        }
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return points.front().y; // a single point
}

// A horizontal line y = value, or a vertical one x = value.
struct ChartLine {
    std::string name;
    LineRole role = LineRole::Limit;
    bool vertical = false;
    double value = 0.0;

    bool operator==(const ChartLine&) const = default;
};

struct ChartBar {
    std::string label;
    double value = 0.0;
    BarRole role = BarRole::Demanded;

    bool operator==(const ChartBar&) const = default;
};

struct ChartAxis {
    std::string title; // symbol and unit in Japanese
    double min = 0.0;
    double max = 1.0;
    bool logarithmic = false;

    bool operator==(const ChartAxis&) const = default;
};

// One row of the text alternative: what a point is and its value as text.
struct KeyPoint {
    std::string label;
    std::string value;

    bool operator==(const KeyPoint&) const = default;
};

struct Chart {
    ChartId id = ChartId::CarbonationDepth;
    ChartKind kind = ChartKind::Curves;
    std::string title; // also the chart's accessible name
    ChartState state = ChartState::NotVerified;
    std::string reason; // why the chart is not drawn; empty when it is
    ChartAxis xAxis;    // curves only: bars stand in categories
    ChartAxis yAxis;
    std::vector<ChartCurve> curves;
    std::vector<ChartLine> lines;
    std::vector<ChartBar> bars;
    std::vector<std::string> notes; // the verdict, a predicted life beyond the axis, ...
    std::vector<KeyPoint> keyPoints;

    bool drawn() const { return state == ChartState::Drawn; }
    bool operator==(const Chart&) const = default;
};

} // namespace vorla

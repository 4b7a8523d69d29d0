// The result form's geometry in dialog units of the form font: the form's size, the step tree,
// the Start and End buttons, each panel's frame and each box's label and box. The boxes of today's
// form have fixed places; a box the table of fixed places does not list (a new step's) stands on
// the next line below the last box of its panel, and the panel's frame grows to hold it. The form
// on the screen and its printed page are laid out from these.
#pragma once

#include "procedure/box_table.h"
#include "ui/dialog_units.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace vorla::ui {

// The form is 516 x 586 dialog units.
inline constexpr DlgRect kResultFormSize{0, 0, 516, 586};
inline constexpr DlgRect kStepTreeRect{7, 7, 94, 135};
inline constexpr DlgRect kStartButtonRect{7, 149, 43, 15};
inline constexpr DlgRect kEndButtonRect{58, 149, 43, 15};

// The panels' frames around their boxes of fixed place, by index into kResultPanels. A panel's
// frame grows to hold the boxes placed by the rule below (kPanelRects).
inline constexpr std::array<DlgRect, kResultPanels.size()> kPanelFrames{{
    {7, 219, 96, 309},
    {107, 219, 96, 309},
    {207, 219, 96, 197},
    {306, 219, 96, 267},
    {406, 219, 96, 239},
}};

// A box's label and the box beside it.
struct BoxRects {
    Box id;
    DlgRect label;
    DlgRect box;
};

// The fixed places of today's boxes, in the order of the box table.
// clang-format off
inline constexpr BoxRects kFixedBoxRects[] = {
    {Box::AlphaD, {17, 235, 47, 12}, {65, 235, 29, 12}},
    {Box::AlphaK, {17, 249, 47, 12}, {65, 249, 29, 12}},
    {Box::AlphaP, {17, 263, 47, 12}, {65, 263, 29, 12}},
    {Box::WcCarbonation, {17, 277, 47, 12}, {65, 277, 29, 12}},
    {Box::VerdictCarbonation, {17, 291, 47, 12}, {65, 291, 29, 12}},
    {Box::DesignLife, {17, 338, 47, 12}, {65, 338, 29, 12}},
    {Box::Cover, {17, 352, 47, 12}, {65, 352, 29, 12}},
    {Box::CarbRemain, {17, 366, 47, 12}, {65, 366, 29, 12}},
    {Box::YLim, {17, 380, 47, 12}, {65, 380, 29, 12}},
    {Box::YD, {17, 394, 47, 12}, {65, 394, 29, 12}},
    {Box::GammaI, {17, 408, 47, 12}, {65, 408, 29, 12}},
    {Box::GammaCb, {17, 422, 47, 12}, {65, 422, 29, 12}},
    {Box::GammaC, {17, 436, 47, 12}, {65, 436, 29, 12}},
    {Box::BetaE, {17, 450, 47, 12}, {65, 450, 29, 12}},
    {Box::CoefACarb, {17, 477, 47, 12}, {65, 477, 29, 12}},
    {Box::CoefBCarb, {17, 491, 47, 12}, {65, 491, 29, 12}},
    {Box::GammaPCarb, {17, 505, 47, 12}, {65, 505, 29, 12}},
    {Box::DiffD, {115, 235, 47, 12}, {163, 235, 29, 12}},
    {Box::DiffK, {115, 249, 47, 12}, {163, 249, 29, 12}},
    {Box::DiffP, {115, 263, 47, 12}, {163, 263, 29, 12}},
    {Box::WcChloride, {115, 277, 47, 12}, {163, 277, 29, 12}},
    {Box::VerdictChloride, {115, 291, 47, 12}, {163, 291, 29, 12}},
    {Box::DesignLifeChloride, {115, 338, 47, 12}, {163, 338, 29, 12}},
    {Box::CoverChloride, {115, 352, 47, 12}, {163, 352, 29, 12}},
    {Box::CLim, {115, 366, 47, 12}, {163, 366, 29, 12}},
    {Box::CD, {115, 380, 47, 12}, {163, 380, 29, 12}},
    {Box::C0, {115, 394, 47, 12}, {163, 394, 29, 12}},
    {Box::GammaIChloride, {115, 408, 47, 12}, {163, 408, 29, 12}},
    {Box::GammaCl, {115, 422, 47, 12}, {163, 422, 29, 12}},
    {Box::GammaCChloride, {115, 437, 47, 12}, {163, 437, 29, 12}},
    {Box::CoefACl, {115, 463, 47, 12}, {163, 463, 29, 12}},
    {Box::CoefBCl, {115, 477, 47, 12}, {163, 477, 29, 12}},
    {Box::CoefCCl, {115, 491, 47, 12}, {163, 491, 29, 12}},
    {Box::GammaPCl, {115, 505, 47, 12}, {163, 505, 29, 12}},
    {Box::ModD, {216, 236, 47, 12}, {264, 236, 29, 12}},
    {Box::ModK, {216, 250, 47, 12}, {264, 250, 29, 12}},
    {Box::ModP, {216, 264, 47, 12}, {264, 264, 29, 12}},
    {Box::WcFreezeThaw, {216, 278, 47, 12}, {264, 278, 29, 12}},
    {Box::VerdictFreezeThaw, {216, 292, 47, 12}, {264, 292, 29, 12}},
    {Box::EMin, {217, 338, 47, 12}, {265, 338, 29, 12}},
    {Box::GammaIFreezeThaw, {217, 352, 47, 12}, {265, 352, 29, 12}},
    {Box::GammaCFreezeThaw, {217, 366, 47, 12}, {265, 366, 29, 12}},
    {Box::GammaPFreeze, {217, 392, 47, 12}, {265, 392, 29, 12}},
    {Box::PermD, {315, 236, 47, 12}, {363, 236, 29, 12}},
    {Box::PermK, {315, 250, 47, 12}, {363, 250, 29, 12}},
    {Box::PermP, {315, 264, 47, 12}, {363, 264, 29, 12}},
    {Box::WcPermeability, {315, 278, 47, 12}, {363, 278, 29, 12}},
    {Box::VerdictPermeability, {315, 292, 47, 12}, {363, 292, 29, 12}},
    {Box::QMax, {316, 338, 47, 12}, {364, 338, 29, 12}},
    {Box::QD, {316, 352, 47, 12}, {364, 352, 29, 12}},
    {Box::AreaA, {316, 366, 47, 12}, {364, 366, 29, 12}},
    {Box::HeadH, {316, 380, 47, 12}, {364, 380, 29, 12}},
    {Box::ThicknessL, {316, 394, 47, 12}, {364, 394, 29, 12}},
    {Box::GammaIWatertight, {316, 408, 47, 12}, {364, 408, 29, 12}},
    {Box::GammaPn, {316, 422, 47, 12}, {364, 422, 29, 12}},
    {Box::GammaCPerm, {316, 436, 47, 12}, {364, 436, 29, 12}},
    {Box::GammaPPerm, {316, 464, 47, 12}, {364, 464, 29, 12}},
    {Box::WbRatio, {415, 236, 47, 12}, {463, 236, 29, 12}},
    {Box::Fck, {415, 250, 47, 12}, {463, 250, 29, 12}},
    {Box::Fcp, {415, 264, 47, 12}, {463, 264, 29, 12}},
    {Box::VerdictStrength, {415, 291, 47, 12}, {463, 291, 29, 12}},
    {Box::MassWater, {415, 337, 47, 12}, {463, 337, 29, 12}},
    {Box::MassOpc, {415, 351, 47, 12}, {463, 351, 29, 12}},
    {Box::MassFlyAsh, {415, 365, 47, 12}, {463, 365, 29, 12}},
    {Box::MassSlag, {415, 379, 47, 12}, {463, 379, 29, 12}},
    {Box::VariationV, {415, 393, 47, 12}, {463, 393, 29, 12}},
    {Box::GammaPStrength, {415, 407, 47, 12}, {463, 407, 29, 12}},
    {Box::CoefAStrength, {415, 421, 47, 12}, {463, 421, 29, 12}},
    {Box::CoefBStrength, {415, 435, 47, 12}, {463, 435, 29, 12}},
};
// clang-format on

namespace detail {

constexpr bool inside(const DlgRect& inner, const DlgRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

constexpr int bottom(const DlgRect& r) {
    return r.y + r.height;
}

// The position of a box's fixed place in `fixed`, -1 for a box placed by the rule. Positions
// rather than pointers, so that GCC folds the layout under UndefinedBehaviorSanitizer too.
constexpr int fixedPlace(std::span<const BoxRects> fixed, Box id) {
    for (std::size_t k = 0; k < fixed.size(); ++k) {
        if (fixed[k].id == id) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// The pitch of a panel's lines: the least step down from one of its fixed boxes to the next in
// the table (a blank line between two groups is a step of two pitches); 0 for fewer than two.
constexpr int linePitch(std::span<const BoxRow> table, std::span<const BoxRects> fixed, int panel) {
    int pitch = 0;
    int above = -1;
    for (const BoxRow& row : table) {
        const int at = row.panel == panel ? fixedPlace(fixed, row.id) : -1;
        if (at < 0) {
            continue;
        }
        const int step = above < 0 ? 0
                                   : fixed[static_cast<std::size_t>(at)].box.y -
                                         fixed[static_cast<std::size_t>(above)].box.y;
        if (step > 0 && (pitch == 0 || step < pitch)) {
            pitch = step;
        }
        above = at;
    }
    return pitch;
}

// Places every box of `table`: a box of `fixed` where it says, any other on the next line below
// the lowest box placed so far in its panel (one pitch of the panel's lines lower, at the same
// left edges and sizes), the panel's frame growing by as much as the new box's bottom lies below
// that box's. False when a box has no line to follow: a panel with fewer than two fixed boxes.
constexpr bool layOutBoxes(std::span<const BoxRow> table, std::span<const BoxRects> fixed,
                           std::span<DlgRect> panels, std::span<BoxRects> places) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const BoxRow& row = table[i];
        if (const int at = fixedPlace(fixed, row.id); at >= 0) {
            places[i] = fixed[static_cast<std::size_t>(at)];
            continue;
        }
        int lowest = -1;
        for (std::size_t k = 0; k < i; ++k) {
            if (table[k].panel == row.panel &&
                (lowest < 0 || places[k].box.y > places[static_cast<std::size_t>(lowest)].box.y)) {
                lowest = static_cast<int>(k);
            }
        }
        const int pitch = linePitch(table, fixed, row.panel);
        if (lowest < 0 || pitch == 0) {
            return false;
        }
        const BoxRects& last = places[static_cast<std::size_t>(lowest)];
        BoxRects next{row.id, last.label, last.box};
        next.label.y += pitch;
        next.box.y += pitch;
        DlgRect& frame = panels[static_cast<std::size_t>(row.panel)];
        frame.height += std::max(bottom(next.box), bottom(next.label)) -
                        std::max(bottom(last.box), bottom(last.label));
        places[i] = next;
    }
    return true;
}

struct FormLayout {
    std::array<DlgRect, kResultPanels.size()> panels = kPanelFrames;
    std::array<BoxRects, kResultBoxes.size()> boxes{};
    bool placed = false;
};

inline constexpr FormLayout kFormLayout = [] {
    FormLayout layout;
    layout.placed = layOutBoxes(kResultBoxes, kFixedBoxRects, layout.panels, layout.boxes);
    return layout;
}();

// Every fixed place names a box of the table, in table order, inside its panel's frame.
constexpr bool fixedRectsInTableOrder() {
    int last = -1;
    for (const BoxRects& r : kFixedBoxRects) {
        const int at = boxPosition(r.id);
        if (at <= last) {
            return false;
        }
        const DlgRect& frame = kPanelFrames[static_cast<std::size_t>(
            kResultBoxes[static_cast<std::size_t>(at)].panel)];
        if (!inside(r.label, frame) || !inside(r.box, frame)) {
            return false;
        }
        last = at;
    }
    return true;
}

// Each label and box lies within the frame of its panel, and each frame within the form.
constexpr bool boxesInsideTheirPanels() {
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        const DlgRect& panel = kFormLayout.panels[static_cast<std::size_t>(kResultBoxes[i].panel)];
        if (!inside(kFormLayout.boxes[i].label, panel) ||
            !inside(kFormLayout.boxes[i].box, panel)) {
            return false;
        }
    }
    for (const DlgRect& panel : kFormLayout.panels) {
        if (!inside(panel, kResultFormSize)) {
            return false;
        }
    }
    return true;
}

} // namespace detail

static_assert(detail::fixedRectsInTableOrder(),
              "a fixed box place names no box, is out of table order or outside its panel");
static_assert(detail::kFormLayout.placed, "a box without a fixed place has no line to follow");
static_assert(detail::boxesInsideTheirPanels(),
              "a box lies outside its panel, or a panel outside the form");

// The panels' frames, grown to hold the boxes placed by the rule, by index into kResultPanels.
inline constexpr const std::array<DlgRect, kResultPanels.size()>& kPanelRects =
    detail::kFormLayout.panels;

// The label and box rects of a box; every box of the table has them.
constexpr const BoxRects& boxRects(Box box) {
    return detail::kFormLayout.boxes[static_cast<std::size_t>(boxPosition(box))];
}

} // namespace vorla::ui

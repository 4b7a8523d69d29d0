// The one record of a verification exercise: every input, choice, intermediate value and
// result, and the identifiers of the step tree's items. Owned by the result form for the whole
// life of the program and never reset, so every run starts from the values of the previous one.
#pragma once

#include "record/step_index.h"

#include <array>
#include <cstdint>
#include <string>

namespace vorla {

// Identifier of one node of the step tree; 0 is "no item".
using TreeItemId = std::intptr_t;
inline constexpr TreeItemId kNoTreeItem = 0;

// Every position of the step machine but Finish is an item of the tree.
inline constexpr int kTreeItemCount = toInt(StepIndex::Finish);

// The verification method. Its values are the index of the pressed button of the selection
// form's group (-1 for none), the number the exercise files and the evaluator hold.
enum class Method : int {
    None = -1,
    VerifyEnteredValues = 0, // "入力値に基づく照査"
    OptimalWc = 1,           // "最適なW/Cの計算"
};

struct VerificationRecord {
    // Selection (SelectMethod)
    Method method = Method::None;
    int selCarbonation = 1;
    int selChloride = 0;
    int selFreezeThaw = 0;
    int selWatertight = 0;

    // Common items (CommonItems)
    int designLife = 0; // t, years
    int cover = 0;      // c, mm
    int carbRemain = 0; // ck, mm: 10, or 25 with the chloride item
    double gammaI = 0.0;
    double gammaC = 1.0;
    int gammaCChoice = -1;

    // Carbonation (Carbonation, then CarbRate)
    double gammaCb = 1.15;
    int betaEChoice = -1;
    double betaE = 1.0;
    double yLim = 0.0;
    double yD = 0.0;
    double alphaD = 0.0;
    double alphaK = 0.0;
    double gammaPCarb = 1.1;
    double coefACarb = -3.57;
    double coefBCarb = 9.0;
    double alphaP = 0.0;
    double wcCarbonation = 0.0;
    std::string verdictCarbonation;

    // Chloride ingress (Chloride, then Diffusion)
    int coastZoneChoice = -1;
    double seaHeight = 0.0;
    double coastDistance = 0.0;
    double cLim = 1.2;
    double gammaCl = 1.3;
    int crackWithinLimit = 0;
    double c0 = 0.0;
    double cD = 0.0;
    double diffD = 0.0;
    double diffK = 0.0;
    double gammaPCl = 1.2;
    double coefACl = 4.5;
    double coefBCl = 0.14;
    double coefCCl = -8.47;
    double diffP = 0.0;
    double wcChloride = 0.0;
    std::string verdictChloride;

    // Freeze-thaw (FreezeThaw, then DynModulus)
    int eMinChoice = -1;
    double eMin = 0.0;
    double modD = 0.0;
    double modK = 0.0;
    int modPredictionCase = -1;
    double modP = 0.0;
    double gammaPFreeze = 1.0;
    double wcFreezeThaw = 0.0;
    std::string verdictFreezeThaw;

    // Watertightness (Watertight, then Permeability)
    double qMax = 0.0;
    double areaA = 0.0;
    double headH = 0.0;
    double thicknessL = 0.0;
    double gammaPn = 1.15;
    double gammaCPerm = 1.0;
    double qD = 0.0;
    double permD = 0.0;
    double permK = 0.0;
    double permP = 0.0;
    double gammaPPerm = 1.0;
    double wcPermeability = 0.0;
    std::string verdictPermeability;

    // Concrete strength (Strength)
    double fck = 0.0;
    double coefAStrength = -14.6;
    double coefBStrength = 24.5;
    double massWater = 0.0;
    double massOpc = 0.0;
    double massFlyAsh = 0.0;
    double massSlag = 0.0;
    double variationV = 10.0;
    double gammaPStrength = 0.0;
    double wbRatio = 0.0;
    double fcp = 0.0;
    std::string verdictStrength;

    // Step tree: the items indexed by StepIndex 0 to 13, set once when the tree is built.
    std::array<TreeItemId, kTreeItemCount> treeItems{};
};

} // namespace vorla

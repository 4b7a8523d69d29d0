// The carbonation step of the structure: ylim, yd, αd and αk from the cover, t, γcb and βe.
// Its form (template 132) shows ck read-only, as the chloride selection sets it.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class CarbonationForm : public StepFormOf<CarbonationForm, StepIndex::Carbonation, 132> {
  public:
    enum Control : int {
        kGammaCbEntry = 1001,
        kCkEntry = 1002,      // read-only
        kOrdinarySalt = 1013, // "通常の環境", hidden: reaches nothing
        kSaltAffected = 1014, // "塩分が影響する環境", hidden
        kHardToDry = 1017,    // βe = 1.0
        kEasyToDry = 1018,    // βe = 1.6
    };
    static constexpr int kBetaEButtons[] = {kHardToDry, kEasyToDry};
    static constexpr int kSaltButtons[] = {kOrdinarySalt, kSaltAffected};

    double gammaCb = 0.0;
    int betaEChoice = -1;
    int carbRemain = 0; // ck: follows the chloride selection

    void setUpControls(FormControls& controls) override;

    static const FormField<CarbonationForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<CarbonationForm> CarbonationForm::kFields[] = {
    groupField(CarbonationForm::kBetaEButtons, &CarbonationForm::betaEChoice,
               recordField("betaEChoice")),
    numberField(CarbonationForm::kGammaCbEntry, &CarbonationForm::gammaCb, recordField("gammaCb")),
    // Filled by the step's rule, never taken back.
    integerField(CarbonationForm::kCkEntry, &CarbonationForm::carbRemain),
};

std::unique_ptr<Step> makeStep(CarbonationForm& form);

} // namespace vorla

// Common items step: shows t and c, derives ck from the chloride selection and checks the
// cover against it, then sets γi and γc from the chosen buttons.
#include "start/common_items_step.h"

#include "record/translatable.h"

#include "numbers/number_text.h"

namespace vorla {

namespace {

class CommonItemsStep final : public FormStep<CommonItemsForm> {
  public:
    using FormStep::FormStep;

  protected:
    void fillRules(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.gammaCManual = r.gammaC;
        form_.gammaIChoice = r.gammaI == 1.0 ? 0 : r.gammaI == 1.1 ? 1 : -1;
    }

    void takeBackRules(StepContext& ctx) override {
        // Back closes the form even while the manual entry holds a value outside γc's range;
        // γc takes only a manual value that the entry accepts.
        if (recordField("gammaC").accepts(form_.gammaCManual)) {
            ctx.record.gammaC = form_.gammaCManual;
        }
    }

  public:
    std::optional<StepIndex> compute(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        showBox(ctx.boxes, Box::DesignLife, r.designLife);
        showBox(ctx.boxes, Box::Cover, r.cover);

        // ck: 25 mm where chloride comes in from outside, else 10 mm; c must exceed it.
        if (r.selChloride == 0 || r.selChloride == 1) {
            const bool chloride = r.selChloride == 1;
            r.carbRemain = chloride ? 25 : 10;
            showBox(ctx.boxes, Box::CarbRemain, r.carbRemain);
        } else {
            ctx.messages.showMessage(VORLA_TEXT("Message", "予期せぬエラー"),
                                     VORLA_TEXT("Message", "エラー：塩分環境"), kStyleStop);
            return StepIndex::Root;
        }
        if (!(r.cover > r.carbRemain)) {
            ctx.messages.showMessage(VORLA_TEXT("Message", "設計かぶりが不足しています"),
                                     VORLA_TEXT("Message", "エラー：設計かぶり"), kStyleStop);
            return StepIndex::CommonItems;
        }

        if (form_.gammaIChoice == 0 || form_.gammaIChoice == 1) {
            const bool important = form_.gammaIChoice == 1;
            r.gammaI = important ? 1.1 : 1.0;
            showBox(ctx.boxes, Box::GammaI, r.gammaI);
        } else {
            r.gammaI = 0.0;
            ctx.messages.showMessage(VORLA_TEXT("Message", "構造物の種類を選択してください"),
                                     VORLA_TEXT("Message", "エラー：構造物係数"), kStyleStop);
            return StepIndex::CommonItems;
        }

        switch (r.gammaCChoice) {
        case 0: // manual value, already copied back from edit 1016
            break;
        case 1:
            r.gammaC = 1.3;
            break;
        case 2:
        case 3:
            r.gammaC = 1.0;
            break;
        default:
            ctx.messages.showMessage(VORLA_TEXT("Message", "材料係数を入力してください"),
                                     VORLA_TEXT("Message", "エラー：材料係数"), kStyleStop);
            return StepIndex::CommonItems;
        }
        showBox(ctx.boxes, Box::GammaC, r.gammaC);
        return std::nullopt;
    }
};

} // namespace

void CommonItemsForm::setUpControls(FormControls& controls) {
    controls.enable(kGammaCManualEntry, false);
}

void CommonItemsForm::onShow(FormControls& controls) {
    controls.enable(kGammaCManualEntry, gammaCChoice == 0);
    backRequested = 0;
}

void CommonItemsForm::onClicked(int controlId, FormControls& controls) {
    switch (controlId) {
    case kGammaCManual:
        controls.enable(kGammaCManualEntry, true);
        break;
    case kGammaCTopFace:
    case kGammaCOtherPart:
    case kGammaCNoDifference:
        controls.enable(kGammaCManualEntry, false);
        break;
    default:
        break;
    }
}

std::unique_ptr<Step> makeStep(CommonItemsForm& form) {
    return std::make_unique<CommonItemsStep>(form);
}

} // namespace vorla

// The reliability analysis' part of the calculation sheet.
#include "app/reliability_study.h"

#include "sheet/reliability_section.h"

namespace vorla::app {

std::vector<std::shared_ptr<const SheetSection>>
reliabilityAppendix(const ReliabilityStudy& study, const VerificationRecord& record) {
    if (!study.result) {
        return {};
    }
    return {std::make_shared<const SheetSection>(
        reliabilitySection(*study.result, study.resultInputs, record))};
}

} // namespace vorla::app

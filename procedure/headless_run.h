// A whole run without a screen: the selected items from the root, as a user who presses Next
// on every form with the values of the record. What the run writes into the boxes and every
// message it shows are kept for the caller.
#pragma once

#include "procedure/box_table.h"
#include "record/record_fields.h"
#include "record/run_log.h"
#include "record/screen.h"
#include "record/verification_record.h"

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

// The rows of kRecordFields that the user typed; a step's preset applies to the others only.
using GivenFields = std::bitset<kRecordFields.size()>;

struct RunMessage {
    std::string text;
    std::string caption;
    MessageStyle style = MessageStyle::Stop;
};

struct HeadlessRun {
    // The text each box was last given by the run, by the box's position in kResultBoxes;
    // nothing for a box the run did not write.
    std::array<std::optional<std::string>, kResultBoxes.size()> boxes;
    std::vector<RunMessage> messages; // in the order shown
    // The first error of the run: a check that failed (the stop icon), or an entry the form
    // would not take. Nothing when every step passed.
    std::optional<RunMessage> failure;
};

// Runs on `record`, which holds the typed values (the initial record with the user's fields
// applied) and keeps what the run leaves in it. A check that sends the run back to a form
// already passed ends the run there, as nobody would type anything else. A log, when given,
// hears the run as the sequencer tells it (the calculation sheet of an opened exercise).
HeadlessRun runHeadless(VerificationRecord& record, const GivenFields& given,
                        RunLog* log = nullptr);

} // namespace vorla

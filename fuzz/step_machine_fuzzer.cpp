// Fuzz target for the step machine: the input bytes play a person at the step forms. For each
// answer to a form they choose the button (Next, Back, Abort, the close box, or a form that
// cannot be shown), the text typed into each entry, the button pressed in each group and the
// check boxes the forms keep themselves; whole runs go through the core with scripted forms,
// from any tree item, several runs in a row on the same record, with a new document's refresh
// between runs now and then. Whenever a form is shown and after every run the record must keep
// its invariants, and no box or entry may show "inf" or "nan". A run must end once the forms
// abort: when the bytes run out, or after kMaxAnswersPerRun answers, every form aborts.
//
// The bytes are read from the front, one value after the other:
//   run:    start item (byte % 15; 14 is no selection), then a byte whose bit 0 refreshes the
//           result form before the run
//   answer: button (byte % 16: 0-7 and 15 Next, 8-11 Back, 12 Abort, 13 close box,
//           14 cannot be shown); after Next and Back one choice per bound field in the order
//           of the exchange:
//           entry:  byte % 6: 0 keep, 1 a typical text (next byte), 2 a whole number (next two
//                   bytes, signed), 3 a number with two decimals (next two bytes, signed,
//                   hundredths), 4 any double (next eight bytes, %.17g), 5 raw text (length
//                   byte % 24, then the characters)
//           group:  byte % (buttons + 2): 0 keep, 1 none pressed, 2.. the button a person can
//                   press, counted from the first
//           then, in the selection form, a byte whose bit 4 sets the four item check boxes
//           from its bits 0-3, and in the chloride form a byte whose bit 1 sets the crack
//           check box from its bit 0.
// Entries and buttons that a person cannot change (read-only, hidden) are left as filled and
// take no byte.
#include "fakes.h"
#include "numbers/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vorla::testing {
namespace {

constexpr int kMaxRuns = 16;
constexpr int kMaxAnswersPerRun = 64;
// Selections of tree items in one run without a form shown in between: a dispatch passes over
// at most every step once, so far fewer than this.
constexpr int kMaxSelectsPerShow = 64;

// VORLA_FUZZ_TRACE=1 prints every answer, message and run, to see what an input plays.
const bool kTrace = std::getenv("VORLA_FUZZ_TRACE") != nullptr;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "step machine: %s\n", what.c_str());
    std::abort();
}

// The input, read from the front; zeros once it is used up.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
    int pick(int n) { return byte() % n; }
    std::int16_t int16() {
        const auto lo = byte();
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (byte() << 8)));
    }
    double anyDouble() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits |= static_cast<std::uint64_t>(byte()) << (8 * i);
        }
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    std::string raw() {
        const int length = pick(24);
        std::string s;
        for (int i = 0; i < length && !empty(); ++i) {
            s.push_back(static_cast<char>(byte()));
        }
        return s;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// What people type: the classes of bad input, bounds of the ranges, and the values of the
// typical runs (mix, coefficients, factors).
const char* const kTypicalTexts[] = {
    "",           " ",           "\t",         "abc",
    "1,5",        "1.2.3",       "1e3",        "1e308",
    "1e309",      "-1e309",      "1e-320",     "-0",
    "0",          "1",           "-1",         "0.5",
    "1.0",        "1.1",         "1.15",       "1.2",
    "1.25",       "1.3",         "1.35",       "1.6",
    "2",          "3",           "3.5",        "4",
    "10",         "11",          "24",         "25",
    "26",         "30",          "40",         "50",
    "70",         "100",         "101",        "165",
    "300",        "-14.6",       "24.5",       "-3.57",
    "9.0",        "4.5",         "0.14",       "-8.47",
    "19.5",       "-13.8",       "-5.74",      "0.55",
    "85",         "60",          "1e-10",      "nan",
    "inf",        " 1.5\t",      "+1",         ".5",
    "2147483647", "-2147483648", "2147483648", "1.7976931348623157e308",
    "4.9e-324",
};

// Controls of a form that a person cannot change: the read-only ck entry of the carbonation
// form and the hidden distance buttons of the chloride form.
struct Untouchable {
    const char* form;
    int controlId;
};
constexpr Untouchable kUntouchable[] = {
    {"Carbonation", CarbonationForm::kCkEntry},
    {"Chloride", ChlorideForm::kZone250m},
    {"Chloride", ChlorideForm::kZone500m},
    {"Chloride", ChlorideForm::kZone1km},
};

bool touchable(const std::string& form, int controlId) {
    for (const Untouchable& u : kUntouchable) {
        if (form == u.form && controlId == u.controlId) {
            return false;
        }
    }
    return true;
}

bool showsNoNumber(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

class CountingTree : public FakeTree {
  public:
    void selectItem(TreeItemId item) override {
        if (++selectsSinceShow > kMaxSelectsPerShow) {
            fail("the run keeps selecting tree items without showing a form");
        }
        FakeTree::selectItem(item);
    }
    int selectsSinceShow = 0;
};

// Every text a step or a refresh writes into a box is a number, a fixed text or "---".
class CheckedBoxes : public FakeBoxes {
  public:
    void setBoxText(Box box, std::string_view text) override {
        if (showsNoNumber(text)) {
            fail("box " + std::to_string(toInt(box)) + " shows \"" + std::string(text) + "\"");
        }
        FakeBoxes::setBoxText(box, text);
    }
};

// A choice field of the record and the size of its button group in the form.
struct ChoiceField {
    const RecordField& field;
    int buttons;
};

int groupSize(StepForm& form, int firstButton) {
    for (const FieldBinding& b : form.bindings()) {
        if (b.kind == FieldKind::ButtonGroup && b.controlId == firstButton) {
            return static_cast<int>(b.buttonIds.size());
        }
    }
    fail("no button group " + std::to_string(firstButton) + " in its form");
}

std::vector<ChoiceField> choiceFields() {
    Script script;
    StepForms f = ScriptedFactory(script).createForms();
    return {
        {recordField("method"), groupSize(*std::get<std::unique_ptr<SelectMethodForm>>(f),
                                          SelectMethodForm::kMethodButtons[0])},
        {recordField("gammaCChoice"), groupSize(*std::get<std::unique_ptr<CommonItemsForm>>(f),
                                                CommonItemsForm::kGammaCButtons[0])},
        {recordField("betaEChoice"), groupSize(*std::get<std::unique_ptr<CarbonationForm>>(f),
                                               CarbonationForm::kBetaEButtons[0])},
        {recordField("coastZoneChoice"),
         groupSize(*std::get<std::unique_ptr<ChlorideForm>>(f), ChlorideForm::kZoneButtons[0])},
        {recordField("eMinChoice"),
         groupSize(*std::get<std::unique_ptr<FreezeThawForm>>(f), FreezeThawForm::kCellButtons[0])},
        {recordField("modPredictionCase"),
         groupSize(*std::get<std::unique_ptr<DynModulusForm>>(f), DynModulusForm::kCaseButtons[0])},
    };
}

// The program's state across the runs of one input: one record, tree, result form and the
// scripted forms, played from the bytes.
class Player {
  public:
    explicit Player(Bytes& in) : in_(in) {
        script_.messages = &messages_;
        script_.supply = [this](const std::string& form, StepForm& shown) {
            return answer(form, shown);
        };
        refreshBoxes(record_, boxes_);
        buildStepTree(tree_, record_);
    }

    void play() {
        for (int run = 0; run < kMaxRuns && !in_.empty(); ++run) {
            const int start = in_.pick(kTreeItemCount + 1);
            tree_.selected = start == kTreeItemCount ? kNoTreeItem : record_.treeItems[start];
            if (in_.byte() & 1) {
                refreshBoxes(record_, boxes_); // a new or opened document
            }
            check();

            if (kTrace) {
                std::fprintf(stderr, "run %d from item %d\n", run + 1, start);
            }
            answersThisRun_ = 0;
            aborted_ = false;
            tree_.selectsSinceShow = 0;
            sequencer_.run();
            if (aborted_) {
                checkAbortStoredNothing();
            }
            endShow();
            check();
            if (factory_.created != run + 1) {
                fail("a run did not create its forms exactly once");
            }
        }
    }

  private:
    std::optional<Answer> answer(const std::string& form, StepForm& shown) {
        if (aborted_) {
            fail("the run went on after the forms aborted (" + form + " shown)");
        }
        if (script_.shown.size() != showsSeen_) { // a new show, not a form kept open
            showsSeen_ = script_.shown.size();
            endShow();
            check();
            checkEntries(form, shown);
            tree_.selectsSinceShow = 0;
            lastForm_ = form;
            atShow_ = record_;
            boxesAtShow_ = boxes_.texts;
        }
        if (in_.empty() || ++answersThisRun_ > kMaxAnswersPerRun) {
            aborted_ = true;
            lastButton_ = Button::Abort;
            return std::nullopt;
        }

        Answer a;
        a.form = form;
        a.button = buttonOf(in_.pick(16));
        const bool reads = a.button == Button::Next || a.button == Button::Back;
        for (const FieldBinding& b : reads ? shown.bindings() : std::vector<FieldBinding>{}) {
            if (b.kind == FieldKind::ButtonGroup) {
                pressGroup(form, b, a);
            } else if (touchable(form, b.controlId)) {
                if (std::optional<std::string> text = typedText()) {
                    a.texts[b.controlId] = std::move(*text);
                }
            }
        }
        if (reads) {
            a.edit = checkBoxes(shown);
        }
        lastButton_ = a.button;
        if (kTrace) {
            std::fprintf(stderr, "  %s: %s", form.c_str(), buttonName(a.button));
            for (const auto& [id, text] : a.texts) {
                std::fprintf(stderr, " %d=\"%s\"", id, text.c_str());
            }
            for (const auto& [id, index] : a.groups) {
                std::fprintf(stderr, " [%d]=%d", id, index);
            }
            std::fprintf(stderr, "\n");
        }
        if (a.button == Button::Abort || a.button == Button::CloseBox) {
            aborted_ = true;
        }
        return a;
    }

    static Button buttonOf(int b) {
        if (b < 8 || b == 15) {
            return Button::Next;
        }
        if (b < 12) {
            return Button::Back;
        }
        if (b == 12) {
            return Button::Abort;
        }
        return b == 13 ? Button::CloseBox : Button::CannotShow;
    }

    std::optional<std::string> typedText() {
        char buffer[64];
        switch (in_.pick(6)) {
        case 1:
            return kTypicalTexts[in_.pick(static_cast<int>(std::size(kTypicalTexts)))];
        case 2:
            return std::to_string(in_.int16());
        case 3:
            std::snprintf(buffer, sizeof buffer, "%.2f", in_.int16() / 100.0);
            return buffer;
        case 4:
            std::snprintf(buffer, sizeof buffer, "%.17g", in_.anyDouble());
            return buffer;
        case 5:
            return in_.raw();
        default:
            return std::nullopt; // leave the entry as it is
        }
    }

    void pressGroup(const std::string& form, const FieldBinding& group, Answer& a) {
        std::vector<int> pressable;
        for (int i = 0; i < static_cast<int>(group.buttonIds.size()); ++i) {
            if (touchable(form, group.buttonIds[i])) {
                pressable.push_back(i);
            }
        }
        const int choice = in_.pick(static_cast<int>(group.buttonIds.size()) + 2);
        if (choice == 1) {
            a.groups[group.controlId] = -1;
        } else if (choice >= 2 && choice - 2 < static_cast<int>(pressable.size())) {
            a.groups[group.controlId] = pressable[choice - 2];
        }
    }

    std::function<void(StepForm&)> checkBoxes(StepForm& shown) {
        if (dynamic_cast<SelectMethodForm*>(&shown)) {
            const int b = in_.byte();
            if (b & 0x10) {
                return tickingItems(b);
            }
        } else if (dynamic_cast<ChlorideForm*>(&shown)) {
            const int b = in_.byte();
            if (b & 2) {
                return [b](StepForm& f) { static_cast<ChlorideForm&>(f).crackWithinLimit = b & 1; };
            }
        }
        return {};
    }

    // The show that just ended: after an accepted carbonation form the step has computed ylim
    // from the record's c and ck.
    void endShow() {
        if (lastForm_ == "Carbonation" &&
            (lastButton_ == Button::Next || lastButton_ == Button::Back)) {
            expectedYLim_ =
                static_cast<double>(static_cast<long long>(record_.cover) - record_.carbRemain);
        }
        lastForm_.clear();
    }

    void checkEntries(const std::string& form, StepForm& shown) {
        for (const FieldBinding& b : shown.bindings()) {
            if (b.kind != FieldKind::ButtonGroup && showsNoNumber(entryTextOf(b))) {
                fail(form + " entry " + std::to_string(b.controlId) + " shows \"" + entryTextOf(b) +
                     "\"");
            }
        }
    }

    // The record's invariants, and what the steps said since the last check.
    void check() {
        const VerificationRecord& r = record_;
        if (r.method != Method::None && r.method != Method::VerifyEnteredValues &&
            r.method != Method::OptimalWc) {
            broken("method " + std::to_string(static_cast<int>(r.method)));
        }
        for (auto [field, name] :
             {std::pair{&VerificationRecord::selCarbonation, "selCarbonation"},
              std::pair{&VerificationRecord::selChloride, "selChloride"},
              std::pair{&VerificationRecord::selFreezeThaw, "selFreezeThaw"},
              std::pair{&VerificationRecord::selWatertight, "selWatertight"}}) {
            if (r.*field != 0 && r.*field != 1) {
                broken(std::string(name) + " " + std::to_string(r.*field));
            }
        }
        for (const ChoiceField& c : kChoices) {
            const int pressed = c.field.wholeIn(r);
            if (pressed < -1 || pressed >= c.buttons) {
                broken(std::string(c.field.name) + " " + std::to_string(pressed));
            }
        }
        if (r.carbRemain != 0 && r.carbRemain != 10 && r.carbRemain != 25) {
            broken("carbRemain " + std::to_string(r.carbRemain));
        }
        if (r.gammaI != 0.0 && r.gammaI != 1.0 && r.gammaI != 1.1) {
            broken("gammaI " + formatFixed("%.17g", r.gammaI));
        }
        // 1.0 and 1.3 from the buttons, else a manual value within the entry's range.
        if (!(r.gammaC >= 1.0 && r.gammaC <= 1.3)) {
            broken("gammaC " + formatFixed("%.17g", r.gammaC));
        }
        if (!(r.yLim == expectedYLim_)) {
            broken("yLim " + formatFixed("%.17g", r.yLim) +
                   " where c - ck of the last carbonation step is " +
                   formatFixed("%.17g", expectedYLim_));
        }
        for (; messagesChecked_ < messages_.log.size(); ++messagesChecked_) {
            const Message& m = messages_.log[messagesChecked_];
            if (kTrace) {
                std::fprintf(stderr, "    message %s: %s\n", m.caption.c_str(), m.text.c_str());
            }
            if (m.style != kStyleStop && m.style != kStyleExclamation) {
                broken("message style " + std::to_string(toInt(m.style)));
            }
            if (m.text.empty() || m.caption.empty()) {
                broken("a message without text or caption");
            }
            if (showsNoNumber(m.text)) {
                broken("message \"" + m.text + "\"");
            }
        }
    }

    // Abort copies nothing back and computes nothing, even after a Next that kept the form
    // open with some fields already read: the record and the result form are as they were
    // when the aborted form was shown.
    void checkAbortStoredNothing() {
        if (boxes_.texts != boxesAtShow_) {
            broken("the result form changed when " + lastForm_ + " was aborted");
        }
        FakeBoxes before, after;
        refreshBoxes(atShow_, before);
        refreshBoxes(record_, after);
        const VerificationRecord& a = atShow_;
        const VerificationRecord& r = record_;
        const bool unboundSame =
            a.method == r.method && a.selCarbonation == r.selCarbonation &&
            a.selChloride == r.selChloride && a.selFreezeThaw == r.selFreezeThaw &&
            a.selWatertight == r.selWatertight && a.gammaCChoice == r.gammaCChoice &&
            a.betaEChoice == r.betaEChoice && a.coastZoneChoice == r.coastZoneChoice &&
            a.eMinChoice == r.eMinChoice && a.modPredictionCase == r.modPredictionCase &&
            a.crackWithinLimit == r.crackWithinLimit && sameBits(a.seaHeight, r.seaHeight) &&
            sameBits(a.coastDistance, r.coastDistance);
        if (before.texts != after.texts || !unboundSame) {
            broken("the record changed when " + lastForm_ + " was aborted");
        }
    }

    static bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

    [[noreturn]] static void broken(const std::string& what) { fail("invariant broken: " + what); }

    Bytes& in_;
    VerificationRecord record_;
    CountingTree tree_;
    CheckedBoxes boxes_;
    FakeMessages messages_;
    Script script_;
    ScriptedFactory factory_{script_};
    StepSequencer sequencer_{record_, tree_, boxes_, messages_, factory_};

    const std::vector<ChoiceField> kChoices = choiceFields();
    VerificationRecord atShow_;              // the record when the current form was shown
    std::map<int, std::string> boxesAtShow_; // and the result form
    std::size_t showsSeen_ = 0;
    std::size_t messagesChecked_ = 0;
    int answersThisRun_ = 0;
    bool aborted_ = false;
    std::string lastForm_;
    Button lastButton_ = Button::Abort;
    double expectedYLim_ = 0.0; // yLim starts at 0 until a carbonation step computes it
};

} // namespace
} // namespace vorla::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorla::testing::Bytes in(data, size);
    vorla::testing::Player player(in);
    player.play();
    return 0;
}

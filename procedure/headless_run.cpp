// The run without a screen: forms that show their members as the entries would, read them
// back as Next does, and never come up twice; a tree that only remembers its selection.
#include "procedure/headless_run.h"

#include "procedure/box_table.h"
#include "procedure/step_sequencer.h"
#include "procedure/step_tree_items.h"
#include "record/form_fields.h"

#include <boost/container/small_vector.hpp>

#include <array>
#include <utility>
#include <vector>

namespace vorla {

namespace {

class HeadlessTree final : public StepTree {
  public:
    TreeItemId selectedItem() const override { return selected_; }
    void selectItem(TreeItemId item) override { selected_ = item; }
    TreeItemId insertItem(std::string_view, TreeItemId) override { return ++count_; }

  private:
    TreeItemId selected_ = kNoTreeItem;
    TreeItemId count_ = kNoTreeItem;
};

class HeadlessBoxes final : public ResultBoxes {
  public:
    explicit HeadlessBoxes(HeadlessRun& run) : run_(run) {}
    void setBoxText(Box box, std::string_view text) override {
        const int at = boxPosition(box);
        if (at >= 0) {
            run_.boxes[static_cast<size_t>(at)] = text;
        }
    }

  private:
    HeadlessRun& run_;
};

class HeadlessMessages final : public MessageService {
  public:
    explicit HeadlessMessages(HeadlessRun& run) : run_(run) {}
    void showMessage(std::string_view text, std::string_view caption, MessageStyle style) override {
        RunMessage m{std::string(text), std::string(caption), style};
        if (style == kStyleStop && !run_.failure) {
            run_.failure = m;
        }
        run_.messages.push_back(std::move(m));
    }

  private:
    HeadlessRun& run_;
};

struct RunState {
    HeadlessRun& run;
    const VerificationRecord typed; // the values as the user typed them, before the run
    const GivenFields& given;
    HeadlessMessages& messages;
};

// The entries of a form by control ID: numbers as their texts would read back, the texts that
// are no number, pressed buttons by group; check boxes in their members. A form has a dozen entries
// at most, so a list searched from the front is the quickest map.
struct Entries final : FieldSink, FieldSource {
    template <class T> using List = boost::container::small_vector<std::pair<int, T>, 16>;
    List<std::string> texts;
    List<double> numbers; // the values the texts would read back as
    List<int> pressed;
    // The value of a control in a list, nullptr for none (const or not, as the list).
    template <class L> static auto find(L& list, int id) -> decltype(&list.begin()->second) {
        for (auto& [key, value] : list) {
            if (key == id) {
                return &value;
            }
        }
        return nullptr;
    }
    void setEntryText(int id, std::string_view text) override {
        if (std::string* t = find(texts, id)) {
            *t = text;
        } else {
            texts.emplace_back(id, std::string(text));
        }
    }
    void pressButton(const FieldBinding& group, int index) override {
        const int count = static_cast<int>(group.buttonIds.size());
        const int value = (index >= 0 && index < count) ? index : -1;
        if (int* p = find(pressed, group.controlId)) {
            *p = value;
        } else {
            pressed.emplace_back(group.controlId, value);
        }
    }
    bool keepsNumbers() const override { return true; }
    void setEntryNumber(int id, double value) override {
        if (double* v = find(numbers, id)) {
            *v = value;
        } else {
            numbers.emplace_back(id, value);
        }
    }
    std::optional<double> entryNumber(int id) const override {
        const double* v = find(numbers, id);
        return v ? std::optional<double>(*v) : std::nullopt;
    }
    std::string entryText(int id) const override {
        const std::string* t = find(texts, id);
        return t ? *t : std::string();
    }
    int pressedButton(const FieldBinding& group) const override {
        const int* p = find(pressed, group.controlId);
        return p ? *p : -1;
    }
    // A check box shows and keeps its member.
    void tick(const FieldBinding&, bool) override {}
    bool isTicked(const FieldBinding& box) const override { return box.integer.get() != 0; }
};

template <class Form> class HeadlessForm final : public Form {
  public:
    explicit HeadlessForm(RunState& state) : state_(state) {}

    int showModal() override {
        if (passed_) {
            // A check sent the run back to a form that was already left with Next: the same
            // values would fail again, so the run ends on the message of that check.
            if (!state_.run.failure) {
                state_.run.failure =
                    state_.run.messages.empty()
                        ? RunMessage{"照査が同じ入力画面に戻りました", "エラー：照査", kStyleStop}
                        : state_.run.messages.back();
            }
            return kDialogCancelled;
        }
        applyTypedOverPresets();
        // Shown as the entries would show the members, then left with Next by the rule of
        // every form, which reads them back and shows the message of a field it cannot read.
        Entries entries;
        const std::vector<FieldBinding> bindings = this->bindings();
        fillFields(bindings, entries);
        const FormClose close =
            pressFormButton(*this, bindings, FormButton::Next, entries, state_.messages);
        if (!close.closes) {
            // A form would stay open for the user to correct the entry; nobody types here, so
            // the run ends on that message as its failure.
            if (!state_.run.failure) {
                state_.run.failure = state_.run.messages.back();
            }
            return kDialogCancelled;
        }
        passed_ = true;
        return close.dialogResult;
    }

  private:
    // A row that the step presets before every show rather than copying it from the record
    // (the chloride diffusion coefficients chosen from the binder) takes the value the user
    // gave instead; without one the preset stands.
    void applyTypedOverPresets() {
        for (const FormField<Form>& f : Form::fields()) {
            if (f.record == nullptr || f.copy != Copy::ToRecord ||
                !state_.given.test(static_cast<size_t>(f.record - kRecordFields.data()))) {
                continue;
            }
            if (f.kind == FieldKind::Number) {
                this->*f.number = state_.typed.*(f.record->number);
            } else {
                f.wholeIn(*this).set(f.record->wholeIn(state_.typed));
            }
        }
    }

    RunState& state_;
    bool passed_ = false;
};

class HeadlessFactory final : public StepFormFactory {
  public:
    explicit HeadlessFactory(RunState& state) : state_(state) {}
    StepForms createForms() override {
        return makeEachForm([this](auto form, const StepRow&) {
            using Form = typename decltype(form)::type;
            return std::make_unique<HeadlessForm<Form>>(state_);
        });
    }

  private:
    RunState& state_;
};

} // namespace

HeadlessRun runHeadless(VerificationRecord& record, const GivenFields& given, RunLog* log) {
    HeadlessRun run;
    HeadlessTree tree;
    HeadlessBoxes boxes(run);
    HeadlessMessages messages(run);
    buildStepTree(tree, record);
    tree.selectItem(record.treeItems[toInt(StepIndex::Root)]);
    RunState state{run, record, given, messages};
    HeadlessFactory factory(state);
    StepSequencer(record, tree, boxes, messages, factory, log).run();
    return run;
}

} // namespace vorla

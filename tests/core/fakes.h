// Fakes of the screen for headless tests: a step tree, the result boxes, the message boxes and
// scripted step forms that answer each show with typed texts, pressed buttons and a button.
#pragma once

#include "procedure/step_forms.h"
#include "procedure/step_registry.h"
#include "procedure/step_sequencer.h"
#include "procedure/step_tree_items.h"
#include "record/result_boxes.h"
#include "record/screen.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vorla::testing {

class FakeTree : public StepTree {
  public:
    TreeItemId selectedItem() const override { return selected; }
    void selectItem(TreeItemId item) override { selected = item; }
    TreeItemId insertItem(std::string_view text, TreeItemId parent) override {
        texts.emplace_back(text);
        parents.push_back(parent);
        return static_cast<TreeItemId>(texts.size()); // 1-based: 0 is "no item"
    }

    TreeItemId selected = kNoTreeItem;
    std::vector<std::string> texts;
    std::vector<TreeItemId> parents;
};

class FakeBoxes : public ResultBoxes {
  public:
    void setBoxText(Box box, std::string_view text) override {
        texts[toInt(box)] = std::string(text);
    }
    std::string text(Box box) const { return text(toInt(box)); }
    std::string text(int boxId) const {
        auto it = texts.find(boxId);
        return it == texts.end() ? std::string() : it->second;
    }
    std::map<int, std::string> texts;
};

struct Message {
    std::string text, caption;
    MessageStyle style;
};

class FakeMessages : public MessageService {
  public:
    void showMessage(std::string_view text, std::string_view caption, MessageStyle style) override {
        log.push_back({std::string(text), std::string(caption), style});
    }
    std::vector<Message> log;
};

enum class Button { Next, Back, Abort, CloseBox, CannotShow };

// The button's name, for test names and the fuzzer's trace ("Next", "CloseBox").
inline const char* buttonName(Button b) {
    switch (b) {
    case Button::Next:
        return "Next";
    case Button::Back:
        return "Back";
    case Button::Abort:
        return "Abort";
    case Button::CloseBox:
        return "CloseBox";
    case Button::CannotShow:
        return "CannotShow";
    }
    return "?";
}

// One answer of a scripted form. Texts and group choices are typed over what the form was
// filled with; edit changes members directly (check boxes the form keeps itself).
struct Answer {
    std::string form; // name of the form expected to be shown ("" accepts any)
    std::map<int, std::string> texts;
    std::map<int, int> groups; // first button ID of the group -> pressed index, -1 none
    std::function<void(StepForm&)> edit;
    Button button = Button::Next;
};

// The edit of the select-method form that ticks the items of the bits: 0 carbonation,
// 1 chloride, 2 freeze-thaw, 3 watertightness.
inline std::function<void(StepForm&)> tickingItems(int items) {
    return [items](StepForm& f) {
        auto& s = static_cast<SelectMethodForm&>(f);
        s.selCarbonation = items & 1;
        s.selChloride = (items >> 1) & 1;
        s.selFreezeThaw = (items >> 2) & 1;
        s.selWatertight = (items >> 3) & 1;
    };
}

// One showing of the named form: texts typed over what it was filled with, groups pressed,
// then the button.
inline Answer showingOf(std::string form, std::map<int, std::string> texts,
                        std::map<int, int> groups = {}, Button button = Button::Next) {
    Answer a;
    a.form = std::move(form);
    a.texts = std::move(texts);
    a.groups = std::move(groups);
    a.button = button;
    return a;
}

// The answers of a run's forms, by form name. A form shown takes the first queued answer for
// its name (or one for any form); the answers for one form are played in the order queued.
// A form the script names nowhere is passed as a person who accepts what it shows would pass
// it: Next with the values it was filled with. The faults a test sees in `unexpected`, where
// the form stops the run (it aborts): an answer for another form queued before the form's
// own (the forms came in another order than scripted, or one was never shown), a form named
// but shown more often than its answers, and a passed form whose values Next refuses.
struct Script {
    std::deque<Answer> answers;
    std::vector<std::string> shown;      // every show, by form name
    std::vector<std::string> passed;     // forms named by no answer, passed with their values
    std::vector<std::string> unexpected; // the faults above, one text each
    std::vector<int> focus;              // entry given the focus after a failed Next
    MessageService* messages = nullptr;
    // Asked for the next answer once the queued ones are used up, with the name of the form
    // shown and the form itself (as it was filled); nothing means the form aborts.
    std::function<std::optional<Answer>(const std::string& form, StepForm& shown)> supply;

    // The forms of the answers not played yet, in the order queued: empty at the end of a run
    // whose every answer was used.
    std::vector<std::string> unused() const {
        std::vector<std::string> forms;
        for (const Answer& a : answers) {
            forms.push_back(a.form.empty() ? std::string("(any)") : a.form);
        }
        return forms;
    }

    // What the form shown does next: play an answer, pass with its values, or stop.
    enum class Turn { Play, Pass, Stop };
    Turn next(const std::string& form, StepForm& shown, Answer& answer) {
        if (answers.empty() && supply) {
            if (std::optional<Answer> more = supply(form, shown)) {
                answers.push_back(std::move(*more));
            }
        }
        if (answers.empty()) {
            return Turn::Stop; // the script has ended: the run ends at this form
        }
        const auto own = std::find_if(answers.begin(), answers.end(), [&](const Answer& a) {
            return a.form.empty() || a.form == form;
        });
        if (own == answers.begin()) {
            answer = std::move(answers.front());
            answers.pop_front();
            played_.insert(form);
            passing_.clear();
            return Turn::Play;
        }
        if (own == answers.end() && played_.count(form) == 0) {
            if (passing_ == form) { // the step showed it again: its values did not pass
                unexpected.push_back(form + " passed, Next refused its values");
                return Turn::Stop;
            }
            passed.push_back(form);
            passing_ = form;
            return Turn::Pass;
        }
        unexpected.push_back(form + " shown, " + answers.front().form + " expected");
        return Turn::Stop;
    }

  private:
    std::set<std::string> played_; // forms an answer was played for
    std::string passing_;          // the form passed last, with no answer played since
};

// What a scripted form shows: entry texts, pressed buttons, and the states the form's own
// rules gave its controls. Check boxes live in their members, which an answer's edit changes.
struct ScriptedScreen : FieldSource, FieldSink, FormControls {
    std::map<int, std::string> entries;
    std::map<int, int> pressed; // first button of a group -> index
    std::map<int, bool> enabled;
    std::map<int, bool> readOnly;
    std::map<int, bool> ticked; // as filled

    std::string entryText(int id) const override {
        auto it = entries.find(id);
        return it == entries.end() ? std::string() : it->second;
    }
    int pressedButton(const FieldBinding& group) const override {
        auto it = pressed.find(group.controlId);
        return it == pressed.end() ? -1 : it->second;
    }
    bool isTicked(const FieldBinding& box) const override { return box.integer.get() != 0; }
    void setEntryText(int id, std::string_view text) override { entries[id] = std::string(text); }
    void pressButton(const FieldBinding& group, int index) override {
        const int count = static_cast<int>(group.buttonIds.size());
        pressed[group.controlId] = (index >= 0 && index < count) ? index : -1;
    }
    void tick(const FieldBinding& box, bool on) override { ticked[box.controlId] = on; }
    void enable(int id, bool on) override { enabled[id] = on; }
    void setReadOnly(int id, bool on) override { readOnly[id] = on; }
    void setText(int id, std::string_view text) override { entries[id] = std::string(text); }
    bool isChecked(int id) const override {
        auto it = ticked.find(id);
        return it != ticked.end() && it->second;
    }
};

// A step form that plays its showings from the script by its name. Without answers left it
// aborts, so a run always ends. It follows the form's own rules and closes by the core's close
// rule.
template <class Form> class ScriptedForm : public Form {
  public:
    ScriptedForm(std::string name, Script& script) : name_(std::move(name)), script_(script) {}

    int showModal() override {
        script_.shown.push_back(name_);
        ScriptedScreen screen;
        this->setUpControls(screen);
        fillFields(this->bindings(), screen);
        this->onShow(screen);
        for (;;) {
            Answer a;
            const Script::Turn turn = script_.next(name_, *this, a);
            if (turn == Script::Turn::Stop) {
                return kDialogCancelled;
            }
            for (auto& [id, text] : a.texts) {
                screen.entries[id] = text;
            }
            for (auto& [id, index] : a.groups) {
                screen.pressed[id] = index;
            }
            if (a.edit) {
                a.edit(*this);
            }
            FormButton button = FormButton::Abort;
            switch (a.button) {
            case Button::Abort:
            case Button::CloseBox:
                break;
            case Button::CannotShow:
                return kDialogFailed;
            case Button::Next:
                button = FormButton::Next;
                break;
            case Button::Back:
                button = FormButton::Back;
                break;
            }
            FakeMessages unheard;
            MessageService& messages = script_.messages ? *script_.messages : unheard;
            const FormClose close = pressFormButton(*this, button, screen, messages);
            if (close.closes) {
                return close.dialogResult;
            }
            if (turn == Script::Turn::Pass) {
                script_.unexpected.push_back(name_ + " passed, Next refused its values");
                return kDialogCancelled;
            }
            script_.focus.push_back(close.focusControl); // Next: the form stays open
        }
    }

  private:
    std::string name_;
    Script& script_;
};

class ScriptedFactory : public StepFormFactory {
  public:
    explicit ScriptedFactory(Script& script) : script_(script) {}
    StepForms createForms() override {
        ++created;
        return makeEachForm([this](auto form, const StepRow& row) {
            using Form = typename decltype(form)::type;
            return std::make_unique<ScriptedForm<Form>>(std::string(row.name), script_);
        });
    }
    int created = 0;

  private:
    Script& script_;
};

// A whole program's worth of state: the record with its tree built and the boxes refreshed,
// as after start-up, and a sequencer over scripted forms.
struct Bench {
    VerificationRecord record;
    FakeTree tree;
    FakeBoxes boxes;
    FakeMessages messages;
    Script script;
    ScriptedFactory factory{script};
    StepSequencer sequencer{record, tree, boxes, messages, factory};

    Bench() {
        script.messages = &messages;
        refreshBoxes(record, boxes);
        buildStepTree(tree, record);
    }

    void select(StepIndex i) { tree.selected = record.treeItems[toInt(i)]; }
    StepIndex selected() const { return stepIndexOfItem(tree.selected, record); }
    bool rootSelected() const { return tree.selected == record.treeItems[toInt(StepIndex::Root)]; }

    void answer(Answer a) { script.answers.push_back(std::move(a)); }
    void run() { sequencer.run(); }
};

} // namespace vorla::testing

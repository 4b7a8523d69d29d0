// The program's help: the pages of its contents, which page explains which step, box and
// command, and the short texts that context help mode shows for the main window's controls.
#pragma once

#include "procedure/step_registry.h"
#include "record/result_boxes.h"
#include "record/step_index.h"

#include <QString>
#include <QUrl>

#include <array>
#include <iterator>
#include <string_view>

namespace vorla::app {

struct HelpTopic {
    std::string_view page;  // file in the help resources, with an optional #anchor
    std::string_view title; // as listed in the contents, in Japanese (see helpTopicTitle)
    int level;              // 0 top level, 1 under the topic before it
};

// The contents: the titles are marked under "HelpContents" and shown by helpTopicTitle. The
// program and its procedure, each step's page in the step order (from the
// step registry), then the pages after the steps.
inline constexpr HelpTopic kTopicsBeforeSteps[] = {
    {"index.html", QT_TRANSLATE_NOOP("HelpContents", "Vorla ヘルプ"), 0},
    {"procedure.html", QT_TRANSLATE_NOOP("HelpContents", "照査の手順"), 0},
};
inline constexpr HelpTopic kTopicsAfterSteps[] = {
    {"result_form.html", QT_TRANSLATE_NOOP("HelpContents", "メイン画面と記号"), 0},
    {"calc_sheet.html", QT_TRANSLATE_NOOP("HelpContents", "計算書"), 0},
    {"reliability.html", QT_TRANSLATE_NOOP("HelpContents", "信頼性解析"), 0},
    {"commands.html", QT_TRANSLATE_NOOP("HelpContents", "メニュー・ツールバー・キー"), 0},
    {"files.html", QT_TRANSLATE_NOOP("HelpContents", "ファイルと印刷"), 0},
    {"exercise_data.html", QT_TRANSLATE_NOOP("HelpContents", "演習データと画面なしの照査"), 0},
};

inline constexpr auto kHelpTopics = [] {
    std::array<HelpTopic,
               std::size(kTopicsBeforeSteps) + kStepOrder.size() + std::size(kTopicsAfterSteps)>
        topics{};
    std::size_t n = 0;
    for (const HelpTopic& t : kTopicsBeforeSteps) {
        topics[n++] = t;
    }
    for (const StepRow& row : kStepOrder) {
        topics[n++] = {row.helpPage, row.helpTitle, 1};
    }
    for (const HelpTopic& t : kTopicsAfterSteps) {
        topics[n++] = t;
    }
    return topics;
}();

// The address of a help page ("carbonation.html", "result_form.html#panel0") in the loaded
// language: the Japanese pages lie in help/, their English versions under the same names in
// help/en/.
QUrl helpUrl(const QString& page);
// The page of an address of either language, with its anchor ("result_form.html#panel0").
QString helpPageOfUrl(const QUrl& url);

// A topic's title in the contents, in the loaded language.
QString helpTopicTitle(const HelpTopic& topic);

// The page that explains a step of the run.
QString helpPageOfStep(StepIndex step);
// The page that explains a box of the result form.
QString helpPageOfBox(Box box);
// The page that explains a command of the menus, keys and tool bar.
QString helpPageOfCommand(int commandId);

// What a box of the result form shows, for context help, in the loaded language; empty for an
// unknown box.
QString boxHelpText(Box box);

} // namespace vorla::app

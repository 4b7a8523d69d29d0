// The program's help: the pages of its contents, which page explains which step, box and
// command, and the short texts that context help mode shows for the main window's controls.
#pragma once

#include "sequencing/result_boxes.h"
#include "sequencing/step_index.h"

#include <QString>
#include <QUrl>

#include <array>
#include <string_view>

namespace vorla::app {

struct HelpTopic {
    std::string_view page;  // file in the help resources, with an optional #anchor
    std::string_view title; // as listed in the contents
    int level;              // 0 top level, 1 under the topic before it
};

inline constexpr std::array<HelpTopic, 18> kHelpTopics{{
    {"index.html", "Vorla ヘルプ", 0},
    {"procedure.html", "照査の手順", 0},
    {"select_method.html", "照査方法・項目の選択", 1},
    {"common_items.html", "共通事項", 1},
    {"carbonation.html", "<2．2> 中性化", 1},
    {"chloride.html", "<2．3> 塩化物イオン", 1},
    {"freeze_thaw.html", "<2．4> 凍結融解", 1},
    {"watertight.html", "<2．7> 水密性", 1},
    {"strength.html", "<6．4．2> 強度", 1},
    {"carb_rate.html", "<6．4．3> 中性化速度係数", 1},
    {"diffusion.html", "<6．4．4> 拡散係数", 1},
    {"dyn_modulus.html", "<6．4．5> 相対動弾性係数", 1},
    {"permeability.html", "<6．4．8> 透水係数", 1},
    {"result_form.html", "メイン画面と記号", 0},
    {"calc_sheet.html", "計算書", 0},
    {"commands.html", "メニュー・ツールバー・キー", 0},
    {"files.html", "ファイルと印刷", 0},
    {"exercise_data.html", "演習データと画面なしの照査", 0},
}};

// The address of a help page ("carbonation.html", "result_form.html#panel0").
QUrl helpUrl(const QString& page);

// The page that explains a step of the run.
QString helpPageOfStep(StepIndex step);
// The page that explains a box of the result form.
QString helpPageOfBox(Box box);
// The page that explains a command of the menus, keys and tool bar.
QString helpPageOfCommand(int commandId);

// What a box of the result form shows, for context help; empty for an unknown box.
QString boxHelpText(Box box);

} // namespace vorla::app

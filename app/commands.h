// The main window's commands as tables: each command's number, menu item text, status-bar
// prompt, tool tip, keys and tool bar icon; the four pop-up menus and the tool bar as lists of
// command numbers. The main window builds its actions, menus and tool bar from these by one
// loop each, so a change of a text or of the order is a change of one row.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace vorla::app {

enum CommandId : int {
    kFileNew = 57600,
    kFileOpen = 57601,
    kFileSave = 57603,
    kFileSaveAs = 57604,
    kFilePrintSetup = 57606,
    kFilePrint = 57607,
    kFilePrintPreview = 57609,
    kFileMruFirst = 57616, // 57616 to 57631: the recent files
    kEditCopy = 57634,
    kEditCut = 57635,
    kEditPaste = 57637,
    kEditUndo = 57643,
    kAppAbout = 57664,
    kAppExit = 57665,
    kHelpIndex = 57667,
    kContextHelp = 57669,
    kHelp = 57670,
    kDefaultHelp = 57671,
    kNextPane = 57680,
    kPrevPane = 57681,
    kViewToolBar = 59392,
    kViewStatusBar = 59393,
    kViewCharts = 32800,       // the chart panel's own toggle
    kFileOpenExercise = 33101, // exercise files (*.vorla.json)
    kFileSaveExercise = 33102,
    // The calculation sheet of the last run and its exports.
    kViewCalcSheet = 32801,
    kFileExportPdf = 32802,
    kFileExportCsv = 32803,
    kViewReliability = 32804, // the reliability analysis window
    kFileTitleBlock = 32805,  // the calculation sheet's title block
};

struct CommandRow {
    int id;
    std::string_view item;   // menu item text; empty for a command reached only by keys or buttons
    std::string_view prompt; // shown in the status bar while the item or button is highlighted
    std::string_view tip;    // tool tip of the tool bar button; empty for none
    std::string_view keys;   // key sequences in portable text, separated by "; "
    std::string_view icon;   // tool bar icon in the resources; empty for no button
    bool enabled;            // Undo, Cut, Copy, Paste and the pane keys have no handler
};

inline constexpr std::array<CommandRow, 28> kCommands{{
    {kFileNew, "新規作成(&N)", "新規にﾌｧｲﾙを作成", "新規ﾌｧｲﾙ", "Ctrl+N", "file-new", true},
    {kFileOpen, "開く(&O)...", "既存のﾌｧｲﾙを開く", "開く", "Ctrl+O", "file-open", true},
    {kFileSave, "上書き保存(&S)", "作業中のﾌｧｲﾙを上書きして保存", "保存", "Ctrl+S", "file-save",
     true},
    {kFileSaveAs, "名前を付けて保存(&A)...", "作業中のﾌｧｲﾙを新しい名前で保存", "名前をつけて保存",
     "", "", true},
    {kFileOpenExercise, "演習データを開く…", "保存した演習データ (*.vorla.json) を開く", "", "", "",
     true},
    {kFileSaveExercise, "演習データを保存…", "入力と結果を演習データ (*.vorla.json) に保存", "", "",
     "", true},
    {kFilePrint, "印刷(&P)...", "作業中のﾌｧｲﾙを印刷", "印刷", "Ctrl+P", "file-print", true},
    {kFilePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "印刷ｲﾒｰｼﾞを表示", "印刷ﾌﾟﾚﾋﾞｭｰ", "", "", true},
    {kFilePrintSetup, "ﾌﾟﾘﾝﾀの設定(&R)...", "ﾌﾟﾘﾝﾀ/印刷ｵﾌﾟｼｮﾝの変更", "印刷設定", "", "", true},
    {kFileTitleBlock, "表題欄…", "計算書の表題欄 (工事名、構造物、設計者など) を入力", "", "", "",
     true},
    {kFileExportPdf, "PDF に出力…", "計算書を PDF ﾌｧｲﾙに出力", "PDF に出力", "", "", true},
    {kFileExportCsv, "CSV に出力…", "結果の欄と計算書を CSV ﾌｧｲﾙに出力", "CSV に出力", "", "",
     true},
    {kAppExit, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示", "終了", "", "", true},
    {kEditUndo, "元に戻す(&U)", "直前に行った動作を元に戻す", "元に戻す", "Ctrl+Z; Alt+Backspace",
     "", false},
    {kEditCut, "切り取り(&T)", "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存", "切り取り",
     "Ctrl+X; Shift+Del", "edit-cut", false},
    {kEditCopy, "ｺﾋﾟｰ(&C)", "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存", "ｺﾋﾟｰ", "Ctrl+C; Ctrl+Ins",
     "edit-copy", false},
    {kEditPaste, "貼り付け(&P)", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け", "貼り付け", "Ctrl+V; Shift+Ins",
     "edit-paste", false},
    {kViewToolBar, "ﾂｰﾙ ﾊﾞｰ(&T)", "ﾂｰﾙ ﾊﾞｰの 表示/非表示", "ﾂｰﾙ ﾊﾞｰの表示切り替え", "", "", true},
    {kViewStatusBar, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示", "ｽﾃｰﾀｽ ﾊﾞｰの表示切り替え", "", "",
     true},
    {kViewCalcSheet, "計算書", "最後の照査の計算書を表示", "計算書", "Ctrl+K", "calc-sheet", true},
    {kViewCharts, "グラフ(&G)", "グラフ パネルの 表示/非表示", "グラフの表示切り替え", "",
     "view-charts", true},
    {kViewReliability, "信頼性解析…", "鋼材腐食発生の確率と信頼性指標を年ごとに求める",
     "信頼性解析", "", "", true},
    {kHelpIndex, "ﾄﾋﾟｯｸの検索(&H)", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸ", "", "", true},
    {kAppAbout, "Vorla のﾊﾞｰｼﾞｮﾝ情報(&A)...", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示",
     "ﾊﾞｰｼﾞｮﾝ情報", "", "help-about", true},
    {kHelp, "", "現在のﾀｽｸまたはｺﾏﾝﾄﾞのﾍﾙﾌﾟを表示", "ﾍﾙﾌﾟ", "F1", "", true},
    {kContextHelp, "", "ｸﾘｯｸされたﾎﾞﾀﾝ、ﾒﾆｭｰまたはｳｨﾝﾄﾞｳのﾍﾙﾌﾟを表示", "ﾍﾙﾌﾟ", "Shift+F1",
     "help-context", true},
    {kNextPane, "", "次のｳｨﾝﾄﾞｳに切り替える", "次のﾍﾟｲﾝ", "F6", "", false},
    {kPrevPane, "", "前のｳｨﾝﾄﾞｳに切り替える", "前のﾍﾟｲﾝ", "Shift+F6", "", false},
}};

// Separator in a menu or on the tool bar; the place of the recent files in the file menu.
inline constexpr int kSeparator = 0;
inline constexpr int kRecentFilesPlace = kFileMruFirst;

inline constexpr int kFileMenuItems[] = {
    kFileNew,          kFileOpen,         kFileSave,       kFileSaveAs,    kSeparator,
    kFileOpenExercise, kFileSaveExercise, kSeparator,      kFilePrint,     kFilePrintPreview,
    kFilePrintSetup,   kSeparator,        kFileTitleBlock, kFileExportPdf, kFileExportCsv,
    kSeparator,        kRecentFilesPlace, kSeparator,      kAppExit};
inline constexpr int kEditMenuItems[] = {kEditUndo, kSeparator, kEditCut, kEditCopy, kEditPaste};
inline constexpr int kViewMenuItems[] = {kViewToolBar,   kViewStatusBar, kSeparator,
                                         kViewCalcSheet, kViewCharts,    kViewReliability};
inline constexpr int kHelpMenuItems[] = {kHelpIndex, kSeparator, kAppAbout};

struct MenuRow {
    std::string_view title;
    std::span<const int> items; // command numbers, kSeparator between groups
};

inline constexpr std::array<MenuRow, 4> kMenus{{
    {"ﾌｧｲﾙ(&F)", kFileMenuItems},
    {"編集(&E)", kEditMenuItems},
    {"表示(&V)", kViewMenuItems},
    {"ﾍﾙﾌﾟ(&H)", kHelpMenuItems},
}};

inline constexpr std::array<int, 13> kToolBarButtons{
    kFileNew,   kFileOpen,  kFileSave,      kSeparator,  kEditCut,  kEditCopy,    kEditPaste,
    kSeparator, kFilePrint, kViewCalcSheet, kViewCharts, kAppAbout, kContextHelp,
};

// The recent-file entries: the placeholder while the list is empty and the prompt of each entry.
inline constexpr std::string_view kRecentFilesPlaceholder = "最近使ったﾌｧｲﾙ";
inline constexpr std::string_view kRecentFilePrompt = "指定のﾌｧｲﾙを開く";

// The status bar: the idle text, the text of context help mode, and the key-state panes.
inline constexpr std::string_view kIdlePrompt = "ﾍﾙﾌﾟを表示するには [F1] を押してください。";
inline constexpr std::string_view kContextHelpPrompt = "ﾍﾙﾌﾟを使用するｵﾌﾞｼﾞｪｸﾄを選択";
inline constexpr std::array<std::string_view, 4> kKeyStatePanes{"ｶﾅ", "CAP", "NUM", "SCRL"};

// The close button of the print preview.
inline constexpr std::string_view kPreviewClosePrompt = "印刷ﾌﾟﾚﾋﾞｭｰ ﾓｰﾄﾞの終わり";
inline constexpr std::string_view kPreviewCloseTip = "ﾌﾟﾚﾋﾞｭｰのｷｬﾝｾﾙ";

// The program title, the document type's texts and the untitled name.
inline constexpr std::string_view kProgramTitle = "Vorla";
inline constexpr std::string_view kFileFilter = "Vorla ﾌｧｲﾙ (*.vrl)";
inline constexpr std::string_view kDefaultSuffix = "vrl";
inline constexpr std::string_view kUntitled = "無題";

constexpr const CommandRow* findCommand(int id) {
    for (const CommandRow& c : kCommands) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace vorla::app

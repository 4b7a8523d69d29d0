// The main window's commands as tables: each command's number, menu item text, status-bar
// prompt, tool tip, keys and tool bar icon; the four pop-up menus and the tool bar as lists of
// command numbers. The main window builds its actions, menus and tool bar from these by one
// loop each, so a change of a text or of the order is a change of one row.
#pragma once

#include <QtGlobal>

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
    kViewLanguage = 32806,    // the language of the screen: its submenu of the two languages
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

inline constexpr std::array<CommandRow, 29> kCommands{{
    {kFileNew, QT_TRANSLATE_NOOP("Commands", "新規作成(&N)"),
     QT_TRANSLATE_NOOP("Commands", "新規にﾌｧｲﾙを作成"), QT_TRANSLATE_NOOP("Commands", "新規ﾌｧｲﾙ"),
     "Ctrl+N", "file-new", true},
    {kFileOpen, QT_TRANSLATE_NOOP("Commands", "開く(&O)..."),
     QT_TRANSLATE_NOOP("Commands", "既存のﾌｧｲﾙを開く"), QT_TRANSLATE_NOOP("Commands", "開く"),
     "Ctrl+O", "file-open", true},
    {kFileSave, QT_TRANSLATE_NOOP("Commands", "上書き保存(&S)"),
     QT_TRANSLATE_NOOP("Commands", "作業中のﾌｧｲﾙを上書きして保存"),
     QT_TRANSLATE_NOOP("Commands", "保存"), "Ctrl+S", "file-save", true},
    {kFileSaveAs, QT_TRANSLATE_NOOP("Commands", "名前を付けて保存(&A)..."),
     QT_TRANSLATE_NOOP("Commands", "作業中のﾌｧｲﾙを新しい名前で保存"),
     QT_TRANSLATE_NOOP("Commands", "名前をつけて保存"), "", "", true},
    {kFileOpenExercise, QT_TRANSLATE_NOOP("Commands", "演習データを開く…"),
     QT_TRANSLATE_NOOP("Commands", "保存した演習データ (*.vorla.json) を開く"), "", "", "", true},
    {kFileSaveExercise, QT_TRANSLATE_NOOP("Commands", "演習データを保存…"),
     QT_TRANSLATE_NOOP("Commands", "入力と結果を演習データ (*.vorla.json) に保存"), "", "", "",
     true},
    {kFilePrint, QT_TRANSLATE_NOOP("Commands", "印刷(&P)..."),
     QT_TRANSLATE_NOOP("Commands", "作業中のﾌｧｲﾙを印刷"), QT_TRANSLATE_NOOP("Commands", "印刷"),
     "Ctrl+P", "file-print", true},
    {kFilePrintPreview, QT_TRANSLATE_NOOP("Commands", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"),
     QT_TRANSLATE_NOOP("Commands", "印刷ｲﾒｰｼﾞを表示"), QT_TRANSLATE_NOOP("Commands", "印刷ﾌﾟﾚﾋﾞｭｰ"),
     "", "", true},
    {kFilePrintSetup, QT_TRANSLATE_NOOP("Commands", "ﾌﾟﾘﾝﾀの設定(&R)..."),
     QT_TRANSLATE_NOOP("Commands", "ﾌﾟﾘﾝﾀ/印刷ｵﾌﾟｼｮﾝの変更"),
     QT_TRANSLATE_NOOP("Commands", "印刷設定"), "", "", true},
    {kFileTitleBlock, QT_TRANSLATE_NOOP("Commands", "表題欄…"),
     QT_TRANSLATE_NOOP("Commands", "計算書の表題欄 (工事名、構造物、設計者など) を入力"), "", "",
     "", true},
    {kFileExportPdf, QT_TRANSLATE_NOOP("Commands", "PDF に出力…"),
     QT_TRANSLATE_NOOP("Commands", "計算書を PDF ﾌｧｲﾙに出力"),
     QT_TRANSLATE_NOOP("Commands", "PDF に出力"), "", "", true},
    {kFileExportCsv, QT_TRANSLATE_NOOP("Commands", "CSV に出力…"),
     QT_TRANSLATE_NOOP("Commands", "結果の欄と計算書を CSV ﾌｧｲﾙに出力"),
     QT_TRANSLATE_NOOP("Commands", "CSV に出力"), "", "", true},
    {kAppExit, QT_TRANSLATE_NOOP("Commands", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),
     QT_TRANSLATE_NOOP("Commands", "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示"),
     QT_TRANSLATE_NOOP("Commands", "終了"), "", "", true},
    {kEditUndo, QT_TRANSLATE_NOOP("Commands", "元に戻す(&U)"),
     QT_TRANSLATE_NOOP("Commands", "直前に行った動作を元に戻す"),
     QT_TRANSLATE_NOOP("Commands", "元に戻す"), "Ctrl+Z; Alt+Backspace", "", false},
    {kEditCut, QT_TRANSLATE_NOOP("Commands", "切り取り(&T)"),
     QT_TRANSLATE_NOOP("Commands", "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存"),
     QT_TRANSLATE_NOOP("Commands", "切り取り"), "Ctrl+X; Shift+Del", "edit-cut", false},
    {kEditCopy, QT_TRANSLATE_NOOP("Commands", "ｺﾋﾟｰ(&C)"),
     QT_TRANSLATE_NOOP("Commands", "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存"),
     QT_TRANSLATE_NOOP("Commands", "ｺﾋﾟｰ"), "Ctrl+C; Ctrl+Ins", "edit-copy", false},
    {kEditPaste, QT_TRANSLATE_NOOP("Commands", "貼り付け(&P)"),
     QT_TRANSLATE_NOOP("Commands", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け"),
     QT_TRANSLATE_NOOP("Commands", "貼り付け"), "Ctrl+V; Shift+Ins", "edit-paste", false},
    {kViewToolBar, QT_TRANSLATE_NOOP("Commands", "ﾂｰﾙ ﾊﾞｰ(&T)"),
     QT_TRANSLATE_NOOP("Commands", "ﾂｰﾙ ﾊﾞｰの 表示/非表示"),
     QT_TRANSLATE_NOOP("Commands", "ﾂｰﾙ ﾊﾞｰの表示切り替え"), "", "", true},
    {kViewStatusBar, QT_TRANSLATE_NOOP("Commands", "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
     QT_TRANSLATE_NOOP("Commands", "ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示"),
     QT_TRANSLATE_NOOP("Commands", "ｽﾃｰﾀｽ ﾊﾞｰの表示切り替え"), "", "", true},
    {kViewCalcSheet, QT_TRANSLATE_NOOP("Commands", "計算書"),
     QT_TRANSLATE_NOOP("Commands", "最後の照査の計算書を表示"),
     QT_TRANSLATE_NOOP("Commands", "計算書"), "Ctrl+K", "calc-sheet", true},
    {kViewCharts, QT_TRANSLATE_NOOP("Commands", "グラフ(&G)"),
     QT_TRANSLATE_NOOP("Commands", "グラフ パネルの 表示/非表示"),
     QT_TRANSLATE_NOOP("Commands", "グラフの表示切り替え"), "", "view-charts", true},
    {kViewReliability, QT_TRANSLATE_NOOP("Commands", "信頼性解析…"),
     QT_TRANSLATE_NOOP("Commands", "鋼材腐食発生の確率と信頼性指標を年ごとに求める"),
     QT_TRANSLATE_NOOP("Commands", "信頼性解析"), "", "", true},
    // The item names itself in both languages, so that it is found in either.
    {kViewLanguage, "表示言語 / Language",
     QT_TRANSLATE_NOOP("Commands", "画面の表示言語を日本語と英語で切り替える"), "", "", "", true},
    {kHelpIndex, QT_TRANSLATE_NOOP("Commands", "ﾄﾋﾟｯｸの検索(&H)"),
     QT_TRANSLATE_NOOP("Commands", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧"), QT_TRANSLATE_NOOP("Commands", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸ"),
     "", "", true},
    {kAppAbout, QT_TRANSLATE_NOOP("Commands", "Vorla のﾊﾞｰｼﾞｮﾝ情報(&A)..."),
     QT_TRANSLATE_NOOP("Commands", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示"),
     QT_TRANSLATE_NOOP("Commands", "ﾊﾞｰｼﾞｮﾝ情報"), "", "help-about", true},
    {kHelp, "", QT_TRANSLATE_NOOP("Commands", "現在のﾀｽｸまたはｺﾏﾝﾄﾞのﾍﾙﾌﾟを表示"),
     QT_TRANSLATE_NOOP("Commands", "ﾍﾙﾌﾟ"), "F1", "", true},
    {kContextHelp, "",
     QT_TRANSLATE_NOOP("Commands", "ｸﾘｯｸされたﾎﾞﾀﾝ、ﾒﾆｭｰまたはｳｨﾝﾄﾞｳのﾍﾙﾌﾟを表示"),
     QT_TRANSLATE_NOOP("Commands", "ﾍﾙﾌﾟ"), "Shift+F1", "help-context", true},
    {kNextPane, "", QT_TRANSLATE_NOOP("Commands", "次のｳｨﾝﾄﾞｳに切り替える"),
     QT_TRANSLATE_NOOP("Commands", "次のﾍﾟｲﾝ"), "F6", "", false},
    {kPrevPane, "", QT_TRANSLATE_NOOP("Commands", "前のｳｨﾝﾄﾞｳに切り替える"),
     QT_TRANSLATE_NOOP("Commands", "前のﾍﾟｲﾝ"), "Shift+F6", "", false},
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
inline constexpr int kViewMenuItems[] = {kViewToolBar, kViewStatusBar,   kSeparator, kViewCalcSheet,
                                         kViewCharts,  kViewReliability, kSeparator, kViewLanguage};
inline constexpr int kHelpMenuItems[] = {kHelpIndex, kSeparator, kAppAbout};

struct MenuRow {
    std::string_view title;
    std::span<const int> items; // command numbers, kSeparator between groups
};

inline constexpr std::array<MenuRow, 4> kMenus{{
    {QT_TRANSLATE_NOOP("Commands", "ﾌｧｲﾙ(&F)"), kFileMenuItems},
    {QT_TRANSLATE_NOOP("Commands", "編集(&E)"), kEditMenuItems},
    {QT_TRANSLATE_NOOP("Commands", "表示(&V)"), kViewMenuItems},
    {QT_TRANSLATE_NOOP("Commands", "ﾍﾙﾌﾟ(&H)"), kHelpMenuItems},
}};

inline constexpr std::array<int, 13> kToolBarButtons{
    kFileNew,   kFileOpen,  kFileSave,      kSeparator,  kEditCut,  kEditCopy,    kEditPaste,
    kSeparator, kFilePrint, kViewCalcSheet, kViewCharts, kAppAbout, kContextHelp,
};

// The recent-file entries: the placeholder while the list is empty and the prompt of each entry.
inline constexpr std::string_view kRecentFilesPlaceholder =
    QT_TRANSLATE_NOOP("Commands", "最近使ったﾌｧｲﾙ");
inline constexpr std::string_view kRecentFilePrompt =
    QT_TRANSLATE_NOOP("Commands", "指定のﾌｧｲﾙを開く");

// The status bar: the idle text, the text of context help mode, and the key-state panes.
inline constexpr std::string_view kIdlePrompt =
    QT_TRANSLATE_NOOP("Commands", "ﾍﾙﾌﾟを表示するには [F1] を押してください。");
inline constexpr std::string_view kContextHelpPrompt =
    QT_TRANSLATE_NOOP("Commands", "ﾍﾙﾌﾟを使用するｵﾌﾞｼﾞｪｸﾄを選択");
inline constexpr std::array<std::string_view, 4> kKeyStatePanes{QT_TRANSLATE_NOOP("Commands", "ｶﾅ"),
                                                                "CAP", "NUM", "SCRL"};

// The tool bar's and the chart panel's window titles.
inline constexpr std::string_view kToolBarTitle = QT_TRANSLATE_NOOP("Commands", "ﾂｰﾙ ﾊﾞｰ");
inline constexpr std::string_view kChartPanelTitle = QT_TRANSLATE_NOOP("Commands", "グラフ");

// The close button of the print preview.
inline constexpr std::string_view kPreviewClosePrompt =
    QT_TRANSLATE_NOOP("Commands", "印刷ﾌﾟﾚﾋﾞｭｰ ﾓｰﾄﾞの終わり");
inline constexpr std::string_view kPreviewCloseTip =
    QT_TRANSLATE_NOOP("Commands", "ﾌﾟﾚﾋﾞｭｰのｷｬﾝｾﾙ");

// The program title, the document type's texts and the untitled name.
inline constexpr std::string_view kProgramTitle = "Vorla";
inline constexpr std::string_view kFileFilter = QT_TRANSLATE_NOOP("Commands", "Vorla ﾌｧｲﾙ (*.vrl)");
inline constexpr std::string_view kDefaultSuffix = "vrl";
inline constexpr std::string_view kUntitled = QT_TRANSLATE_NOOP("Commands", "無題");

constexpr const CommandRow* findCommand(int id) {
    for (const CommandRow& c : kCommands) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace vorla::app

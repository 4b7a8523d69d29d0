// The main window's help: the version box, the help window and its pages by context, the What's
// This texts of the commands, the form and the bars; the calculation sheet's and the reliability
// analysis' windows and the title block.
#include "app/main_frame.h"

#include "app/about_dlg.h"
#include "app/calc_sheet_window.h"
#include "app/chart_sheet_figures.h"
#include "app/exercise_session.h"
#include "app/help_topics.h"
#include "app/help_window.h"
#include "app/item_text.h"
#include "app/language_choice.h"
#include "app/reliability_window.h"
#include "app/title_block_dlg.h"
#include "procedure/box_table.h"
#include "ui/chart_panel.h"
#include "ui/qt_text.h"
#include "ui/result_form_widget.h"
#include "ui/step_tree_widget.h"
#include "ui/translation.h"
#include "ui/vorla_view.h"

#include <QCoreApplication>

#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QWhatsThis>

namespace vorla::app {

namespace {

// The text as HTML with each formula in it ("αd = yd / (√t · γcb)": a symbol, " = ", and what
// follows up to the next Japanese character, with its unit and full stop; in English up to the
// end of the sentence or clause) on a line of its own that never wraps: the popup is then as
// wide as the longest formula.
QString withUnbrokenFormulas(const QString& text) {
    static const QRegularExpression japanese(QStringLiteral(
        "[^\\s　、。（）]+ = [^\\p{Han}\\p{Hiragana}\\p{Katakana}、。（）]*[^\\s\\p{Han}"
        "\\p{Hiragana}\\p{Katakana}、。（）](?:（[^）]*）)?。?"));
    static const QRegularExpression english(
        QStringLiteral("\\S+ = .+?(?:\\.(?=\\s|$)|(?=[,;]\\s)|$)"));
    const bool inEnglish = currentLanguage() == Language::English;
    const QRegularExpression& formula = inEnglish ? english : japanese;
    // The popup runs the text after a formula on beside it: English sentences keep their space.
    const auto part = [&](qsizetype from, qsizetype to) {
        const QString words = text.mid(from, to - from).trimmed().toHtmlEscaped();
        return inEnglish && from > 0 && !words.isEmpty() ? QLatin1Char(' ') + words : words;
    };
    QString html;
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator it = formula.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        html += part(last, m.capturedStart());
        html += QStringLiteral("<div style=\"white-space:nowrap\">") +
                m.captured().toHtmlEscaped() + QStringLiteral("</div>");
        last = m.capturedEnd();
    }
    return html + part(last, text.size());
}

// A text of the context help in the loaded language.
QString helpText(const char* source) {
    return QCoreApplication::translate("ContextHelp", source);
}

QString whatsThisText(const QString& title, const QString& body, const QString& page) {
    return QStringLiteral("<b>%1</b><br>%2<br><a href=\"%3\">%4</a>")
        .arg(title.toHtmlEscaped(), withUnbrokenFormulas(body), page,
             helpText(QT_TRANSLATE_NOOP("ContextHelp", "詳しい説明")));
}

} // namespace

void CMainFrame::installContextHelp() {
    // Set at the first use, and again at the first use after a change of language.
    const int language = static_cast<int>(currentLanguage());
    if (contextHelpLanguage_ == language) {
        return;
    }
    contextHelpLanguage_ = language;
    for (const CommandRow& spec : kCommands) {
        if (QAction* a = action(spec.id)) {
            const QString title =
                spec.item.empty() ? commandText(spec.tip) : withoutMnemonic(commandText(spec.item));
            a->setWhatsThis(
                whatsThisText(title, commandText(spec.prompt), helpPageOfCommand(spec.id)));
        }
    }
    const QString recentHelp =
        whatsThisText(commandText(kRecentFilesPlaceholder), commandText(kRecentFilePrompt),
                      QStringLiteral("commands.html#file"));
    for (QAction* recent : recentActions_) {
        recent->setWhatsThis(recentHelp);
    }

    view_->tree()->setWhatsThis(whatsThisText(
        helpText(QT_TRANSLATE_NOOP("ContextHelp", "ステップツリー")),
        helpText(QT_TRANSLATE_NOOP(
            "ContextHelp",
            "照査の位置を表します。［開始］は選ばれている項目のステップから始まります。")),
        QStringLiteral("result_form.html#tree")));
    view_->startButton()->setWhatsThis(
        whatsThisText(helpText(QT_TRANSLATE_NOOP("ContextHelp", "開始")),
                      helpText(QT_TRANSLATE_NOOP(
                          "ContextHelp", "ステップツリーで選ばれている項目から照査を始めます。")),
                      QStringLiteral("procedure.html")));
    view_->endButton()->setWhatsThis(
        whatsThisText(helpText(QT_TRANSLATE_NOOP("ContextHelp", "終了")),
                      helpText(QT_TRANSLATE_NOOP("ContextHelp", "プログラムを終了します。")),
                      QStringLiteral("result_form.html#buttons")));
    for (int i = 0; i < static_cast<int>(kResultPanels.size()); ++i) {
        if (ui::PaintedItem* panel = view_->panel(i)) {
            panel->setWhatsThis(whatsThisText(
                panel->title(),
                helpText(QT_TRANSLATE_NOOP("ContextHelp", "この欄の値と結果の一覧です。")),
                QStringLiteral("result_form.html#panel%1").arg(i)));
        }
    }
    // The panel's title and the box's label; the ideographic space between them is Japanese.
    const QString between = helpText(QT_TRANSLATE_NOOP("ContextHelp", "　"));
    for (const BoxRow& b : kResultBoxes) {
        const QString title = ui::translated("PanelTitle", kResultPanels[b.panel].title) + between +
                              ui::translated("BoxLabel", b.label);
        const QString text = whatsThisText(title, boxHelpText(b.id), helpPageOfBox(b.id));
        view_->box(b.id)->setWhatsThis(text);
        view_->boxLabel(b.id)->setWhatsThis(text);
    }
    chartDock_->setWhatsThis(whatsThisText(
        commandText(kChartPanelTitle),
        helpText(QT_TRANSLATE_NOOP("ContextHelp",
                                   "中性化深さ、塩化物イオン濃度と各照査の値をグラフで示します。")),
        QStringLiteral("charts.html")));
    statusBar()->setWhatsThis(
        whatsThisText(helpText(QT_TRANSLATE_NOOP("ContextHelp", "ステータスバー")),
                      helpText(QT_TRANSLATE_NOOP(
                          "ContextHelp", "メニューやボタンの説明と、キーの状態を表示します。")),
                      QStringLiteral("commands.html#statusbar")));
}

// ---------------------------------------------------------------------------------------------
// Version box and help

void CMainFrame::appAbout() {
    CAboutDlg about(this);
    about.exec();
}

CHelpWindow* CMainFrame::helpWindow() const {
    return help_.data();
}

CHelpWindow& CMainFrame::helpWindowInstance() {
    if (!help_) {
        help_ = new CHelpWindow; // a window of its own: usable beside a modal step form
    }
    return *help_;
}

void CMainFrame::helpIndex() {
    helpWindowInstance().showTopic(QStringLiteral("index.html"), nullptr, this);
}

void CMainFrame::helpForContext() {
    // The page of the box that has the focus, else of the step the tree's selection stands at.
    QString page;
    if (isPreviewShown()) {
        page = QStringLiteral("files.html");
    } else if (focusWidget() && chartDock_->isAncestorOf(focusWidget())) {
        page = charts_->currentHelpPage();
    } else if (auto* edit = qobject_cast<QLineEdit*>(focusWidget());
               edit && edit->objectName().startsWith(QStringLiteral("box"))) {
        page = helpPageOfBox(static_cast<Box>(edit->objectName().mid(3).toInt()));
    } else {
        const TreeItemId selected = view_->tree()->selectedItem();
        const auto& items = view_->record().treeItems;
        page = QStringLiteral("index.html");
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (selected != kNoTreeItem && items[i] == selected) {
                page = helpPageOfStep(static_cast<StepIndex>(i));
                break;
            }
        }
    }
    helpWindowInstance().showTopic(page, nullptr, this);
}

CCalcSheetWindow& CMainFrame::calcSheetInstance() {
    if (!sheet_) {
        sheet_ = new CCalcSheetWindow(
            *view_, [this] { return documentName(); }, this);
        sheet_->setTitleBlockSource([this] { return exercise_->titleBlock(); });
        sheet_->setFigures(chartSheetFigures(view_->record()));
        sheet_->setAppendix([this] { return reliabilityAppendix(study_, view_->record()); });
    }
    return *sheet_;
}

void CMainFrame::setReliabilityInputs(std::optional<std::vector<reliability::RandomInput>> inputs) {
    // Another file: its distributions, and no result of the record that was replaced.
    if (reliability_) {
        reliability_->cancel();
    }
    study_.inputs = std::move(inputs);
    study_.result.reset();
    study_.resultInputs.clear();
    if (reliability_) {
        reliability_->reload();
    }
}

void CMainFrame::viewReliability() {
    if (!reliability_) {
        reliability_ = new CReliabilityWindow(view_->record(), study_, this);
        connect(reliability_, &CReliabilityWindow::analysed, this, [this] {
            if (sheet_) {
                sheet_->refresh();
            }
        });
        connect(reliability_, &CReliabilityWindow::helpRequested, this, [this] {
            helpWindowInstance().showTopic(QStringLiteral("reliability.html"), nullptr, this);
        });
    }
    reliability_->show();
    reliability_->raise();
    reliability_->activateWindow();
}

void CMainFrame::viewCalcSheet() {
    CCalcSheetWindow& sheet = calcSheetInstance();
    sheet.refresh(); // the document's name may have changed since
    sheet.show();
    sheet.raise();
    sheet.activateWindow();
}

void CMainFrame::fileExportPdf() {
    calcSheetInstance().exportPdfWithDialog();
}

void CMainFrame::fileExportCsv() {
    calcSheetInstance().exportCsvWithDialog();
}

void CMainFrame::editTitleBlock() {
    TitleBlock names;
    names.values[kDesignerField] = profile_.designer;
    names.values[kCheckerField] = profile_.checker;
    CTitleBlockDlg dialog(exercise_->titleBlock(), names, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const TitleBlock block = dialog.block();
    exercise_->setTitleBlock(block);
    profile_.designer = block.values[kDesignerField];
    profile_.checker = block.values[kCheckerField];
    if (sheet_) {
        sheet_->refresh();
    }
}

void CMainFrame::contextHelp() {
    QWhatsThis::enterWhatsThisMode();
}

} // namespace vorla::app

// Pages and context-help texts of the help.
#include "app/help_topics.h"

#include "app/commands.h"
#include "app/language_choice.h"
#include "procedure/box_table.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

namespace vorla::app {

namespace {

// Maps steps, boxes and commands to help pages with their anchors, and turns such a page into a
// resource URL and back. Pages are named without a language: helpUrl() alone adds the English
// folder, so one mapping serves both languages.
constexpr const char* kEnglishFolder = "en/";

} // namespace

QUrl helpUrl(const QString& page) {
    const QString folder =
        currentLanguage() == Language::English ? QString::fromLatin1(kEnglishFolder) : QString();
    // In English "commands.html#edit" becomes qrc:/vorla/help/en/commands.html#edit; QUrl takes
    // the part after # as the fragment.
    return QUrl(QStringLiteral("qrc:/vorla/help/") + folder + page);
}

QString helpPageOfUrl(const QUrl& url) {
    // The inverse of helpUrl(): the folder is dropped and the fragment kept, so both languages
    // give the same page name.
    return url.fileName() + (url.hasFragment() ? QStringLiteral("#") + url.fragment() : QString());
}

QString helpTopicTitle(const HelpTopic& topic) {
    return ui::translated("HelpContents", topic.title);
}

QString helpPageOfStep(StepIndex step) {
    // The step table decides first; the switch serves only steps without a row there.
    if (const StepRow* row = stepRow(step)) {
        return qs(row->helpPage);
    }
    switch (step) {
    case StepIndex::Chapter2:
        return QStringLiteral("procedure.html#chapter2");
    case StepIndex::Section64:
        return QStringLiteral("procedure.html#section64");
    default:
        return QStringLiteral("procedure.html");
    }
}

QString helpPageOfBox(Box box) {
    for (const BoxRow& b : kResultBoxes) {
        if (b.id == box) {
            // The anchor is built from the row's panel, so panel 3 leads to #panel3, and the
            // anchors in the page must follow that pattern.
            return QStringLiteral("result_form.html#panel%1").arg(b.panel);
        }
    }
    return QStringLiteral("result_form.html");
}

QString helpPageOfCommand(int commandId) {
    switch (commandId) {
    case kEditUndo:
    case kEditCut:
    case kEditCopy:
    case kEditPaste:
        return QStringLiteral("commands.html#edit");
    case kViewToolBar:
    case kViewStatusBar:
    case kViewLanguage:
        return QStringLiteral("commands.html#view");
    case kViewCharts:
        return QStringLiteral("charts.html");
    case kViewReliability:
        return QStringLiteral("reliability.html");
    case kHelpIndex:
    case kAppAbout:
    case kHelp:
    case kContextHelp:
    case kDefaultHelp:
        return QStringLiteral("commands.html#help");
    case kViewCalcSheet:
    case kFileExportPdf:
    case kFileExportCsv:
        return QStringLiteral("calc_sheet.html");
    case kFileOpenExercise:
    case kFileSaveExercise:
        return QStringLiteral("exercise_data.html#commands");
    default:
        // A command without a case of its own lands in the file section, so a new command of
        // another menu needs a case here.
        return QStringLiteral("commands.html#file");
    }
}

QString boxHelpText(Box box) {
    // Each box's text is declared with its row (by its step, or among the form's own boxes).
    const int at = boxPosition(box);
    // A negative position means the box has no row; it must be caught before the cast, which would
    // turn it into a huge index.
    return at < 0 ? QString()
                  : ui::translated("BoxHelp", kResultBoxes[static_cast<std::size_t>(at)].help);
}

} // namespace vorla::app

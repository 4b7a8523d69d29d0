// Layout of the freeze-thaw form: a table of framed, centred cells with row and column
// headings, and a push-style button with its Emin in each of the eight value cells.
#include "ui/freeze_thaw_dlg.h"

#include "sequencing/number_text.h"
#include "ui/qt_text.h"

#include <QAbstractButton>
#include <QLabel>

namespace vorla::ui {

namespace {

StepButtons freezeThawButtons() {
    StepButtons b;
    b.abort = QStringLiteral("ｷｬﾝｾﾙ");
    return b;
}

// The grid in dialog units: a column of row headings, then four value columns; two rows of
// column headings above two rows of values.
constexpr int kLeft = 7;
constexpr int kHeadingWidth = 58;
constexpr int kColumnWidth = 52;
constexpr int kTop = 27;
constexpr int kWeatherHeight = 20;
constexpr int kSectionHeight = 18;
constexpr int kRowHeight = 22;

constexpr int columnX(int column) {
    return kLeft + kHeadingWidth + column * kColumnWidth;
}
constexpr int rowY(int row) {
    return kTop + kWeatherHeight + kSectionHeight + row * kRowHeight;
}

// A heading as one line for a name: without the blanks that break it on the form.
QString unbroken(std::string_view heading) {
    QString text = qs(heading);
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x3000));
    return text;
}

} // namespace

CFreezeThawDlg::CFreezeThawDlg(QWidget* owner, MessageService& messages)
    : StepDialogOf(owner, messages, QStringLiteral("2．4　凍結融解作用に関する照査"),
                   freezeThawButtons()) {
    // clang-format off
    addStatic({kLeft, 6, 267, 18},
              QStringLiteral("凍害に関するコンクリート構造物の性能を満足するための相対動弾性係数の最小限界値　Emin (%)"),
              kMultiLine);
    // clang-format on

    // Column headings: the weather over two columns each, then the section of each column.
    addCell({kLeft, kTop, kHeadingWidth, kWeatherHeight + kSectionHeight}, QString());
    const EMinTable& table = kEMinTable;
    for (int half = 0; half < 2; ++half) {
        addCell({columnX(2 * half), kTop, 2 * kColumnWidth, kWeatherHeight},
                qs(table.weather[half]));
    }
    for (int column = 0; column < 4; ++column) {
        addCell({columnX(column), kTop + kWeatherHeight, kColumnWidth, kSectionHeight},
                qs(table.section[column % 2]));
    }

    // Row headings, then the value cells row by row so that Tab and the arrows read the
    // table line by line.
    for (int row = 0; row < 2; ++row) {
        addCell({kLeft, rowY(row), kHeadingWidth, kRowHeight}, qs(table.exposure[row]));
    }
    // Each button is named with its column and row, as a screen reader reads a table cell:
    // "weather／section／exposure: Emin".
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int cell = eMinCellIndex(column, row);
            const DlgRect frame{columnX(column), rowY(row), kColumnWidth, kRowHeight};
            addCell(frame, QString());
            const QString emin = QString::fromStdString(formatGeneral(kCellEMin[cell]));
            QAbstractButton* button =
                addRadio(kCellButtons[cell], {frame.x + 12, frame.y + 4, frame.width - 24, 14},
                         emin, kPushLike);
            button->setAccessibleName(QStringLiteral("%1／%2／%3: %4")
                                          .arg(unbroken(table.weather[column / 2]),
                                               unbroken(table.section[column % 2]),
                                               unbroken(table.exposure[row]), emin));
        }
    }

    addFigure(151, 110, 115);

    addButtonRow(161);
}

void CFreezeThawDlg::addCell(const DlgRect& rect, const QString& text) {
    QLabel* cell = addStatic(rect, text, kFramed | kCentered | kMultiLine);
    cell->setAlignment(Qt::AlignCenter);
}

} // namespace vorla::ui

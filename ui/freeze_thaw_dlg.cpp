// Layout of the freeze-thaw form: a table of framed, centred cells with row and column
// headings, and a push-style button with its Emin in each of the eight value cells.
#include "ui/freeze_thaw_dlg.h"

#include <QLabel>

#include <array>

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

struct Cell {
    int id;
    int column;
    int row;
    const char* emin;
};

// Down each column, then on to the next: the index order of the group.
constexpr std::array<Cell, 8> kCells{{
    {1013, 0, 0, "85"},
    {1014, 0, 1, "70"},
    {1017, 1, 0, "70"},
    {1018, 1, 1, "60"},
    {1019, 2, 0, "85"},
    {1020, 2, 1, "70"},
    {1021, 3, 0, "60"},
    {1022, 3, 1, "60"},
}};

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
    addCell({columnX(0), kTop, 2 * kColumnWidth, kWeatherHeight},
            QStringLiteral("気象状況が激しい場合または凍結融解がしばしば繰り返される場合"));
    addCell({columnX(2), kTop, 2 * kColumnWidth, kWeatherHeight},
            QStringLiteral("気象作用が激しくない場合、氷点下の気温になることがまれな場合"));
    for (int column = 0; column < 4; ++column) {
        addCell({columnX(column), kTop + kWeatherHeight, kColumnWidth, kSectionHeight},
                column % 2 == 0 ? QStringLiteral("断面が薄い場合")
                                : QStringLiteral(" 断面が一般の 場合"));
    }

    // Row headings, then the value cells row by row so that Tab and the arrows read the
    // table line by line.
    addCell({kLeft, rowY(0), kHeadingWidth, kRowHeight},
            QStringLiteral("　しばしば水で　飽和される場合"));
    addCell({kLeft, rowY(1), kHeadingWidth, kRowHeight}, QStringLiteral("普通の露出状態の場合"));
    for (int row = 0; row < 2; ++row) {
        for (const Cell& cell : kCells) {
            if (cell.row != row) {
                continue;
            }
            const DlgRect frame{columnX(cell.column), rowY(row), kColumnWidth, kRowHeight};
            addCell(frame, QString());
            addRadio(cell.id, {frame.x + 12, frame.y + 4, frame.width - 24, 14},
                     QString::fromLatin1(cell.emin), kPushLike);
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

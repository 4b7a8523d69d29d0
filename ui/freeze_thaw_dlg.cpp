// Layout of the freeze-thaw form: a table of centred cells with row and column headings, and a
// push-style button with its Emin in each of the eight value cells. The table's lines are
// painted once under the cells, one pixel wide, so that neighbouring cells share one line;
// the cell of the chosen Emin is filled with the selection colour.
#include "ui/freeze_thaw_dlg.h"

#include "numbers/number_text.h"
#include "ui/translation.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

#include <memory>
#include <vector>

#include <QCoreApplication>

namespace vorla::ui {

namespace {

StepButtons freezeThawButtons() {
    StepButtons b;
    b.abort = QCoreApplication::translate("vorla::ui::CFreezeThawDlg", "ｷｬﾝｾﾙ");
    return b;
}

// The grid in dialog units: a column of row headings, then four value columns; two rows of
// column headings above two rows of values.
constexpr int kLeft = 7;
constexpr int kHeadingWidth = 58;
constexpr int kColumnWidth = 52;
constexpr int kTop = 27;
constexpr int kWeatherHeight = 26; // three lines: the weather texts break only between phrases
constexpr int kSectionHeight = 17;
constexpr int kRowHeight = 22;

constexpr int columnX(int column) {
    return kLeft + kHeadingWidth + column * kColumnWidth;
}
constexpr int rowY(int row) {
    return kTop + kWeatherHeight + kSectionHeight + row * kRowHeight;
}

// A heading of the table in the loaded language.
QString headingText(std::string_view heading) {
    return translated("StepForm", heading);
}

// A heading as one line for a name: without the blanks that break it on the form.
QString unbroken(std::string_view heading) {
    QString text = headingText(heading);
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x3000));
    return text;
}

// Room between a heading's text and the lines of its cell, in pixels.
constexpr int kCellPadding = 2;

} // namespace

// The table's cells in pixels, each with its value button if it has one.
class CFreezeThawDlg::Grid {
  public:
    void addCell(const QRect& rect, QAbstractButton* value) { cells_.push_back({rect, value}); }

    // The cell of the chosen Emin, empty when none is chosen.
    QRect chosenCell() const {
        for (const Cell& c : cells_) {
            if (c.value && c.value->isChecked()) {
                return c.rect;
            }
        }
        return {};
    }

    void paint(QPainter& p, const QPalette& palette) const {
        const QRect chosen = chosenCell();
        const QColor highlight = palette.color(QPalette::Highlight);
        if (!chosen.isNull()) {
            QColor fill = highlight;
            fill.setAlpha(60);
            p.fillRect(chosen, fill);
        }
        // Each cell draws its top and left line; the table's right and bottom close it.
        p.setPen(palette.color(QPalette::WindowText));
        QRect all;
        for (const Cell& c : cells_) {
            const QRect& r = c.rect;
            p.drawLine(r.left(), r.top(), r.right() + 1, r.top());
            p.drawLine(r.left(), r.top(), r.left(), r.bottom() + 1);
            all = all.united(r);
        }
        p.drawLine(all.left(), all.bottom() + 1, all.right() + 1, all.bottom() + 1);
        p.drawLine(all.right() + 1, all.top(), all.right() + 1, all.bottom() + 1);
        if (!chosen.isNull()) {
            // A frame in the selection colour just inside the chosen cell's lines.
            p.setPen(QPen(highlight, 2));
            p.drawRect(chosen.adjusted(2, 2, -1, -1));
        }
    }

  private:
    struct Cell {
        QRect rect;
        QAbstractButton* value;
    };
    std::vector<Cell> cells_;
};

CFreezeThawDlg::~CFreezeThawDlg() = default;

QRect CFreezeThawDlg::chosenCell() const {
    return grid_->chosenCell();
}

void CFreezeThawDlg::paintEvent(QPaintEvent* event) {
    StepDialogOf::paintEvent(event);
    QPainter p(this);
    grid_->paint(p, palette());
}

CFreezeThawDlg::CFreezeThawDlg(QWidget* owner, MessageService& messages)
    : StepDialogOf(owner, messages, tr("2．4　凍結融解作用に関する照査"), freezeThawButtons()) {
    // clang-format off
    addStatic({kLeft, 6, 267, 18},
              tr("凍害に関するコンクリート構造物の性能を満足するための相対動弾性係数の最小限界値　Emin (%)"),
              kMultiLine);
    // clang-format on
    grid_ = std::make_unique<Grid>();

    // Column headings: the weather over two columns each, then the section of each column.
    addCell({kLeft, kTop, kHeadingWidth, kWeatherHeight + kSectionHeight}, QString());
    const EMinTable& table = kEMinTable;
    for (int half = 0; half < 2; ++half) {
        addCell({columnX(2 * half), kTop, 2 * kColumnWidth, kWeatherHeight},
                headingText(table.weather[half]));
    }
    for (int column = 0; column < 4; ++column) {
        addCell({columnX(column), kTop + kWeatherHeight, kColumnWidth, kSectionHeight},
                headingText(table.section[column % 2]));
    }

    // Row headings, then the value cells row by row so that Tab and the arrows read the
    // table line by line.
    for (int row = 0; row < 2; ++row) {
        addCell({kLeft, rowY(row), kHeadingWidth, kRowHeight}, headingText(table.exposure[row]));
    }
    // Each button is named with its column and row, as a screen reader reads a table cell:
    // "weather／section／exposure: Emin".
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int cell = eMinCellIndex(column, row);
            const DlgRect frame{columnX(column), rowY(row), kColumnWidth, kRowHeight};
            const QString emin = QString::fromStdString(formatGeneral(kCellEMin[cell]));
            QAbstractButton* button =
                addRadio(kCellButtons[cell], {frame.x + 12, frame.y + 4, frame.width - 24, 14},
                         emin, kPushLike);
            addCell(frame, QString(), button);
            button->setAccessibleName(tr("%1／%2／%3: %4")
                                          .arg(unbroken(table.weather[column / 2]),
                                               unbroken(table.section[column % 2]),
                                               unbroken(table.exposure[row]), emin));
        }
    }

    addFigure(151, 110, 118); // below the table, which is as tall as its three-line headings

    addButtonRow(161);
}

void CFreezeThawDlg::addCell(const DlgRect& rect, const QString& text, QAbstractButton* value) {
    grid_->addCell(units().rect(rect), value);
    if (value) {
        connect(value, &QAbstractButton::toggled, this, [this] { update(); });
    }
    if (text.isEmpty()) {
        return;
    }
    QLabel* cell = addStatic(rect, text, kCentered | kMultiLine);
    cell->setContentsMargins(kCellPadding, 0, kCellPadding, 0);
    cell->setAlignment(Qt::AlignCenter);
    cell->resize(cell->width(), std::max(cell->height(), cell->heightForWidth(cell->width())));
}

} // namespace vorla::ui

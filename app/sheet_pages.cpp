// Layout of the calculation sheet on pages: the sheet is cut into blocks (title, section
// heading, a table's column titles, one row, a figure, the summary), each measured at the
// device's resolution; blocks go onto the page while they fit, a block that does not fit
// starts the next page, and a section heading never stands alone at the foot of a page.
#include "app/sheet_pages.h"

#include "ui/form_font.h"
#include "ui/qt_text.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace vorla::app {

namespace {

// Divides the device's dots per inch to give dots per millimetre: at 600 dpi, 600 / 25.4 is about
// 23.6.
constexpr double kMmPerInch = 25.4;

// Column widths of a section's table and of the summary, as parts of the text width.
constexpr double kSheetColumns[] = {0.08, 0.17, 0.30, 0.27, 0.09, 0.09};
constexpr double kSummaryColumns[] = {0.18, 0.56, 0.12, 0.14};
// The title block: two label-value pairs a row.
constexpr double kTitleBlockColumns[] = {0.15, 0.45, 0.12, 0.28};

// One piece of rich text, laid out once at a fixed width. Pagination reads its height and painting
// draws the same layout, so the space reserved is the space used.
class Cell {
  public:
    Cell(const QString& html, double width, const QFont& font, QPaintDevice* device,
         bool alignRight = false) {
        doc_ = std::make_unique<QTextDocument>();
        // The paint device is set before any content, so that point sizes are turned into device
        // dots and height() comes out in the same units as the page.
        doc_->documentLayout()->setPaintDevice(device);
        doc_->setDefaultFont(font);
        // QTextDocument has a margin of its own by default; without this it would add to the
        // padding that row() already allows for.
        doc_->setDocumentMargin(0);
        doc_->setHtml(alignRight ? QStringLiteral("<div align=\"right\">") + html +
                                       QStringLiteral("</div>")
                                 : html);
        // Fixing the width makes the text wrap; height() is only meaningful after this.
        doc_->setTextWidth(width);
    }
    double height() const { return doc_->size().height(); }
    void paint(QPainter& p, QPointF at) const {
        p.save();
        p.translate(at);
        doc_->drawContents(&p);
        p.restore();
    }

  private:
    std::unique_ptr<QTextDocument> doc_;
};

enum class BlockKind { Title, Heading, Caption, TableHead, Row, Figure, Text };

// A measured block, not yet placed: lengths are in device dots, and `height` includes the space in
// `top` and any padding or gap below. The cells are held by unique_ptr, so a Block can be moved
// but not copied.
struct Block {
    BlockKind kind;
    double height = 0;
    std::vector<std::unique_ptr<Cell>> cells;
    std::vector<double> columns; // left edge of each cell, from the text's left
    std::vector<double> widths;
    bool shaded = false;
    bool keepWithNext = false;
    double top = 0; // space above the block's text
    // Not owned; it points into the figure store of paintSheetPages(), which must outlive the
    // painting.
    const SheetFigure* figure = nullptr;
};

class Layout {
  public:
    Layout(QPagedPaintDevice& device, const QRectF& text)
        : device_(device), text_(text), dpm_(device.logicalDpiX() / kMmPerInch) {
        font_ = ui::formFont();
        font_.setPointSizeF(8.5);
        font_.setStyleStrategy(QFont::StyleStrategy(font_.styleStrategy() | QFont::PreferOutline));
        pad_ = 1.0 * dpm_;
    }

    double mm(double v) const { return v * dpm_; }
    double pad() const { return pad_; }
    const QFont& font() const { return font_; }

    Block text(BlockKind kind, const QString& html, double points, bool bold = false) {
        Block b;
        b.kind = kind;
        QFont f = font_;
        f.setPointSizeF(points);
        f.setBold(bold);
        b.cells.push_back(std::make_unique<Cell>(html, text_.width(), f, &device_));
        b.columns = {0};
        b.widths = {text_.width()};
        // A heading stands a little apart from the table above it.
        b.top = kind == BlockKind::Heading ? mm(3) : kind == BlockKind::Text ? mm(1) : 0;
        b.height = b.top + b.cells.front()->height() + mm(kind == BlockKind::Heading ? 1.5 : 1.5);
        // A heading and a table's caption stay with what follows them.
        b.keepWithNext = kind == BlockKind::Heading || kind == BlockKind::Caption;
        return b;
    }

    // The columns' parts of the text width, each column at least as wide as the longest word
    // of its title (an English title is longer than the Japanese one the parts were made
    // for): what a column lacks is taken from the widest column.
    std::vector<double> fittedColumns(const QStringList& titles,
                                      std::span<const double> parts) const {
        std::vector<double> fitted(parts.begin(), parts.end());
        QFont bold = font_;
        bold.setBold(true);
        const QFontMetricsF metrics(bold, &device_);
        const auto widest = std::max_element(fitted.begin(), fitted.end());
        for (std::size_t i = 0; i < fitted.size() && i < static_cast<std::size_t>(titles.size());
             ++i) {
            double word = 0;
            for (const QString& w : titles[static_cast<qsizetype>(i)].split(QLatin1Char(' '))) {
                word = std::max(word, metrics.horizontalAdvance(w));
            }
            const double lacking = (word + 2 * pad_ + 1) / text_.width() - fitted[i];
            if (lacking > 0 && fitted.begin() + static_cast<std::ptrdiff_t>(i) != widest) {
                fitted[i] += lacking;
                *widest -= lacking;
            }
        }
        return fitted;
    }

    Block row(BlockKind kind, const QStringList& cells, std::span<const double> parts,
              bool shaded = false, int rightColumn = -1) {
        const std::size_t N = parts.size();
        Block b;
        b.kind = kind;
        b.shaded = shaded;
        QFont f = font_;
        f.setBold(kind == BlockKind::TableHead || shaded); // a shaded row is the governing one
        double x = 0;
        double tallest = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const double w = parts[i] * text_.width();
            const QString html = i < static_cast<std::size_t>(cells.size())
                                     ? cells[static_cast<qsizetype>(i)]
                                     : QString();
            auto cell = std::make_unique<Cell>(html, w - 2 * pad_, f, &device_,
                                               static_cast<int>(i) == rightColumn);
            tallest = std::max(tallest, cell->height());
            b.cells.push_back(std::move(cell));
            b.columns.push_back(x);
            b.widths.push_back(w);
            x += w;
        }
        b.height = tallest + 2 * pad_;
        b.keepWithNext = kind == BlockKind::TableHead;
        return b;
    }

    // Stores the address of `f`, so the caller must pass an element that stays where it is until
    // the pages are painted.
    Block figure(const SheetFigure& f) {
        Block b;
        b.kind = BlockKind::Figure;
        b.figure = &f;
        b.cells.push_back(
            std::make_unique<Cell>(f.caption.toHtmlEscaped(), text_.width(), font_, &device_));
        b.columns = {0};
        b.widths = {text_.width()};
        // The 3 mm are the gaps around the caption: paintBlock() uses 1 mm above it, and 2 mm
        // remain below. A figure 50 mm high thus takes 53 mm plus its caption.
        b.height = mm(f.height) + b.cells.front()->height() + mm(3);
        return b;
    }

  private:
    QPagedPaintDevice& device_;
    QRectF text_;
    double dpm_;
    QFont font_;
    double pad_ = 0;
};

// Draws a block with its top left corner at `at`. `pad` and `mm` are in device dots, `mm` being
// the dots in one millimetre, and both must match the values the block was measured with.
void paintBlock(QPainter& p, const Block& b, QPointF at, double pad, double mm) {
    if (b.kind == BlockKind::Row || b.kind == BlockKind::TableHead) {
        for (std::size_t i = 0; i < b.cells.size(); ++i) {
            const QRectF cell(at.x() + b.columns[i], at.y(), b.widths[i], b.height);
            if (b.shaded || b.kind == BlockKind::TableHead) {
                // The fill comes before the border and the text, since it would cover them
                // otherwise.
                p.fillRect(cell, QColor(0xe8, 0xe8, 0xe8));
            }
            p.drawRect(cell);
            b.cells[i]->paint(p, cell.topLeft() + QPointF(pad, pad));
        }
        return;
    }
    if (b.kind == BlockKind::Figure && b.figure) {
        const QRectF area(at.x(), at.y(), b.widths.front(), mm * b.figure->height);
        if (b.figure->paint) {
            // The figure's function may change the painter freely: the clip keeps it inside its
            // area, and restore() drops the clip, pen and font it leaves behind. Without a
            // function the area stays blank and the caption is still drawn.
            p.save();
            p.setClipRect(area);
            b.figure->paint(p, area);
            p.restore();
        }
        b.cells.front()->paint(p, QPointF(at.x(), area.bottom() + mm));
        return;
    }
    // Title, heading and text end here. `top` is already part of the height, so it only shifts the
    // text down within the block.
    b.cells.front()->paint(p, at + QPointF(0, b.top));
}

} // namespace

QString sheetPageNumber(int page, int count) {
    return QStringLiteral("%1 / %2").arg(page).arg(count);
}

int paintSheetPages(QPagedPaintDevice& device, const CalcSheet& sheet, const SheetHeading& heading,
                    const SheetFigures& figures) {
    QPainter p;
    if (!p.begin(&device)) {
        return 0;
    }
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const double dpm = device.logicalDpiX() / kMmPerInch;
    const double headerHeight = 9 * dpm;
    const double footerHeight = 8 * dpm;
    const QRectF text(page.left(), page.top() + headerHeight, page.width(),
                      page.height() - headerHeight - footerHeight);
    Layout layout(device, text);

    // The blocks of the whole sheet, in order.
    std::vector<Block> blocks;
    std::vector<std::vector<SheetFigure>> figureStore; // kept alive while painting
    blocks.push_back(layout.text(BlockKind::Title, sheetText(kSheetTitle), 16, true));
    // The title block on the first page, under the title.
    for (const QStringList& row : titleBlockRows(heading)) {
        QStringList cells;
        for (qsizetype i = 0; i < row.size(); ++i) {
            cells << (i % 2 == 0 ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1"))
                         .arg(row[i].toHtmlEscaped());
        }
        blocks.push_back(layout.row(BlockKind::Row, cells, kTitleBlockColumns));
    }
    if (sheet.run == 0) {
        blocks.push_back(layout.text(BlockKind::Text, sheetText(kNoRunText).toHtmlEscaped(), 10));
    } else {
        QStringList info;
        for (const QString& line : sheetInfoLines(sheet)) {
            info << line.toHtmlEscaped();
        }
        blocks.push_back(layout.text(BlockKind::Text, info.join(QStringLiteral("<br>")), 9.5));
    }
    const std::vector<double> sheetColumns =
        layout.fittedColumns(sheetColumnTitles(), kSheetColumns);
    figureStore.reserve(sheet.sections.size());
    int figureNumber = 0;
    for (std::size_t i = 0; i < sheet.sections.size(); ++i) {
        const auto& section = sheet.sections[i];
        blocks.push_back(
            layout.text(BlockKind::Heading, sectionTitleHtml(*section, sheet.run), 11, true));
        for (const std::string& r : section->remarks) {
            blocks.push_back(layout.text(
                BlockKind::Text, QCoreApplication::translate("Sheet", "・") + remarkHtml(r), 8.5));
        }
        if (!section->rows.empty()) {
            blocks.push_back(layout.text(BlockKind::Caption, tableCaptionHtml(sheet, i), 9));
            blocks.push_back(layout.row(BlockKind::TableHead, sheetColumnTitles(), sheetColumns));
            for (const SheetRow& row : section->rows) {
                blocks.push_back(
                    layout.row(BlockKind::Row, rowCellsHtml(row), sheetColumns, false, 4));
            }
        }
        figureStore.push_back(figures ? figures(section->step) : std::vector<SheetFigure>{});
        for (SheetFigure& f : figureStore.back()) {
            f.caption = figureCaption(++figureNumber, f.caption);
        }
        for (const SheetFigure& f : figureStore.back()) {
            blocks.push_back(layout.figure(f));
        }
    }
    if (!sheet.summary.empty()) {
        blocks.push_back(layout.text(BlockKind::Heading,
                                     QString::fromUtf8(sheet.summaryTitle.c_str()).toHtmlEscaped(),
                                     11, true));
        blocks.push_back(layout.text(BlockKind::Caption, summaryCaptionHtml(sheet), 9));
        const std::vector<double> summaryColumns =
            layout.fittedColumns(summaryColumnTitles(), kSummaryColumns);
        blocks.push_back(layout.row(BlockKind::TableHead, summaryColumnTitles(), summaryColumns));
        for (const SummaryRow& row : sheet.summary) {
            blocks.push_back(
                layout.row(BlockKind::Row, summaryCellsHtml(row), summaryColumns, row.governing));
        }
        if (!sheet.governing.empty()) {
            blocks.push_back(
                layout.text(BlockKind::Text,
                            QCoreApplication::translate("Sheet", "支配的なW/C: ").toHtmlEscaped() +
                                markupHtml(sheet.governing),
                            10, true));
        }
    }

    // Pages: a block that does not fit starts a new page; a heading or a table's column titles
    // go along with the block after them; a table that goes on repeats its column titles.
    struct Placed {
        std::size_t block;
        double y;
    };
    std::vector<std::vector<Placed>> pages(1);
    double y = text.top();
    const Block* lastHead = nullptr;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        // A chain of blocks that keep with the next (heading, caption, column titles) goes on
        // the page together with the first block after it.
        double need = b.height;
        for (std::size_t k = i; blocks[k].keepWithNext && k + 1 < blocks.size(); ++k) {
            need += blocks[k + 1].height;
        }
        if (b.kind == BlockKind::TableHead) {
            lastHead = &b;
        } else if (b.kind != BlockKind::Row) {
            lastHead = nullptr;
        }
        if (y + need > text.bottom() && !pages.back().empty()) {
            pages.emplace_back();
            y = text.top();
            if (b.kind == BlockKind::Row && lastHead) {
                pages.back().push_back({static_cast<std::size_t>(lastHead - blocks.data()), y});
                y += lastHead->height;
            }
        }
        pages.back().push_back({i, y});
        y += b.height;
    }

    const int count = static_cast<int>(pages.size());
    QFont small = layout.font();
    small.setPointSizeF(8);
    for (int n = 0; n < count; ++n) {
        if (n > 0) {
            device.newPage();
        }
        QPen pen(Qt::black);
        pen.setWidthF(std::max(1.0, 0.2 * dpm));
        p.setPen(pen);
        p.setFont(small);
        const QRectF head(page.left(), page.top(), page.width(), 6 * dpm);
        p.drawText(head, Qt::AlignLeft | Qt::AlignVCenter,
                   sheetProgramTitle() + sheetText("　") + heading.document);
        p.drawText(head, Qt::AlignRight | Qt::AlignVCenter, sheetTimeText(heading.when));
        p.drawLine(QPointF(head.left(), head.bottom()), QPointF(head.right(), head.bottom()));
        p.drawText(QRectF(page.left(), page.bottom() - 6 * dpm, page.width(), 6 * dpm),
                   Qt::AlignCenter, sheetPageNumber(n + 1, count));
        for (const Placed& placed : pages[static_cast<std::size_t>(n)]) {
            paintBlock(p, blocks[placed.block], QPointF(text.left(), placed.y), layout.pad(), dpm);
        }
    }
    p.end();
    return count;
}

} // namespace vorla::app

// Layout of the printed page from the result form's table of panels and boxes (dialog units),
// scaled to the page: the panels keep their places and proportions.
#include "app/result_page.h"

#include "procedure/box_table.h"
#include "ui/form_font.h"
#include "ui/qt_text.h"
#include "ui/result_form_growth.h"
#include "ui/result_form_layout.h"
#include "ui/translation.h"
#include "ui/vorla_view.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace vorla::app {

namespace {

// The part of the form that is printed: from the left of the first panel to the right of the
// last, from the top of the panels to the bottom of the longest; in dialog units.
struct Region {
    double left, top, width, height;
};

// The printed panels stand as on the form at its own size: where this language's texts widen
// a column of the form, they widen it on the page by as many of the form's dialog units.
ui::FormGrowth pageGrowth() {
    const QFont font = ui::formFont();
    const ui::DialogUnits units = ui::resultFormUnits(font);
    return ui::resultFormGrowth(units, font).inDialogUnits(units);
}

Region panelRegion(const ui::FormGrowth& growth) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const ui::DlgRect& panel : ui::kPanelRects) {
        const QRectF p = growth.unitsRect(panel);
        left = std::min(left, p.left());
        top = std::min(top, p.top());
        right = std::max(right, p.right());
        bottom = std::max(bottom, p.bottom());
    }
    return {left, top, right - left, bottom - top};
}

constexpr double kHeadingUnits = 24; // title line and the space under it, in dialog units
constexpr double kPadUnits = 1.5;    // text inside a framed cell

// Maps dialog units of the form onto the page.
class PageMap {
  public:
    PageMap(const QRectF& page, const ui::FormGrowth& growth)
        : growth_(growth), region_(panelRegion(growth)),
          scale_(std::min(page.width() / region_.width,
                          page.height() / (region_.height + kHeadingUnits))),
          origin_(page.topLeft()) {}

    double scale() const { return scale_; }
    double units(double du) const { return du * scale_; }
    QRectF rect(const ui::DlgRect& r) const {
        const QRectF grown = growth_.unitsRect(r);
        return {origin_.x() + (grown.x() - region_.left) * scale_,
                origin_.y() + (kHeadingUnits + grown.y() - region_.top) * scale_,
                grown.width() * scale_, grown.height() * scale_};
    }
    QRectF heading() const {
        return {origin_.x(), origin_.y(), region_.width * scale_, 12 * scale_};
    }

  private:
    ui::FormGrowth growth_;
    Region region_;
    double scale_;
    QPointF origin_;
};

// The largest pixel size, up to `size`, at which `text` fits `width`.
QFont fitted(QFont font, double size, const QString& text, double width) {
    font.setPixelSize(std::max(1, static_cast<int>(size)));
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance > width && advance > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(size * width / advance)));
    }
    return font;
}

void drawCell(QPainter& painter, const QRectF& cell, const QString& text, const QFont& base,
              double size, double pad, Qt::Alignment align) {
    painter.drawRect(cell);
    const QRectF inner = cell.adjusted(pad, 0, -pad, 0);
    painter.setFont(fitted(base, size, text, inner.width()));
    painter.drawText(inner, static_cast<int>(align | Qt::AlignVCenter), text);
}

// Two lines of digits stand close: a line step of this many times the text size.
constexpr double kLineStep = 0.95;

double advanceAt(QFont font, double size, const QString& text) {
    font.setPixelSize(std::max(1, static_cast<int>(size)));
    return QFontMetricsF(font).horizontalAdvance(text);
}

// The largest whole pixel size up to `size` at which every line fits `width`: the estimate from
// the labels' size, then checked, since hinted faces do not scale exactly.
double checkedSize(const QFont& font, double size, const QStringList& lines, double width) {
    int pixels = std::max(1, static_cast<int>(size));
    while (pixels > 1 && std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
               return advanceAt(font, pixels, l) > width;
           })) {
        --pixels;
    }
    return pixels;
}

} // namespace

PrintedBoxText printedBoxText(const QString& text, const QRectF& cell, const QRectF& widest,
                              const QFont& font, double labelSize, double minSize, double pad) {
    const auto oneLine = [&](const QRectF& r) {
        const double width = r.width() - 2 * pad;
        const double advance = advanceAt(font, labelSize, text);
        const double size =
            advance <= width || advance <= 0 ? labelSize : labelSize * width / advance;
        return checkedSize(font, size, {text}, width);
    };
    const double single = oneLine(cell);
    if (single >= minSize || text.size() < 2) {
        return {cell, single, {text}};
    }
    // Two lines split where the longer of them is shortest, as large as their width and the
    // cell allow.
    QStringList halves;
    double longest = 0;
    for (qsizetype k = 1; k < text.size(); ++k) {
        const double w = std::max(advanceAt(font, labelSize, text.left(k)),
                                  advanceAt(font, labelSize, text.mid(k)));
        if (halves.isEmpty() || w < longest) {
            halves = {text.left(k), text.mid(k)};
            longest = w;
        }
    }
    const auto twoLines = [&](const QRectF& r) {
        const double width = r.width() - 2 * pad;
        const double advance =
            std::max(advanceAt(font, labelSize, halves[0]), advanceAt(font, labelSize, halves[1]));
        const double byWidth = advance > 0 ? labelSize * width / advance : labelSize;
        return checkedSize(font, std::min({labelSize, byWidth, r.height() / (2 * kLineStep)}),
                           halves, width);
    };
    const double wrapped = twoLines(cell);
    if (wrapped >= minSize) {
        return {cell, wrapped, halves};
    }
    const QRectF wide(cell.topLeft(),
                      QPointF(std::max(cell.right(), widest.right()), cell.bottom()));
    const double wideSingle = oneLine(wide);
    const double wideWrapped = twoLines(wide);
    if (wideSingle >= wideWrapped) {
        return {wide, wideSingle, {text}};
    }
    return {wide, wideWrapped, halves};
}

QString resultPageHeading(const QString& documentTitle) {
    return QStringLiteral("Vorla - ") + documentTitle;
}

QString resultPageDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

ResultPageContent resultPageContent(const ui::CVorlaView& view, const QString& documentTitle,
                                    const QDate& date) {
    ResultPageContent content;
    content.title = documentTitle;
    content.date = date;
    content.boxText = [&view](Box id) {
        const QLineEdit* box = view.box(id);
        return box ? box->text() : QString();
    };
    return content;
}

void paintResultPage(QPainter& painter, const QRectF& page, const ResultPageContent& content) {
    const PageMap map(page, pageGrowth());
    const double pad = map.units(kPadUnits);
    QFont base = ui::formFont();
    base.setStyleStrategy(QFont::PreferOutline);

    // The label font: one size for every label and panel title, the largest at which the widest
    // label fits its cell.
    const double cellHeight = map.units(12);
    const QPaintDevice* device = painter.device();
    const double minSize = kMinPrintedPoints * (device ? device->logicalDpiY() : 96) / 72.0;
    double textSize = cellHeight * 0.62;
    for (const BoxRow& b : kResultBoxes) {
        const QFont f = fitted(base, textSize, ui::translated("BoxLabel", b.label),
                               map.rect(ui::boxRects(b.id).label).width() - 2 * pad);
        textSize = std::min<double>(textSize, f.pixelSize());
    }

    painter.save();
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, map.units(0.35)));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    // Title line: the document on the left, the date on the right, a rule under both.
    const QRectF heading = map.heading();
    QFont headingFont = base;
    headingFont.setPixelSize(std::max(1, static_cast<int>(heading.height() * 0.7)));
    headingFont.setBold(true);
    painter.setFont(headingFont);
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, resultPageHeading(content.title));
    headingFont.setBold(false);
    painter.setFont(headingFont);
    painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter, resultPageDate(content.date));
    painter.drawLine(QPointF(heading.left(), heading.bottom() + map.units(2)),
                     QPointF(heading.right(), heading.bottom() + map.units(2)));

    // Panels: a frame whose top line carries the centred title, as the form's group boxes.
    for (std::size_t i = 0; i < kResultPanels.size(); ++i) {
        const QRectF r = map.rect(ui::kPanelRects[i]);
        const QString title = ui::translated("PanelTitle", kResultPanels[i].title);
        const QFont titleFont = fitted(base, textSize, title, r.width() - 4 * pad);
        const QFontMetricsF metrics(titleFont);
        const double titleWidth = metrics.horizontalAdvance(title) + 2 * pad;
        const double lineY = r.top() + metrics.height() / 2;
        const double gapLeft = r.center().x() - titleWidth / 2;
        const double gapRight = r.center().x() + titleWidth / 2;
        painter.drawLine(QPointF(r.left(), lineY), QPointF(gapLeft, lineY));
        painter.drawLine(QPointF(gapRight, lineY), QPointF(r.right(), lineY));
        painter.drawLine(QPointF(r.left(), lineY), QPointF(r.left(), r.bottom()));
        painter.drawLine(QPointF(r.right(), lineY), QPointF(r.right(), r.bottom()));
        painter.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
        painter.setFont(titleFont);
        painter.drawText(QRectF(gapLeft, r.top(), titleWidth, metrics.height()), Qt::AlignCenter,
                         title);
    }

    // Each shown box: its framed label, then its framed text, right-aligned as on the form.
    for (const BoxRow& b : kResultBoxes) {
        if (b.id == kHiddenBox) {
            continue;
        }
        drawCell(painter, map.rect(ui::boxRects(b.id).label), ui::translated("BoxLabel", b.label),
                 base, textSize, pad, Qt::AlignHCenter);
        const QString text = content.boxText ? content.boxText(b.id) : QString();
        // A long value (15 significant digits after New or Open) keeps a readable size: it
        // wraps, or its cell widens to the panel's edge.
        const QRectF panel = map.rect(ui::kPanelRects[static_cast<std::size_t>(b.panel)]);
        const QRectF widest(panel.left(), panel.top(), panel.width() - map.units(0.5),
                            panel.height());
        const PrintedBoxText printed = printedBoxText(text, map.rect(ui::boxRects(b.id).box),
                                                      widest, base, textSize, minSize, pad);
        painter.drawRect(printed.cell);
        QFont valueFont = base;
        valueFont.setPixelSize(std::max(1, static_cast<int>(printed.pixelSize)));
        painter.setFont(valueFont);
        const QRectF inner = printed.cell.adjusted(pad, 0, -pad, 0);
        if (printed.lines.size() == 1) {
            painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, printed.lines[0]);
        } else {
            const double step = printed.pixelSize * kLineStep;
            const QPointF mid = inner.center();
            painter.drawText(QRectF(inner.left(), mid.y() - step, inner.width(), step),
                             Qt::AlignRight | Qt::AlignBottom | Qt::TextDontClip, printed.lines[0]);
            painter.drawText(QRectF(inner.left(), mid.y(), inner.width(), step),
                             Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, printed.lines[1]);
        }
    }
    painter.restore();
}

} // namespace vorla::app

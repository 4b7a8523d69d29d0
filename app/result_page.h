// The printed page: a title line with the document name and the date, then the five panels
// of the result form with their labels and the texts their boxes show, laid out as on the
// form. It is drawn as text and lines, so a PDF of it is small and its text searchable.
#pragma once

#include "record/result_boxes.h"

#include <QDate>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace vorla::ui {
class CVorlaView;
}

namespace vorla::app {

struct ResultPageContent {
    QString title;                       // the document's name as in the window title
    QDate date;                          // the day of printing
    std::function<QString(Box)> boxText; // the text a box shows now
};

// The content as the view shows it now.
ResultPageContent resultPageContent(const ui::CVorlaView& view, const QString& documentTitle,
                                    const QDate& date);

// Draws the page into `page` (painter coordinates) with pens and fonts scaled to the
// painter's device resolution.
void paintResultPage(QPainter& painter, const QRectF& page, const ResultPageContent& content);

// How the text of one box is printed: in its cell at the labels' size where it fits; else
// smaller, but not below kMinPrintedPoints; else on two lines at a size they allow; and if
// even that is below the minimum, in the cell widened to `widest` (the panel's edge).
inline constexpr double kMinPrintedPoints = 5.5;
struct PrintedBoxText {
    QRectF cell;       // the frame drawn
    double pixelSize;  // of the text
    QStringList lines; // one or two
};
PrintedBoxText printedBoxText(const QString& text, const QRectF& cell, const QRectF& widest,
                              const QFont& font, double labelSize, double minSize, double pad);

// The title line: "Vorla - " and the document name, and the date as yyyy/MM/dd.
QString resultPageHeading(const QString& documentTitle);
QString resultPageDate(const QDate& date);

} // namespace vorla::app

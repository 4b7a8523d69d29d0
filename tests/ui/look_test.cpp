// The look of the forms that the program's style gives them: the step tree's lines without
// expand buttons, and the read-only look of a step form's read-only entry.
#include "ui/step_tree_widget.h"
#include "ui/vorla_style.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QtTest>

using namespace vorla;

namespace {

// The branch area of one row, painted by the style on white.
QImage branch(QStyle& style, QStyle::State state) {
    QImage image(20, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOption option;
    option.rect = image.rect();
    option.state = state;
    option.palette = QApplication::palette();
    style.drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter);
    return image;
}

bool inked(const QImage& image, int x, int y) {
    return image.pixel(x, y) != qRgb(255, 255, 255);
}

// Inked pixels outside the centre row and column: an expand button, an arrow.
int strayPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += inked(image, x, y) && x != image.width() / 2 && y != image.height() / 2;
        }
    }
    return n;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void treeBranches_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("right");
        using S = QStyle;
        QTest::newRow("item, siblings below")
            << int(S::State_Item | S::State_Sibling) << true << true << true;
        QTest::newRow("last item") << int(S::State_Item) << true << false << true;
        QTest::newRow("item with children, open")
            << int(S::State_Item | S::State_Children | S::State_Open) << true << false << true;
        QTest::newRow("item with children, closed")
            << int(S::State_Item | S::State_Sibling | S::State_Children) << true << true << true;
        QTest::newRow("an ancestor's sibling passing by")
            << int(S::State_Sibling) << true << true << false;
        QTest::newRow("nothing") << int(S::State_None) << false << false << false;
    }

    void treeBranches() {
        QFETCH(int, state);
        QFETCH(bool, up);
        QFETCH(bool, down);
        QFETCH(bool, right);
        ui::VorlaStyle style;
        const QImage image = branch(style, QStyle::State(state));
        const int cx = image.width() / 2;
        const int cy = image.height() / 2;
        QCOMPARE(inked(image, cx, 2) || inked(image, cx, 3), up);
        QCOMPARE(inked(image, cx, image.height() - 2) || inked(image, cx, image.height() - 1),
                 down);
        QCOMPARE(inked(image, image.width() - 2, cy) || inked(image, image.width() - 1, cy), right);
        QCOMPARE(strayPixels(image), 0); // never an expand button
    }

    void stepTreeHasNoLinesAtTheRoot() {
        ui::StepTreeWidget tree;
        QVERIFY(!tree.rootIsDecorated());
        QVERIFY(!tree.itemsExpandable());
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"

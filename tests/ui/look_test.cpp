// The look of the forms: the step tree's lines without expand buttons, the read-only look of
// a step form's read-only entry, the Emin table's single lines and chosen cell, Japanese
// lines broken at phrase boundaries, and the icons decoded when first drawn.
#include "app/app_icons.h"
#include "form_checks.h"
#include "ui/carbonation_dlg.h"
#include "ui/freeze_thaw_dlg.h"
#include "ui/phrase_wrap.h"
#include "ui/png_icon.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_style.h"
#include "widget_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>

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

// An icon holding every file decoded at once: what pngIcon() must draw like.
QIcon decodedIcon(const QStringList& files) {
    QIcon icon;
    for (const QString& file : files) {
        icon.addPixmap(QPixmap::fromImage(ui::decodePngResource(file)));
    }
    return icon;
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

    // The ck entry of the carbonation form is read-only: it is drawn on the window's grey,
    // its text in the full text colour; an editable entry keeps the white of an entry.
    void readOnlyEntryLooksReadOnly() {
        ui::VorlaStyle style;
        testing::RecordingMessages messages;
        ui::CCarbonationDlg form(nullptr, messages);
        form.finishTemplate();
        QLineEdit* ck = nullptr;
        QLineEdit* editable = nullptr;
        for (QLineEdit* e : form.findChildren<QLineEdit*>()) {
            (e->isReadOnly() ? ck : editable) = e;
        }
        QVERIFY(ck && editable);
        QVERIFY(ui::VorlaStyle::hasReadOnlyLook(ck));
        QVERIFY(!ui::VorlaStyle::hasReadOnlyLook(editable));
        const auto background = [&](QLineEdit* e) {
            e->setStyle(&style);
            e->setText(QString());
            e->resize(60, 20);
            QImage image(e->size(), QImage::Format_RGB32);
            image.fill(Qt::red);
            e->render(&image);
            e->setStyle(nullptr);
            return image.pixelColor(e->width() / 2, e->height() / 2);
        };
        QCOMPARE(background(ck), ck->palette().color(QPalette::Window));
        QCOMPARE(background(editable), editable->palette().color(QPalette::Base));
        QCOMPARE(ck->palette().color(QPalette::Active, QPalette::Text),
                 editable->palette().color(QPalette::Active, QPalette::Text));
        QVERIFY(ck->isEnabled()); // readable, selectable, not greyed out as disabled
    }

    // Each line of the table is one pixel wide, and the chosen Emin's cell stands out.
    void eminTable() {
        testing::RecordingMessages messages;
        ui::CFreezeThawDlg form(nullptr, messages);
        form.finishTemplate();
        form.resize(form.units().size(300, 190));
        QAbstractButton* chosen = form.button(FreezeThawForm::kCellButtons[3]);
        QVERIFY(chosen);
        chosen->setChecked(true);
        const QRect cell = form.chosenCell();
        QVERIFY(cell.contains(chosen->geometry()));
        const QImage image = form.grab().toImage();
        const QColor window = form.palette().color(QPalette::Window);
        // Inside the chosen cell beside its button: the selection colour, not the window's.
        const QPoint inside(cell.left() + 5, cell.center().y());
        QVERIFY(image.pixelColor(inside) != window);
        QAbstractButton* other = form.button(FreezeThawForm::kCellButtons[0]);
        const QPoint elsewhere(other->geometry().left() - 5, other->geometry().center().y());
        QCOMPARE(image.pixelColor(elsewhere), window);
        // Along a row through the value cells above their buttons, every line is a single
        // dark pixel.
        const int y = cell.top() + 3;
        int run = 0;
        int lines = 0;
        for (int x = form.units().x(60); x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 80) {
                ++run;
            } else {
                QVERIFY2(
                    run <= 1,
                    qPrintable(
                        QStringLiteral("a line %1 pixels wide at x %2").arg(run).arg(x - run)));
                lines += run > 0;
                run = 0;
            }
        }
        QCOMPARE(lines, 5); // the row headings' edge, three lines between values, the right edge
    }

    // The phrases a reader keeps together are never split over two lines, at any width.
    void phraseBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("whole");
        QTest::newRow("W/C in brackets")
            << QStringLiteral("構造物の照査によって得られる特性値（設計値）と、配合（W/C)を入力"
                              "して得られる予測値とを比較･照査する")
            << QStringList{"（W/C)を", "特性値", "予測値", "照査する"};
        QTest::newRow("moderate-heat cement")
            << QStringLiteral("初期値は普通ポルトランドセメント　あるいは中庸熱ポルトランドセメン"
                              "トを用いた回帰式")
            << QStringList{"中庸熱ポルトランドセメントを", "回帰式"};
        QTest::newRow("when it is known")
            << QStringLiteral("コンクリートの凍結融解試験QENT-G501を行い、相対動弾性係数の予測値が"
                              "分かっている場合")
            << QStringList{"分かっている場合", "QENT-G501を", "予測値が"};
    }

    void phraseBreaks() {
        QFETCH(QString, text);
        QFETCH(QStringList, whole);
        const QFontMetrics metrics(QApplication::font());
        for (int width = 8 * metrics.averageCharWidth(); width < 60 * metrics.averageCharWidth();
             width += 7) {
            const QStringList lines = ui::wrapPhrases(text, metrics, width);
            QCOMPARE(lines.join(QString()).remove(QChar(0x3000)),
                     QString(text).remove(QChar(0x3000)));
            for (const QString& line : lines) {
                QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
            }
            for (const QString& phrase : whole) {
                if (metrics.horizontalAdvance(phrase) > width) {
                    continue; // wider than a line: it has to break somewhere
                }
                const bool kept = std::any_of(lines.begin(), lines.end(),
                                              [&](const QString& l) { return l.contains(phrase); });
                QVERIFY2(kept, qPrintable(phrase + QStringLiteral(" split in: ") +
                                          lines.join(QStringLiteral(" | "))));
            }
        }
    }

    // The three forms whose texts broke inside words: as laid out and drawn, no phrase is split
    // and no text is clipped.
    void formsBreakAtPhrases_data() {
        QTest::addColumn<StepIndex>("step");
        QTest::addColumn<QString>("phrase");
        testing::addStepRow(StepIndex::SelectMethod) << QStringLiteral("（W/C)を");
        testing::addStepRow(StepIndex::CarbRate) << QStringLiteral("中庸熱ポルトランドセメントを");
        testing::addStepRow(StepIndex::DynModulus) << QStringLiteral("分かっている場合");
    }

    void formsBreakAtPhrases() {
        QFETCH(StepIndex, step);
        QFETCH(QString, phrase);
        testing::RecordingMessages messages;
        const std::unique_ptr<ui::StepDialog> dialog =
            testing::makeStepDialog(step, nullptr, messages);
        QVERIFY(dialog);
        bool found = false;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->text().contains(phrase)) {
                continue;
            }
            found = true;
            QVERIFY(label->wordWrap());
            const QRect inner = label->contentsRect();
            const QStringList lines =
                ui::wrapLines(label->text(), label->fontMetrics(), inner.width(), inner.height());
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString& l) { return l.contains(phrase); }),
                     qPrintable(lines.join(QStringLiteral(" | "))));
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
        }
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
            if (!radio->text().contains(phrase)) {
                continue;
            }
            found = true;
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            const QRect contents =
                radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            const QStringList lines = ui::wrapLines(radio->text(), radio->fontMetrics(),
                                                    contents.width(), contents.height(), true);
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString& l) { return l.contains(phrase); }),
                     qPrintable(lines.join(QStringLiteral(" | "))));
            QVERIFY(ui::wrappedHeight(radio->text(), radio->fontMetrics(), contents.width(),
                                      contents.height(), true) <= contents.height());
        }
        QVERIFY(found);
    }

    // Whatever size and mode is asked for, the icon that decodes its files when first drawn
    // picks, scales and greys out the same pixmap as an icon holding all of them.
    void iconsDrawLikeIconsHoldingEveryFile_data() {
        QTest::addColumn<QStringList>("files");
        const auto sizes = [](const QString& pattern, std::initializer_list<int> sizes) {
            QStringList files;
            for (int size : sizes) {
                files << pattern.arg(size);
            }
            return files;
        };
        app::registerResources();
        QTest::newRow("program 16 32 48")
            << sizes(QStringLiteral(":/vorla/icons/vorla-%1.png"), {16, 32, 48});
        QTest::newRow("command 16 32")
            << sizes(QStringLiteral(":/vorla/icons/edit-copy-%1.png"), {16, 32});
        QTest::newRow("larger first")
            << sizes(QStringLiteral(":/vorla/icons/vorla-%1.png"), {48, 16, 32});
    }
    void iconsDrawLikeIconsHoldingEveryFile() {
        QFETCH(QStringList, files);
        const QIcon lazy = ui::pngIcon(files);
        const QIcon decoded = decodedIcon(files);
        QCOMPARE(lazy.availableSizes(), decoded.availableSizes());
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (int side : {8, 16, 20, 24, 32, 40, 48, 64}) {
                const QSize size(side, side);
                QCOMPARE(lazy.actualSize(size, mode), decoded.actualSize(size, mode));
                const QImage got = lazy.pixmap(size, mode).toImage();
                const QImage want = decoded.pixmap(size, mode).toImage();
                QVERIFY2(got == want,
                         qPrintable(QStringLiteral("mode %1, %2 px").arg(mode).arg(side)));
            }
        }
        const auto paintedDisabled = [](const QIcon& icon) {
            QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            icon.paint(&painter, image.rect(), Qt::AlignCenter, QIcon::Disabled);
            return image;
        };
        QCOMPARE(paintedDisabled(lazy), paintedDisabled(decoded));
    }

    void iconsLeaveOutFilesThatCannotBeRead() {
        app::registerResources();
        QVERIFY(ui::pngIcon({QStringLiteral(":/vorla/icons/none-16.png")}).isNull());
        const QIcon icon = ui::pngIcon({QStringLiteral(":/vorla/icons/none-16.png"),
                                        QStringLiteral(":/vorla/icons/edit-copy-32.png")});
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(icon.pixmap(16, 16).size(), QSize(16, 16));
    }

    void stepTreeHasNoLinesAtTheRoot() {
        ui::StepTreeWidget tree;
        QVERIFY(!tree.rootIsDecorated());
        QVERIFY(!tree.itemsExpandable());
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"

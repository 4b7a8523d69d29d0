// A radio button or check box of a step form whose text wraps inside its rect at phrase
// boundaries, the indicator centred beside it; the whole rect takes clicks.
#pragma once

#include "ui/phrase_wrap.h"

#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <type_traits>

namespace vorla::ui {

// Button supplies state, toggling and signals; this class replaces only painting and hit testing.
// Painting, the focus frame and neededHeight() all measure through textRect(), so the text is laid
// out at the same width in each.
template <class Button> class WrappingButton : public Button {
  public:
    WrappingButton(const QString& text, QWidget* parent) : Button(text, parent) {}

  protected:
    // Any Button other than QRadioButton takes the check box branch of the style queries.
    static constexpr bool kRadio = std::is_same_v<Button, QRadioButton>;
    static constexpr int kTextFlags =
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

    // The base paintEvent is not called, since it would draw its own label over the wrapped one.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        QStyle* style = this->style();
        // A copy, so that opt keeps the whole widget's rect while the on/off and enabled state
        // carries over to the indicator.
        QStyleOptionButton indicator = opt;
        indicator.rect = style->subElementRect(
            kRadio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, this);
        p.drawPrimitive(kRadio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                        indicator);
        const QRect textRect = this->textRect();
        // Broken at phrase boundaries, never inside a word.
        drawWrapped(p, *style, textRect, Qt::AlignLeft | Qt::AlignVCenter, opt.palette,
                    this->isEnabled(), this->text(), true, this->fontMetrics());
        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            const int height = wrappedHeight(this->text(), this->fontMetrics(), textRect.width(),
                                             textRect.height(), true);
            // Centred like the text: a 30 px block in a 60 px rect starts 15 px down.
            QRect text(textRect.left(), textRect.top() + (textRect.height() - height) / 2,
                       textRect.width(), height);
            // One pixel of air around the text, clipped because painting outside the widget is
            // lost.
            focus.rect = text.adjusted(-1, -1, 1, 1).intersected(this->rect());
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

  public:
    QRect textRect() const {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        return this->style()->subElementRect(
            kRadio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, this);
    }
    // Height the wrapped text needs at the button's width.
    int neededHeight() const {
        const QRect r = textRect();
        const int textHeight =
            wrappedHeight(this->text(), this->fontMetrics(), r.width(), r.height(), true);
        // The difference is what the style keeps around the contents: at height 40 with contents
        // of 36, text of 50 gives 54.
        return std::max(textHeight + (this->height() - r.height()), this->height());
    }
};

} // namespace vorla::ui

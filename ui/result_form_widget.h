// The result form's surface: it paints the five panels and the boxes' framed labels itself,
// in one paint of opaque fills and text, instead of holding a widget for each. A painted
// panel or label is a small object of its own (`PaintedItem`) with its text, place and What's
// This text: context help finds it under the pointer, and the accessibility tree lists it with
// its text as name: a panel as a child of the form, a label and a box as children of their
// panel.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace vorla::ui {

class PaintedItem : public QObject {
    Q_OBJECT
  public:
    enum class Kind { Panel, Label };

    PaintedItem(Kind kind, const QString& text, const QRect& rect, QObject* parent);

    Kind kind() const { return kind_; }
    QString text() const { return text_; }
    QString title() const { return text_; }
    // The text in another language; the form paints it at its next paint.
    void setText(const QString& text) { text_ = text; }
    // Where it lies on the form, in the form's coordinates.
    QRect geometry() const { return rect_; }
    // Moves it on the form, as a scaled form lays itself out anew.
    void setGeometry(const QRect& rect);
    // Inside the frame: the room of a label's text.
    QRect contentsRect() const;
    // A panel's title is centred above its frame, a label's text in its frame.
    Qt::Alignment alignment() const;

    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    QString whatsThis() const { return whatsThis_; }
    void setWhatsThis(const QString& text) { whatsThis_ = text; }

    // A panel's members, in reading order: its labels and boxes. For assistive technology
    // they are the panel's children, so that a screen reader announces the panel with them.
    void addMember(QObject* member);
    const std::vector<QObject*>& members() const { return members_; }

  private:
    Kind kind_;
    QString text_;
    QRect rect_;
    QString whatsThis_;
    bool hidden_ = false;
    std::vector<QObject*> members_;
};

class ResultFormWidget : public QWidget {
    Q_OBJECT
  public:
    explicit ResultFormWidget(QWidget* parent = nullptr);

    PaintedItem* addPanel(const QString& title, const QRect& rect);
    PaintedItem* addLabel(const QString& text, const QRect& rect);

    // Panels first, then labels, in the order they were added.
    const std::vector<PaintedItem*>& items() const { return items_; }
    // The shown item under `pos` (form coordinates): a label before the panel it lies on.
    PaintedItem* itemAt(const QPoint& pos) const;
    // The panel that holds a label or a box as a member; nullptr for none.
    PaintedItem* panelOf(const QObject* member) const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintPanel(QPainter& painter, const PaintedItem& panel) const;
    void paintLabel(QPainter& painter, const PaintedItem& label) const;

    std::vector<PaintedItem*> items_;
};

} // namespace vorla::ui

// The program's one application style: Fusion, with flat opaque fills where Fusion fills tall
// areas with translucent pixmaps or gradients (group box frames, scroll bars). Those fills are
// blended span by span, which for a tall area Qt splits over its thread pool; a flat opaque
// rectangle is one fast fill and keeps the first paint of a form quick. The look stays that of
// Fusion: the same colours, borders and geometry.
//
// And the few departures the forms need:
// - Tree views draw dotted lines between their items and no expand buttons: the step tree's
//   branches open by selection, never by a click.
// - A read-only entry of a step form (the ck entry) has the read-only look: the window's grey
//   for its background, its text still in the full text colour.
#pragma once

#include <QFont>
#include <QHash>
#include <QProxyStyle>
#include <QRect>
#include <QString>

class QStyleOptionFrame;
class QStyleOptionSlider;
class QStyleOptionToolBar;

namespace vorla::ui {

class VorlaStyle : public QProxyStyle {
    Q_OBJECT
  public:
    VorlaStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // Fusion's, remembered for group boxes: Fusion measures the title's text for each part
    // asked, and a form's layout and paint ask many times for the same.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
    // The tool bar's extension arrows from Qt's own images, decoded without the image reader,
    // which loads every image-format plugin first (the main window's tool bar asks at once).
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // A flat panel frame as the group boxes have: an opaque fill and a one-pixel border with
    // its corners cut, inside `rect`. Shared with the result form, whose panels are painted.
    static void drawFlatPanel(QPainter* painter, const QRect& rect, const QPalette& palette);

    // Whether the entry takes the read-only look: read-only and in a step form.
    static bool hasReadOnlyLook(const QWidget* widget);

    // Everything a group box's rects depend on: the part, the box's rect and options, its
    // title and font. Compared field by field: building a text key cost more than Fusion's
    // own measuring saved.
    struct GroupBoxKey {
        int part = 0;
        QRect rect;
        int alignment = 0, features = 0, subControls = 0, lineWidth = 0, direction = 0;
        int fontHeight = 0;
        QFont font;
        QString title;
        bool operator==(const GroupBoxKey&) const = default;
    };
    friend size_t qHash(const GroupBoxKey& key, size_t seed) noexcept {
        return qHashMulti(seed, key.part, key.rect.x(), key.rect.y(), key.rect.width(),
                          key.rect.height(), key.alignment, key.features, key.subControls,
                          key.lineWidth, key.direction, key.fontHeight, key.font, key.title);
    }

  private:
    mutable QHash<GroupBoxKey, QRect> groupBoxRects_;

    void drawBranchLines(const QStyleOption* option, QPainter* painter) const;
    void drawFlatToolBar(const QStyleOptionToolBar* option, QPainter* painter) const;
    void drawFlatLineEdit(const QStyleOptionFrame* option, QPainter* painter) const;
    void drawFlatLineEditFrame(const QStyleOption* option, QPainter* painter) const;
    void drawFlatScrollBar(const QStyleOptionSlider* option, QPainter* painter,
                           const QWidget* widget) const;
};

} // namespace vorla::ui

// The program's accessible objects: line edits that honour read-only through assistive
// technology, and pictures with the role image.
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>

#include <algorithm>

namespace vorla::ui {

namespace {

// The property that gives a widget another accessible role than its class would.
constexpr char kRoleProperty[] = "vorlaAccessibleRole";
// The property that holds a line edit's name for assistive technology (see nameLineEdit).
constexpr char kNameProperty[] = "vorlaAccessibleName";
// The property that names another accessible parent than the parent widget.
constexpr char kParentProperty[] = "vorlaAccessibleParent";
// The properties that tie a painted label and its edit together.
constexpr char kLabelProperty[] = "vorlaAccessibleLabel";
constexpr char kLabelledProperty[] = "vorlaAccessibleLabelled";

// A line edit for assistive technology: its text, caret and selection, and editing that is
// refused while the edit is read-only. Qt's own line edit object writes any text through
// EditableText (insert, delete, replace, SetTextContents) and through the value, so a verdict
// box of the result form could be overwritten by a screen reader's client.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
  public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    QAccessibleInterface* parent() const override {
        if (auto* holder = edit()->property(kParentProperty).value<QObject*>()) {
            return QAccessible::queryAccessibleInterface(holder);
        }
        return QAccessibleWidget::parent();
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        auto* label = edit()->property(kLabelProperty).value<QObject*>();
        if (label && (match & QAccessible::Label)) {
            if (QAccessibleInterface* l = QAccessible::queryAccessibleInterface(label)) {
                found.append({l, QAccessible::Label});
            }
        }
        return found;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        // Offered while read-only too (a client that asked before may still call it), but
        // every edit through it is refused then.
        if (t == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const bool readOnly = edit()->isReadOnly();
        s.editable = !readOnly;
        s.readOnly = readOnly;
        s.selectableText = true;
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return shownText();
        }
        if (t == QAccessible::Help && edit()->whatsThis().isEmpty()) {
            askForContextHelp(edit(), edit()->rect().center());
        }
        if (t == QAccessible::Name && edit()->accessibleName().isEmpty()) {
            const QVariant name = edit()->property(kNameProperty);
            if (name.isValid()) {
                return name.toString();
            }
        }
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        setContents(text);
    }

    // Selection: a line edit has at most one.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + static_cast<int>(edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            edit()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            edit()->setSelection(start, end - start);
        }
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    QString text(int start, int end) const override {
        const QString t = shownText();
        start = std::clamp(start, 0, static_cast<int>(t.size()));
        end = end < 0 ? static_cast<int>(t.size())
                      : std::clamp(end, start, static_cast<int>(t.size()));
        return t.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }

    QRect characterRect(int offset) const override {
        const QString t = shownText();
        if (offset < 0 || offset >= t.size()) {
            return {};
        }
        const QFontMetrics metrics(edit()->font());
        const QRect area = textArea();
        const int width = metrics.horizontalAdvance(t);
        int left = area.left();
        const Qt::Alignment h =
            QStyle::visualAlignment(edit()->layoutDirection(), edit()->alignment());
        if (h & Qt::AlignRight) {
            left = area.right() + 1 - width;
        } else if (h & Qt::AlignHCenter) {
            left = area.left() + (area.width() - width) / 2;
        }
        const int x = left + metrics.horizontalAdvance(t.left(offset));
        const QRect local(x, area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(t.at(offset)), metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = std::max(0, offset);
        *end = std::max(*start, characterCount());
        return {};
    }

    // Editing: only while the edit takes input from the user.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (!acceptsEdits()) {
            return;
        }
        QString t = edit()->text();
        start = std::clamp(start, 0, static_cast<int>(t.size()));
        end = std::clamp(end, start, static_cast<int>(t.size()));
        t.replace(start, end - start, text);
        setContents(t);
        edit()->setCursorPosition(start + static_cast<int>(text.size()));
    }

  private:
    bool acceptsEdits() const { return !edit()->isReadOnly() && edit()->isEnabled(); }

    void setContents(const QString& text) {
        if (acceptsEdits()) {
            edit()->setText(text);
        }
    }

    // What is shown: never the text of a password entry.
    QString shownText() const {
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
    }

    // The rect in which the edit draws its text.
    QRect textArea() const {
        QStyleOptionFrame option;
        option.initFrom(edit());
        option.rect = edit()->contentsRect();
        option.lineWidth =
            edit()->hasFrame()
                ? edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit())
                : 0;
        QRect r = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const QMargins m = edit()->textMargins();
        return r.marginsRemoved(m).adjusted(2, 1, -2, -1); // the edit's own inner margins
    }
};

// A read-only text browser (the help window's page): its text is the document's plain text,
// in which the frame marks that Qt keeps for tables and frames (U+FDD0, U+FDD1) are line
// breaks; the plain text has one character per document position, so offsets are positions.
class BrowserAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit BrowserAccessible(QTextBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::EditableText) {}

    QTextBrowser* browser() const { return static_cast<QTextBrowser*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? plainText() : QAccessibleWidget::text(t);
    }

    void selection(int index, int* start, int* end) const override {
        const QTextCursor c = browser()->textCursor();
        *start = *end = 0;
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            QTextCursor c = browser()->textCursor();
            c.clearSelection();
            browser()->setTextCursor(c);
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) {
            return;
        }
        QTextCursor c = cursorAt(start);
        c.setPosition(clamped(end), QTextCursor::KeepAnchor);
        browser()->setTextCursor(c);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override { browser()->setTextCursor(cursorAt(position)); }

    QString text(int start, int end) const override {
        const QString t = plainText();
        start = std::clamp(start, 0, static_cast<int>(t.size()));
        end = end < 0 ? static_cast<int>(t.size())
                      : std::clamp(end, start, static_cast<int>(t.size()));
        return t.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(plainText().size()); }

    QRect characterRect(int offset) const override {
        const QRect caret = browser()->cursorRect(cursorAt(offset));
        QTextCursor next = cursorAt(offset);
        next.movePosition(QTextCursor::NextCharacter);
        const QRect after = browser()->cursorRect(next);
        const int width = after.top() == caret.top() ? std::max(1, after.left() - caret.left()) : 1;
        const QRect local(caret.left(), caret.top(), width, caret.height());
        return QRect(browser()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return browser()->cursorForPosition(browser()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        browser()->setTextCursor(cursorAt(start));
        browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = std::max(0, offset);
        *end = std::max(*start, characterCount());
        return {};
    }

  private:
    QString plainText() const { return browser()->document()->toPlainText(); }
    int clamped(int position) const {
        return std::clamp(position, 0, std::max(0, browser()->document()->characterCount() - 1));
    }
    QTextCursor cursorAt(int position) const {
        QTextCursor c(browser()->document());
        c.setPosition(clamped(position));
        return c;
    }
};

// A step form: a dialog in a window of its own; inside the run's step window, which is the
// dialog that assistive technology announces with the form's title, an unnamed pane of it.
class StepFormAccessible : public QAccessibleWidget {
  public:
    explicit StepFormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Dialog) {}
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Dialog : QAccessible::Pane;
    }
};

QAccessibleInterface* programAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid()) {
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    // Qt asks for each class of the object from the most derived one up: answer for line
    // edits and every class derived from them.
    if (className == QLatin1String("QLineEdit")) {
        return new LineEditAccessible(static_cast<QLineEdit*>(widget));
    }
    if (className == QLatin1String("QTextBrowser")) {
        return new BrowserAccessible(static_cast<QTextBrowser*>(widget));
    }
    if (className == QLatin1String("vorla::ui::StepDialog")) {
        return new StepFormAccessible(widget);
    }
    // The tool bar's separators: Qt gives them no role of their own (filler).
    if (className == QLatin1String("QToolBarSeparator")) {
        return new QAccessibleWidget(widget, QAccessible::Separator);
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(programAccessible);
        return true;
    }();
    (void)installed;
}

void askForContextHelp(QWidget* widget, const QPoint& at) {
    QHelpEvent query(QEvent::QueryWhatsThis, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &query);
}

void nameLineEdit(QLineEdit* edit, const QString& name) {
    edit->setProperty(kNameProperty, name);
}

void describeBy(QWidget* control, const QString& note) {
    control->setAccessibleDescription(note.simplified());
}

void setAccessibleParent(QWidget* edit, QObject* parent) {
    edit->setProperty(kParentProperty, QVariant::fromValue(parent));
}

void setAccessibleLabel(QWidget* edit, QObject* label) {
    edit->setProperty(kLabelProperty, QVariant::fromValue(label));
    label->setProperty(kLabelledProperty, QVariant::fromValue(static_cast<QObject*>(edit)));
}

QWidget* editLabelledBy(const QObject* label) {
    return qobject_cast<QWidget*>(label->property(kLabelledProperty).value<QObject*>());
}

void markAsImage(QWidget* picture) {
    picture->setProperty(kRoleProperty, static_cast<int>(QAccessible::Graphic));
}

void markAsFrame(QWidget* window) {
    window->setProperty(kRoleProperty, static_cast<int>(QAccessible::Window));
}

void nameToolBarParts(QToolBar* bar) {
    // Qt's name of the extension button, which it creates with the bar.
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setAccessibleName(
            QCoreApplication::translate("vorla::ui::Accessibility", "その他のﾎﾞﾀﾝ"));
    }
}

} // namespace vorla::ui

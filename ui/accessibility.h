// What assistive technology (a screen reader over AT-SPI) sees of the program's widgets, where
// Qt's own accessible objects are not enough. Everything of that kind lives here, so that the
// widgets' look and layout may change without losing it.
#pragma once

#include <QString>

class QLineEdit;
class QObject;
class QPoint;
class QToolBar;
class QWidget;

namespace vorla::ui {

// Installs the program's accessible objects: line edits whose text cannot be changed through
// assistive technology while they are read-only (Qt's own take any text through the
// EditableText interface and the value, read-only or not); text browsers whose text is the
// text a person reads (Qt's own has the document's frame marks U+FDD0 and U+FDD1 in it);
// tool bar separators with the role separator. Call once, after the application object
// exists; further calls do nothing.
void installAccessibility();

// The name a screen reader reads for a line edit. Unlike QWidget::setAccessibleName it does not
// make the edit's accessible object at once: Qt makes it on every name change, with or without
// assistive technology, which for the result form's 69 boxes is a good part of the start-up.
void nameLineEdit(QLineEdit* edit, const QString& name);

// Asks the widget for its What's This at the point (a What's This query, as the mode does
// under the pointer): the program makes its What's This texts when context help is first
// asked for, and the help text that assistive technology reads is that text.
void askForContextHelp(QWidget* widget, const QPoint& at);

// A note of the form that explains a control: screen readers read it as the control's
// description.
void describeBy(QWidget* control, const QString& note);

// The accessible parent of a line edit that lies on something painted rather than on a widget
// of its own (a box of the result form on its painted panel); nullptr: its parent widget.
void setAccessibleParent(QWidget* edit, QObject* parent);

// A label that is painted rather than a widget of its own (a box label of the result form)
// and the edit it names: for assistive technology the edit is labelled by it, and it is the
// label for the edit.
void setAccessibleLabel(QWidget* edit, QObject* label);
// The edit that a painted label names; nullptr for none.
QWidget* editLabelledBy(const QObject* label);

// A formula figure or another picture: its role for assistive technology is image.
void markAsImage(QWidget* picture);

// A top-level window of the program other than the main window (the help window): its role
// is frame, as the main window's.
void markAsFrame(QWidget* window);

// The tool bar's extension button (shown when the bar is too short for its buttons) gets a
// name; Qt leaves it an unnamed check box.
void nameToolBarParts(QToolBar* bar);

} // namespace vorla::ui

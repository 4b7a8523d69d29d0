// One-line texts laid out once per font and drawn from that layout: the result form's labels
// and the step tree's items, which are painted again at every step of a run and never change.
#pragma once

#include <QFont>
#include <QStaticText>
#include <QString>

namespace vorla::ui {

// The plain text laid out for the font. The texts of the font last asked for are kept (the form
// and its tree have one font at a time); the reference lasts until another font is asked for.
const QStaticText& laidOutText(const QString& text, const QFont& font);

} // namespace vorla::ui

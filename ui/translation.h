// The one seam from the core's marked texts (VORLA_TEXT, record/translatable.h) to the screen:
// the text in the loaded language, by the context it was marked under. With no catalogue
// loaded (Japanese, the source language), the text as it is.
#pragma once

#include "record/translatable.h"

#include <QString>

#include <string_view>

namespace vorla::ui {

QString translated(const char* context, std::string_view source);
// The seam as the core's translation of a context's texts, for a builder that marks its own
// texts (the charts, "Chart").
TextTranslation textTranslation(const char* context);
// The message's template and marked places translated under "Message", then filled.
QString translated(const Message& message);

} // namespace vorla::ui

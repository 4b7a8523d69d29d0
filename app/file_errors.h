// The reason a message shows for an errno value of opening, reading or writing a file, shared
// by the document and the exercise files.
#pragma once

#include <QString>

namespace vorla::app {

QString fileErrorReason(int error);

} // namespace vorla::app

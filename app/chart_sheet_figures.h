// The charts in the calculation sheet's print, print preview and PDF: after the section of an
// item's structure step, that item's drawn charts (the strength section: the strength and, in
// the optimal W/C method, the W/C each item demands), painted by the chart plugin as vector
// graphics. The plugin is loaded when a page is first painted, if the panel has not loaded it.
#pragma once

#include "app/sheet_pages.h"
#include "record/verification_record.h"

namespace vorla::app {

// The figures of the sections, from the record as it stands when the pages are painted.
SheetFigures chartSheetFigures(const VerificationRecord& record);

} // namespace vorla::app

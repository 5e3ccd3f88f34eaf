#pragma once

#include "print/printout.h"

#include <QPageLayout>
#include <QString>

#include <filesystem>

namespace krv {

// The page layout of a printout when nobody chose one: A4 upright with 10 mm margins.
QPageLayout DefaultPrintLayout();

// Writes the printout as a PDF file. The file is replaced as a whole or not at all: an old file
// stays as it was when anything fails. Returns the reason of a failure in the language of
// input.app, or an empty text.
QString WritePrintoutPdf(const PrintoutInput& input, const QPageLayout& layout,
                         const std::filesystem::path& file);

} // namespace krv

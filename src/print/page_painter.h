#pragma once

#include "print/printed_page.h"

#include <QString>

#include <vector>

class QPageLayout;
class QPagedPaintDevice;

namespace krv {

// The printable area of a page layout, in points.
PageGeometry GeometryOf(const QPageLayout& layout);

// Draws the pages on a paged device: the printer, the print preview's printer or a PDF writer
// draw through this one function, so that they cannot differ. False when the device refused to
// start or to take a new page.
bool PaintPages(QPagedPaintDevice& device, const std::vector<PrintedPage>& pages,
                const QString& fontFamily);

} // namespace krv

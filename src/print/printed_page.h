#pragma once

#include <QString>

#include <vector>

namespace krv {

// The printable area of a page, in points (1/72 inch).
struct PageGeometry {
    double width = 0;
    double height = 0;
};

// One text on a page: across at a fraction of the printable width (or centred), down at its top
// edge in points from the top of the printable area.
struct PageText {
    double across = 0;
    double top = 0;
    QString text;
    double pointSize = 10;
    bool bold = false;
    bool centred = false;
};

// A page as the printout lays it out, before any device draws it: preview, paper and PDF draw
// the same pages.
struct PrintedPage {
    std::vector<PageText> texts;
};

} // namespace krv

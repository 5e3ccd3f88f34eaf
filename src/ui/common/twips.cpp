/*
 * Converts between twips and pixels using the widget's logical DPI on each axis, rounding to the
 * nearest whole unit.
 */
#include "ui/common/twips.h"

#include <QWidget>

#include <cmath>

namespace krv {

namespace {

int Scale(double value, double numerator, double denominator) {
    // Example: 120 twips at 96 dpi gives 120 × 96 / 1440 = 8 px, and 8 px gives back 120 twips.
    // Rounding can make other round trips differ by a unit.
    return static_cast<int>(std::lround(value * numerator / denominator));
}

} // namespace

int TwipsToPixelsX(const QWidget& widget, int twips) {
    return Scale(twips, widget.logicalDpiX(), kTwipsPerInch);
}

int TwipsToPixelsY(const QWidget& widget, int twips) {
    return Scale(twips, widget.logicalDpiY(), kTwipsPerInch);
}

int PixelsToTwipsX(const QWidget& widget, int pixels) {
    return Scale(pixels, kTwipsPerInch, widget.logicalDpiX());
}

int PixelsToTwipsY(const QWidget& widget, int pixels) {
    return Scale(pixels, kTwipsPerInch, widget.logicalDpiY());
}

} // namespace krv

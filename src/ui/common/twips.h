#pragma once

class QWidget;

namespace krv {

// Window positions and sizes are kept in twips, 1,440 to the inch, converted with the logical
// resolution of the screen the widget is on.
inline constexpr int kTwipsPerInch = 1440;

int TwipsToPixelsX(const QWidget& widget, int twips);
int TwipsToPixelsY(const QWidget& widget, int twips);
int PixelsToTwipsX(const QWidget& widget, int pixels);
int PixelsToTwipsY(const QWidget& widget, int pixels);

} // namespace krv

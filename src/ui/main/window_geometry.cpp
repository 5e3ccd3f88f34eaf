/*
 * Saves, restores and repairs the main window's place and size. Values are stored in twips and
 * converted with the window's twips helpers. On restore, the frame margins are added to the stored
 * inside size to form a frame rectangle, which FitFrame then clamps into the screen's available
 * area. FrameMargins gives usable margins both before and after the window manager has framed the
 * window.
 */
#include "ui/main/window_geometry.h"

#include "ui/common/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace krv {

namespace {

const QString kSection = QStringLiteral("Settings");

QRect ScreenArea(const QWidget& window) {
    // Falls back to the primary screen while the window has none, and to 800 by 600 when there is
    // no screen at all.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

QSize FrameExtra(const QMargins& frame) {
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

// Places the frame at `frame` and sizes the inside to what the frame leaves.
void SetFrameGeometry(QWidget& window, const QRect& frame, const QMargins& margins) {
    window.move(frame.topLeft());
    window.resize(frame.size() - FrameExtra(margins));
}

} // namespace

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    // Frame and geometry stay equal until the window manager frames the window; until then the
    // style's subwindow border and title bar height are used instead.
    if (frame != inside)
        return {inside.left() - frame.left(), inside.top() - frame.top(),
                frame.right() - inside.right(), frame.bottom() - inside.bottom()};
    const QStyle* style = window.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, title + border, border, border};
}

QRect FitFrame(QRect frame, const QRect& available) {
    // Shrinking comes first so the clamp bounds stay ordered, with right + 1 - width never below
    // left. Example: available x 0..1919 and a frame 300 wide at x 1800 gives a largest left of
    // 1620, so the frame moves there.
    frame.setWidth(std::min(frame.width(), available.width()));
    frame.setHeight(std::min(frame.height(), available.height()));
    frame.moveLeft(
        std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
    frame.moveTop(
        std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    return frame;
}

void RestoreMainGeometry(QWidget& window, const SettingsStore& store) {
    const QRect screen = ScreenArea(window);
    const QMargins margins = FrameMargins(window);
    // The default inside size is the screen minus the frame, so the whole frame, title bar
    // included, fits.
    const QSize inside = screen.size() - FrameExtra(margins);
    const int left = store.GetSetting(kSection, "MainLeft", PixelsToTwipsX(window, screen.left()));
    const int top = store.GetSetting(kSection, "MainTop", PixelsToTwipsY(window, screen.top()));
    const int width =
        store.GetSetting(kSection, "MainWidth", PixelsToTwipsX(window, inside.width()));
    const int height =
        store.GetSetting(kSection, "MainHeight", PixelsToTwipsY(window, inside.height()));
    const QRect frame(QPoint(TwipsToPixelsX(window, left), TwipsToPixelsY(window, top)),
                      QSize(TwipsToPixelsX(window, width), TwipsToPixelsY(window, height)) +
                          FrameExtra(margins));
    // A place or size stored on a larger screen is pulled back onto this one here.
    SetFrameGeometry(window, FitFrame(frame, screen), margins);
}

void FitFrameOnScreen(QWidget& window) {
    // A maximised, full-screen or minimised window is left where the window manager put it.
    if (window.isMaximized() || window.isFullScreen() || window.isMinimized())
        return;
    const QRect frame = window.frameGeometry();
    const QRect fitted = FitFrame(frame, ScreenArea(window));
    if (fitted != frame)
        SetFrameGeometry(window, fitted, FrameMargins(window));
}

void SaveMainGeometry(const QWidget& window, SettingsStore& store) {
    if (window.isMinimized())
        return;
    // x and y are the frame's position, while width and height are the inside, which matches what
    // RestoreMainGeometry reads. Sync writes the values out at once.
    store.SaveSetting(kSection, "MainLeft", PixelsToTwipsX(window, window.x()));
    store.SaveSetting(kSection, "MainTop", PixelsToTwipsY(window, window.y()));
    store.SaveSetting(kSection, "MainWidth", PixelsToTwipsX(window, window.width()));
    store.SaveSetting(kSection, "MainHeight", PixelsToTwipsY(window, window.height()));
    store.Sync();
}

} // namespace krv

#include "ui/main/window_geometry.h"

#include "ui/common/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace krv {

namespace {

const QString kSection = QStringLiteral("Settings");

QRect ScreenArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

} // namespace

void RestoreMainGeometry(QWidget& window, const SettingsStore& store) {
    const QRect screen = ScreenArea(window);
    const int left = store.GetSetting(kSection, "MainLeft", PixelsToTwipsX(window, screen.left()));
    const int top = store.GetSetting(kSection, "MainTop", PixelsToTwipsY(window, screen.top()));
    const int width =
        store.GetSetting(kSection, "MainWidth", PixelsToTwipsX(window, screen.width()));
    const int height =
        store.GetSetting(kSection, "MainHeight", PixelsToTwipsY(window, screen.height()));
    window.move(TwipsToPixelsX(window, left), TwipsToPixelsY(window, top));
    window.resize(TwipsToPixelsX(window, width), TwipsToPixelsY(window, height));
}

void SaveMainGeometry(const QWidget& window, SettingsStore& store) {
    if (window.isMinimized())
        return;
    store.SaveSetting(kSection, "MainLeft", PixelsToTwipsX(window, window.x()));
    store.SaveSetting(kSection, "MainTop", PixelsToTwipsY(window, window.y()));
    store.SaveSetting(kSection, "MainWidth", PixelsToTwipsX(window, window.width()));
    store.SaveSetting(kSection, "MainHeight", PixelsToTwipsY(window, window.height()));
    store.Sync();
}

} // namespace krv

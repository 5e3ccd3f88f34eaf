/*
 * Shows the startup picture centred on the primary screen and ends it once, either from a
 * single-shot timer or from a mouse click. Finish only hides the window, and emits Finished on its
 * first call alone.
 */
#include "ui/main/frm_splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace krv {

frmSplash::frmSplash(const QPixmap& picture, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmSplash");
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* image = new QLabel(this);
    image->setObjectName("imgLogo");
    image->setPixmap(picture);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres the picture's rectangle: a 400x300 picture on a 1920x1040 area at the origin
        // gets its top-left corner at (760, 370).
        QRect area(QPoint(), picture.size());
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }

    auto* timer = new QTimer(this);
    timer->setObjectName("splashTimer");
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &frmSplash::Finish);
    // A null picture gets a zero delay, so Finished arrives as soon as the event loop runs.
    timer->start(picture.isNull() ? 0 : kSplashMilliseconds);
}

void frmSplash::Finish() {
    close();
    if (!std::exchange(finished_, true))
        emit Finished();
}

void frmSplash::mousePressEvent(QMouseEvent*) {
    Finish();
}

} // namespace krv

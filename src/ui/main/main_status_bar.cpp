/*
 * Adds a stretching status-text panel and fixed-width date and time panels as permanent status bar
 * widgets. It fills the date and time at once, then refreshes them each second from a timer owned
 * by the bar, in the default locale's short formats.
 */
#include "ui/main/main_status_bar.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>

namespace krv {

namespace {

constexpr int kClockMilliseconds = 1000;

QLabel* AddPanel(QStatusBar& statusBar, const char* name, int stretch) {
    auto* panel = new QLabel(&statusBar);
    panel->setObjectName(name);
    panel->setContentsMargins(6, 0, 6, 0);
    statusBar.addPermanentWidget(panel, stretch);
    return panel;
}

} // namespace

void FillMainStatusBar(QStatusBar& statusBar) {
    statusBar.setSizeGripEnabled(true);
    AddPanel(statusBar, "panelStatus", 1); // the main window says what just happened
    QLabel* date = AddPanel(statusBar, "panelDate", 0);
    QLabel* time = AddPanel(statusBar, "panelTime", 0);
    const auto showNow = [date, time] {
        const QDateTime now = QDateTime::currentDateTime();
        const QLocale locale;
        date->setText(locale.toString(now.date(), QLocale::ShortFormat));
        time->setText(locale.toString(now.time(), QLocale::ShortFormat));
    };
    // Filled now so the panels are not empty during the first second.
    showNow();
    auto* clock = new QTimer(&statusBar);
    clock->setObjectName("clockTimer");
    // The bar is the connection's context, so the lambda stops running once the bar is destroyed.
    QObject::connect(clock, &QTimer::timeout, &statusBar, showNow);
    clock->start(kClockMilliseconds);
}

} // namespace krv

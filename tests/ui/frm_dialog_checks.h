#pragma once

// Checks the settings dialogs share: captions that fit and stand right-aligned to their controls,
// and pictures of the windows for a look by eye.

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace krv::test {

// Every shown caption with a control is shown whole and ends `gap` pixels left of its control.
inline void CheckCaptions(QWidget& window, int gap) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QWidget* control = label->buddy();
        if (!label->isVisibleTo(&window) || !control || !control->isVisibleTo(&window))
            continue;
        const QString name = label->objectName();
        QVERIFY2(!label->text().isEmpty() || name == "lblRepairReason2", qPrintable(name));
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
        const int labelRight = label->mapTo(&window, QPoint(label->width(), 0)).x();
        const int controlLeft = control->mapTo(&window, QPoint(0, 0)).x();
        QVERIFY2(labelRight + gap == controlLeft,
                 qPrintable(QString("%1 ends at %2, its control starts at %3")
                                .arg(name)
                                .arg(labelRight)
                                .arg(controlLeft)));
    }
}

// Saves the window as "<name>.png" into the folder KRV_SCREENSHOT_DIR names, when it is set.
inline void SaveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("KRV_SCREENSHOT_DIR");
    const QPixmap picture = window.grab();
    QVERIFY(!picture.isNull());
    if (folder.isEmpty())
        return;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(picture.save(QDir(folder).filePath(name + ".png")));
}

} // namespace krv::test

#pragma once

#include <QPixmap>
#include <QWidget>

namespace krv {

// The picture shown while the program starts. It closes itself after kSplashMilliseconds, or at
// once when clicked, and then reports Finished so the main window can show. Without a picture it
// finishes at once.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSplashMilliseconds = 2000;

    explicit frmSplash(const QPixmap& picture, QWidget* parent = nullptr);

    // Closes the window; the first call reports Finished.
    void Finish();

signals:
    void Finished();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool finished_ = false;
};

} // namespace krv

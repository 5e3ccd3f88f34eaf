#pragma once

#include "app/app_state.h"
#include "link/link_context.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace krv {

// The modal window shown while the whole memory moves to or from the radio: a caption naming the
// operation, the completion percentage as text and as a bar, and a Cancel button. The link's end
// closes it; Cancel, the close box and Escape only ask to stop the transfer (StopRequested), and
// the window stays until the link has ended.
class FrmProgress : public QDialog {
    Q_OBJECT

public:
    FrmProgress(const AppState& app, LinkOperation operation, QWidget* parent = nullptr);

    // The bar at `percent` (0..100) and the label's decimal text followed by "%".
    void SetProgressValue(int percent);
    // The link has ended: the window closes without asking.
    void CloseByLink();
    int Value() const;

    void reject() override; // Escape

signals:
    // The user asks to close the window while the link runs; whoever answers decides whether the
    // transfer stops. A second request while the first is being answered is the same one.
    void StopRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RequestStop();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* CommandCancel = nullptr;
    bool linkEnded_ = false;
    bool stopping_ = false;
};

} // namespace krv

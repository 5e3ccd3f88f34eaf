#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "editing/alert_lists.h"
#include "ui/common/shown_rows.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;

namespace krv {

// The emergency alarm editor. It works on a copy of the alarm settings and stores it on OK;
// Cancel leaves the settings as they were. Loading fills every control, so the printout asks
// it what it shows without showing it. The lone-worker settings stay hidden and pass through.
class FrmAlert : public QDialog, public ShownRowsSource {
    Q_OBJECT

public:
    FrmAlert(const AppState& app, Codeplug& codeplug, QWidget* parent = nullptr);

    QString ShownTitle() const override;
    std::vector<ShownRow> ShownRows() const override;

private:
    struct List {
        QComboBox* box;
        AlertList list;
    };

    QComboBox* AddList(QGridLayout& column, int row, const char* name, int captionKey);
    void ShowRecord(const TextList& channels);
    void ShowIdCodes();
    void ApplyModeRule();
    void ApplyChannelSelectRule();
    void ApplyLoneWorkerRule();
    void OnOk();
    QComboBox& Box(AlertListIndex list) const { return *lists_[list].box; }

    const AppState& app_;
    Codeplug& codeplug_;
    AlertSettings copy_;

    std::vector<List> lists_;
    QComboBox* idCode_ = nullptr;
    QComboBox* channel_ = nullptr;
    QGroupBox* loneWorker_ = nullptr;
    QCheckBox* autoDetect_ = nullptr;
    std::vector<QComboBox*> shownOrder_; // the visible lists in the window's order
};

// Opens the editor modally; true when OK stored the settings.
bool OpenAlertSettings(QWidget* parent, const AppState& app, Codeplug& codeplug);

} // namespace krv

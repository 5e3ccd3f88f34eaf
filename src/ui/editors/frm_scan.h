#pragma once

#include "app/app_state.h"
#include "codeplug/channel_record.h"
#include "codeplug/function_settings.h"
#include "editing/scan_lists.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

namespace krv {

// The scan settings editor. Opening already stores the revert channel as the priority mode
// allows it and a scan entry tone above 1 as 0, even when the dialog is then cancelled; OK
// stores every field, Cancel nothing more.
class FrmScan : public QDialog {
    Q_OBJECT

public:
    FrmScan(const AppState& app, ScanSettings& settings, const ChannelTable& channels,
            QWidget* parent = nullptr);

    // Offers the revert choices of the priority mode selected now.
    void InitRevertList();

private:
    struct List {
        QComboBox* box;
        ScanList list;
    };

    QComboBox* AddList(QGridLayout& column, int row, const char* name, int captionKey, bool shown);
    void ShowRecord(const TextList& channels);
    void ShowRevert();
    void OnPriorityModeChanged();
    void ApplyEnabling();
    void OnOk();

    const AppState& app_;
    ScanSettings& settings_;
    ScanSettings copy_;
    TextList fullRevert_;
    std::vector<int> revertChoices_;

    std::vector<List> lists_;
    QComboBox* scanMode_ = nullptr;
    QComboBox* priorityMode_ = nullptr;
    QComboBox* priority1_ = nullptr;
    QComboBox* priority2_ = nullptr;
    QComboBox* revert_ = nullptr;
    QCheckBox* entryTone_ = nullptr;
};

// Opens the editor modally; true when OK stored the settings.
bool OpenScanSettings(QWidget* parent, const AppState& app, ScanSettings& settings,
                      const ChannelTable& channels);

} // namespace krv

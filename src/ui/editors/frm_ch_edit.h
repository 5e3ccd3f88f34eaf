#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/codeplug.h"
#include "codeplug/list_helpers.h"
#include "editing/channel_storing.h"
#include "editing/frequency_value.h"

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace krv {

// The channel editor: one channel of the channel table, shown from a copy and stored back on OK
// (or deleted, when its receive frequency was cleared). Cancel and closing change nothing.
// Which fields can be edited depends on the channel number: only channels 8 to 14 take a typed
// receive frequency, and their transmit frequency is one of the repeater list's.
class FrmCHEdit : public QDialog {
    Q_OBJECT

public:
    FrmCHEdit(AppState& app, Codeplug& codeplug, MessageSink& messages, int EditedChannelNumber,
              QWidget* parent = nullptr);
    ~FrmCHEdit() override;

    int EditedChannelNumber() const { return editedChannelNumber_; }
    // The record as loaded when the dialog opened (power 3 already read as 2).
    const ChannelRecord& ChannelEditBuffer() const { return channelEditBuffer_; }
    // Whether the receive box holds a frequency, which unlocks the other fields.
    bool IsFilled() const { return filled_; }

    // The dialog's fields as they stand now.
    ChannelEditFields Fields() const;
    // Store the fields into the channel table: into the existing entry, or as a new one.
    void ModifyUFreData(int number);
    void AddNewUFreData(int number);

public slots:
    void done(int result) override;

private:
    // Building (frm_ch_edit.cpp).
    void BuildControls();
    void BuildHiddenFields();
    void ApplyCaptions();
    void FillLists();
    void ConnectReactions();
    void InstallKeys();
    void SetTextMenuSuppressed(bool suppressed);

    // Showing and reacting (frm_ch_edit_show.cpp).
    void LoadRecord();
    void ShowRecord();
    void ShowTransmitFrequency();
    void SelectRepeaterFrequency(Frequency tx);
    void ShowBandwidth(int bandwidth);
    void ShowToneKind(QComboBox& kind, QComboBox& ctcss, QComboBox& dcs, const std::string& code);
    void ShowToneValue(QComboBox& ctcss, QComboBox& dcs, QCheckBox& inverted,
                       const std::string& code, std::int16_t dcsInverted);
    void ShowSignallingCode(const ChannelRecord& record);
    void SetFilled(bool filled);
    void OnReceiveTextChanged(const QString& text);
    void OnReceiveKindChanged();
    void OnTransmitKindChanged();
    void ShowValuesOfKind(const QComboBox& kind, QComboBox& ctcss, QComboBox& dcs,
                          QCheckBox& inverted);
    void OnReverseOrTalkaroundToggled(QCheckBox& box, QCheckBox& other, bool checked);
    void OnPttIdListChanged(QComboBox& changed, QComboBox& other);
    void OnSignallingChanged();
    void RebuildSquelchMode();

    // OK (frm_ch_edit_ok.cpp).
    void CommandOK();
    ChannelStoreContext StoreContext() const;

    AppState& app_;
    Codeplug& codeplug_;
    MessageSink& messages_;
    const int editedChannelNumber_;
    ChannelRecord channelEditBuffer_;
    bool loading_ = false;
    bool filled_ = false;

    TextList squelchMaster_;

    QGridLayout* grid_ = nullptr;
    QWidget* hiddenFields_ = nullptr;
    QLineEdit* txtRxFreq_ = nullptr;
    QLineEdit* txtTxFreq_ = nullptr;
    QComboBox* cboTxRepeater_ = nullptr;
    std::array<QLineEdit*, 7> txtName_{};
    QComboBox* cboStep_ = nullptr;
    QComboBox* cboBandwidth_ = nullptr;
    QComboBox* cboPower_ = nullptr;
    QComboBox* cboRxKind_ = nullptr;
    QComboBox* cboRxCtcss_ = nullptr;
    QComboBox* cboRxDcs_ = nullptr;
    QComboBox* cboTxKind_ = nullptr;
    QComboBox* cboTxCtcss_ = nullptr;
    QComboBox* cboTxDcs_ = nullptr;
    QComboBox* cboScrambler_ = nullptr;
    QComboBox* cboBusyLock_ = nullptr;
    QCheckBox* chkTxInhibit_ = nullptr;
    QCheckBox* chkReverse_ = nullptr;
    QCheckBox* chkTalkaround_ = nullptr;
    QCheckBox* chkCompander_ = nullptr;
    QCheckBox* chkScanSkip_ = nullptr;
    QPushButton* CommandOK_ = nullptr;
    QPushButton* CommandCancel_ = nullptr;
    std::array<QLabel*, 10> labels_{}; // the visible fields' captions, in screen order

    // Never shown.
    QComboBox* cboOffsetDirection_ = nullptr;
    QLineEdit* txtOffset_ = nullptr;
    QComboBox* cboSignalling_ = nullptr;
    QComboBox* cboDtmfCode_ = nullptr;
    QComboBox* cboTwoToneCode_ = nullptr;
    QComboBox* cboFiveToneCode_ = nullptr;
    QCheckBox* chkPttId_ = nullptr;
    QComboBox* cboDtmfPttId_ = nullptr;
    QComboBox* cboFiveTonePttId_ = nullptr;
    QComboBox* cboSquelchMode_ = nullptr;
    QComboBox* cboExtraDisplay_ = nullptr;
    QLineEdit* txtPttIdCode_ = nullptr;
    QCheckBox* chkPttIdDecode_ = nullptr;
    QCheckBox* chkRxDcsInverted_ = nullptr;
    QCheckBox* chkTxDcsInverted_ = nullptr;
};

// Opens the editor modally for the channel of a grid row (row = channel number 1..203) and
// returns whether it was closed with OK, which changed the channel's row. The column is that of
// the double-clicked cell.
bool OpenChannelEditor(QWidget* parent, AppState& app, Codeplug& codeplug, MessageSink& messages,
                       int row, int column);

} // namespace krv

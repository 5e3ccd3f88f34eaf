// OK: the channel is stored from the editor's fields, or deleted when its receive frequency was
// cleared.

#include "ui/editors/frm_ch_edit.h"

#include "codeplug/function_settings.h"
#include "codeplug/number_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace krv {

namespace {

constexpr char kVfoNeedsFrequency[] = "VFO can't be null!";

std::string TextOf(const QLineEdit& box) {
    return box.text().toStdString();
}

// The selected entry's text, "" when there is none.
std::string SelectedText(const QComboBox& list) {
    return list.currentIndex() >= 0 ? list.currentText().toStdString() : std::string();
}

} // namespace

ChannelEditFields FrmCHEdit::Fields() const {
    ChannelEditFields fields;
    fields.rxText = TextOf(*txtRxFreq_);
    fields.txText = TextOf(*txtTxFreq_);
    fields.repeaterText = cboTxRepeater_->currentIndex() >= 0
                              ? cboTxRepeater_->currentData().toString().toStdString()
                              : std::string();
    fields.offsetDirection = cboOffsetDirection_->currentIndex();
    fields.offsetText = TextOf(*txtOffset_);
    for (std::size_t k = 0; k < txtName_.size(); ++k)
        fields.nameBoxes[k] = txtName_[k]->text().toLatin1().toStdString();
    fields.stepIndex = cboStep_->currentIndex();
    fields.bandwidth = cboBandwidth_->currentIndex() >= 0 ? cboBandwidth_->currentData().toInt()
                                                          : channelEditBuffer_.Bandwidth;
    fields.power = cboPower_->currentIndex();
    fields.rxKind = cboRxKind_->currentIndex();
    fields.txKind = cboTxKind_->currentIndex();
    fields.rxCtcssText = SelectedText(*cboRxCtcss_);
    fields.rxDcsText = SelectedText(*cboRxDcs_);
    fields.txCtcssText = SelectedText(*cboTxCtcss_);
    fields.txDcsText = SelectedText(*cboTxDcs_);
    fields.rxCtcssIndex = cboRxCtcss_->currentIndex();
    fields.rxDcsIndex = cboRxDcs_->currentIndex();
    fields.txCtcssIndex = cboTxCtcss_->currentIndex();
    fields.txDcsIndex = cboTxDcs_->currentIndex();
    fields.scrambler = cboScrambler_->currentIndex();
    fields.dtmfPttId = cboDtmfPttId_->currentIndex();
    fields.fiveTonePttId = cboFiveTonePttId_->currentIndex();
    fields.busyLock = cboBusyLock_->currentIndex();
    fields.squelchMode = cboSquelchMode_->currentIndex() >= 0
                             ? cboSquelchMode_->currentData().toInt()
                             : squelchMasterIndex_;
    fields.extraDisplay = cboExtraDisplay_->currentIndex();
    fields.signallingText = SelectedText(*cboSignalling_);
    fields.txInhibit = chkTxInhibit_->isChecked();
    fields.reverse = chkReverse_->isChecked();
    fields.talkaround = chkTalkaround_->isChecked();
    fields.compander = chkCompander_->isChecked();
    fields.scanSkip = chkScanSkip_->isChecked();
    fields.pttIdDecode = chkPttIdDecode_->isChecked();
    fields.dtmfCode = cboDtmfCode_->currentIndex();
    fields.twoToneCode = SelectedText(*cboTwoToneCode_);
    fields.fiveToneCode = SelectedText(*cboFiveToneCode_);
    fields.pttIdCode = txtPttIdCode_->text().toLatin1().toStdString();
    fields.rxDcsInverted = chkRxDcsInverted_->isChecked();
    fields.txDcsInverted = chkTxDcsInverted_->isChecked();
    fields.pttId = chkPttId_->isChecked();
    return fields;
}

ChannelStoreContext FrmCHEdit::StoreContext() const {
    return {app_, messages_};
}

void FrmCHEdit::ModifyUFreData(int number) {
    ChannelEditFields fields = Fields();
    krv::ModifyUFreData(codeplug_.channels, number, fields, StoreContext());
}

void FrmCHEdit::AddNewUFreData(int number) {
    ChannelEditFields fields = Fields();
    krv::AddNewUFreData(codeplug_.channels, number, fields, StoreContext());
}

void FrmCHEdit::CommandOK() {
    txtPttIdCode_->setText(QString::fromStdString(PadPttIdCode(TextOf(*txtPttIdCode_))));
    const std::string rx = TextOf(*txtRxFreq_);
    ChannelTable& table = codeplug_.channels;
    if (rx.empty() || !IsNumeric(rx)) {
        if (editedChannelNumber_ == ChannelTable::kVfoChannel) {
            messages_.ShowMessage(kVfoNeedsFrequency);
            txtRxFreq_->setFocus();
            return;
        }
        if (FindChannel(table, editedChannelNumber_))
            DeleteChannel(table, editedChannelNumber_);
    } else if (FindChannel(table, editedChannelNumber_)) {
        ModifyUFreData(editedChannelNumber_);
    } else {
        AddNewUFreData(editedChannelNumber_);
    }
    if (reShowGrid_)
        reShowGrid_(editedChannelNumber_);
    RepairChannelReferences(table, codeplug_.settings.scan, codeplug_.settings.alert);
    accept();
}

} // namespace krv

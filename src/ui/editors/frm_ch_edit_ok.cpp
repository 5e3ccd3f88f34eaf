// OK: the channel is stored from the editor's fields, or deleted when its receive frequency was
// cleared.

#include "ui/editors/frm_ch_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace krv {

namespace {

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
    fields.squelchMode =
        cboSquelchMode_->currentIndex() >= 0 ? cboSquelchMode_->currentData().toInt() : 0;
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
    krv::ModifyUFreData(codeplug_.channels, number, Fields(), StoreContext());
}

void FrmCHEdit::AddNewUFreData(int number) {
    krv::AddNewUFreData(codeplug_.channels, number, Fields(), StoreContext());
}

void FrmCHEdit::CommandOK() {
    txtPttIdCode_->setText(QString::fromStdString(PadPttIdCode(TextOf(*txtPttIdCode_))));
    if (StoreEditedChannel(codeplug_, editedChannelNumber_, Fields(), StoreContext()) ==
        ChannelEditResult::kVfoNeedsFrequency) {
        txtRxFreq_->setFocus();
        return;
    }
    accept();
}

} // namespace krv

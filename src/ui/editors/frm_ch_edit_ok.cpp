// OK: the channel is stored from the editor's fields, or deleted when its receive frequency was
// cleared.

#include "ui/editors/frm_ch_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <utility>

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

// Reads every field through three tables of member pointers, including the never-shown ones. A
// position list stores its current index, which is -1 when nothing is selected. A text list stores
// its selected text, or "" without a selection. A check box stores whether it is checked.
ChannelEditFields FrmCHEdit::Fields() const {
    using E = FrmCHEdit;
    using F = ChannelEditFields;
    // Lists whose position is the field (-1 without a selection), lists whose selected text
    // is, and check boxes.
    const std::pair<QComboBox * E::*, int F::*> positions[] = {
        {&E::cboStep_, &F::stepIndex},
        {&E::cboPower_, &F::power},
        {&E::cboRxKind_, &F::rxKind},
        {&E::cboTxKind_, &F::txKind},
        {&E::cboRxCtcss_, &F::rxCtcssIndex},
        {&E::cboRxDcs_, &F::rxDcsIndex},
        {&E::cboTxCtcss_, &F::txCtcssIndex},
        {&E::cboTxDcs_, &F::txDcsIndex},
        {&E::cboScrambler_, &F::scrambler},
        {&E::cboDtmfPttId_, &F::dtmfPttId},
        {&E::cboFiveTonePttId_, &F::fiveTonePttId},
        {&E::cboBusyLock_, &F::busyLock},
        {&E::cboExtraDisplay_, &F::extraDisplay},
        {&E::cboDtmfCode_, &F::dtmfCode},
    };
    // The CTCSS and DCS lists appear in this table and in the position table, so each of them
    // yields both its index and its text.
    const std::pair<QComboBox * E::*, std::string F::*> texts[] = {
        {&E::cboRxCtcss_, &F::rxCtcssText},       {&E::cboRxDcs_, &F::rxDcsText},
        {&E::cboTxCtcss_, &F::txCtcssText},       {&E::cboTxDcs_, &F::txDcsText},
        {&E::cboSignalling_, &F::signallingText}, {&E::cboTwoToneCode_, &F::twoToneCode},
        {&E::cboFiveToneCode_, &F::fiveToneCode},
    };
    const std::pair<QCheckBox * E::*, bool F::*> checks[] = {
        {&E::chkTxInhibit_, &F::txInhibit},
        {&E::chkReverse_, &F::reverse},
        {&E::chkTalkaround_, &F::talkaround},
        {&E::chkCompander_, &F::compander},
        {&E::chkScanSkip_, &F::scanSkip},
        {&E::chkPttIdDecode_, &F::pttIdDecode},
        {&E::chkRxDcsInverted_, &F::rxDcsInverted},
        {&E::chkTxDcsInverted_, &F::txDcsInverted},
        {&E::chkPttId_, &F::pttId},
    };

    ChannelEditFields fields;
    for (const auto& [list, field] : positions)
        fields.*field = (this->*list)->currentIndex();
    for (const auto& [list, field] : texts)
        fields.*field = SelectedText(*(this->*list));
    for (const auto& [box, field] : checks)
        fields.*field = (this->*box)->isChecked();
    fields.rxText = TextOf(*txtRxFreq_);
    fields.txText = TextOf(*txtTxFreq_);
    // Reads the entry's data, not its caption. A frequency the repeater list did not offer is
    // shown with the " *" mark, but its data holds the bare frequency text, so the mark is never
    // stored.
    fields.repeaterText = cboTxRepeater_->currentIndex() >= 0
                              ? cboTxRepeater_->currentData().toString().toStdString()
                              : std::string();
    // Each of the seven name boxes holds one character of the name, converted to Latin-1.
    for (std::size_t k = 0; k < txtName_.size(); ++k)
        fields.nameBoxes[k] = txtName_[k]->text().toLatin1().toStdString();
    // Reads the entry's data, so a marked entry that stands for an unoffered stored bandwidth
    // stores that value unchanged. Without a selection, the loaded record's bandwidth is kept.
    fields.bandwidth = cboBandwidth_->currentIndex() >= 0 ? cboBandwidth_->currentData().toInt()
                                                          : channelEditBuffer_.Bandwidth;
    // The data is the entry's position in the master squelch list, not its place in the filtered
    // list. So the stored value stays the same however RebuildSquelchMode shrank the list.
    fields.squelchMode =
        cboSquelchMode_->currentIndex() >= 0 ? cboSquelchMode_->currentData().toInt() : 0;
    fields.pttIdCode = txtPttIdCode_->text().toLatin1().toStdString();
    return fields;
}

ChannelStoreContext FrmCHEdit::StoreContext() const {
    return {app_, messages_};
}

// Both store methods hand the channel table, the current fields and the store context to the free
// functions of the same name.
void FrmCHEdit::ModifyUFreData(int number) {
    krv::ModifyUFreData(codeplug_.channels, number, Fields(), StoreContext());
}

void FrmCHEdit::AddNewUFreData(int number) {
    krv::AddNewUFreData(codeplug_.channels, number, Fields(), StoreContext());
}

void FrmCHEdit::CommandOK() {
    // The padded PTT-ID code is written back into its box first, because Fields() reads the box
    // and must pick up the padded code.
    txtPttIdCode_->setText(QString::fromStdString(PadPttIdCode(TextOf(*txtPttIdCode_))));
    // When storing reports that the channel needs a receive frequency, the dialog stays open with
    // the focus in the receive box. Any other result closes it with OK.
    if (StoreEditedChannel(codeplug_, editedChannelNumber_, Fields(), StoreContext()) ==
        ChannelEditResult::kVfoNeedsFrequency) {
        txtRxFreq_->setFocus();
        return;
    }
    accept();
}

} // namespace krv

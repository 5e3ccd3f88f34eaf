// Loading the channel into the editor, its empty and filled states, and the reactions of its
// fields to one another.

#include "ui/editors/frm_ch_edit.h"

#include "codeplug/frequency.h"
#include "codeplug/number_text.h"
#include "codeplug/tones.h"
#include "ui/editors/frm_ch_edit_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace krv {

namespace {

constexpr int kFrequencyDecimals = 5;
constexpr char kStoredMark[] = " *"; // marks a list entry that shows a value held, not offered

bool InRange(int position, const QComboBox& list) {
    return position >= 0 && position < list.count();
}

// Entry `position`, or entry 0 for a position outside the list.
void SelectOrFirst(QComboBox& list, int position) {
    list.setCurrentIndex(InRange(position, list) ? position : 0);
}

// The entry showing `text`; the list stays as it is when there is none.
void SelectText(QComboBox& list, const std::string& text) {
    const int position = list.findText(QString::fromStdString(text));
    if (position >= 0)
        list.setCurrentIndex(position);
}

long long Units(const QString& text) {
    return ScaledValue(text.toStdString(), kFrequencyDecimals).value_or(0);
}

std::string TonePrefix(const std::string& code) {
    return code.substr(0, 2);
}

} // namespace

void FrmCHEdit::LoadRecord() {
    const ChannelTable& table = codeplug_.channels;
    const int index = ChannelIndexOf(table, editedChannelNumber_);
    channelEditBuffer_ = index >= 0 ? table.entries[static_cast<std::size_t>(index)]
                                    : NewChannelRecord(editedChannelNumber_);
}

void FrmCHEdit::ShowRecord() {
    ChannelRecord& record = channelEditBuffer_;
    const int number = editedChannelNumber_;

    for (QWidget* field : std::initializer_list<QWidget*>{
             cboRxCtcss_, cboRxDcs_, cboTxCtcss_, cboTxDcs_, cboDtmfCode_, cboTwoToneCode_,
             cboFiveToneCode_, chkRxDcsInverted_, chkTxDcsInverted_, chkPttId_})
        field->hide();

    const auto shownRx = DigitsToFrequency(record.RxFrequency.Stripped(), app_.limits);
    ShowWarning(messages_, FrequencyWarningText(shownRx.warning, app_.texts));
    txtRxFreq_->setText(QString::fromStdString(shownRx.value));

    // A direction the list does not hold is shown as simplex.
    SelectOrFirst(*cboOffsetDirection_, record.OffsetDirection);
    const auto offset = DigitsToOffset(record.OffsetFrequency.Stripped());
    ShowWarning(messages_, FrequencyWarningText(offset.warning, app_.texts));
    txtOffset_->setText(QString::fromStdString(offset.value));
    ShowTransmitFrequency(Units(txtRxFreq_->text()), Units(txtOffset_->text()));

    const std::string name = record.Name.Stripped();
    for (std::size_t k = 0; k < txtName_.size(); ++k)
        txtName_[k]->setText(k < name.size() ? QString(QLatin1Char(name[k])) : QString());

    SelectOrFirst(*cboStep_, record.StepIndex);
    ShowBandwidth(record.Bandwidth);

    if (record.Power == 3)
        record.Power = 2;
    SelectOrFirst(*cboPower_, record.Power);

    const std::string signalling = SignallingTextOf(record.SignallingType);
    const int signallingEntry = cboSignalling_->findText(QString::fromStdString(signalling));
    cboSignalling_->setCurrentIndex(signalling.empty() || signallingEntry < 0 ? 0
                                                                              : signallingEntry);

    ShowToneKind(*cboRxKind_, *cboRxCtcss_, *cboRxDcs_, record.RxTone.Raw());
    ShowToneKind(*cboTxKind_, *cboTxCtcss_, *cboTxDcs_, record.TxTone.Raw());

    SelectOrFirst(*cboScrambler_, record.Scrambler);
    SelectOrFirst(*cboDtmfPttId_, record.DtmfPttId);
    SelectOrFirst(*cboFiveTonePttId_, record.FiveTonePttId);
    SelectOrFirst(*cboExtraDisplay_, ExtraDisplayPositionOf(record.ExtraDisplay));
    SelectOrFirst(*cboBusyLock_, record.BusyLock);

    chkTxInhibit_->setChecked(record.TxInhibit != 0);
    chkReverse_->setChecked(record.Reverse != 0);
    chkTalkaround_->setChecked(record.Talkaround != 0);
    chkCompander_->setChecked(record.Compander != 0);
    chkScanSkip_->setChecked(record.ScanSkip != 0);
    chkPttIdDecode_->setChecked(record.PttIdDecode != 0);
    txtPttIdCode_->setText(QString::fromLatin1(record.PttIdCode.Stripped()));

    ShowSignallingCode(record);
    ShowToneValue(*cboRxCtcss_, *cboRxDcs_, *chkRxDcsInverted_, record.RxTone.Raw(),
                  record.RxDcsInverted);
    ShowToneValue(*cboTxCtcss_, *cboTxDcs_, *chkTxDcsInverted_, record.TxTone.Raw(),
                  record.TxDcsInverted);

    const std::string rx = record.RxFrequency.Stripped();
    SetFilled(!rx.empty() && rx != kNoFrequencyDigits);

    if (number <= kLastLowPowerChannel) {
        cboPower_->setCurrentIndex(kLowPowerEntry);
        cboPower_->setEnabled(false);
    }
    const bool repeater = number >= kFirstRepeaterChannel && number <= kLastRepeaterChannel;
    txtRxFreq_->setEnabled(repeater);
    if (!repeater)
        txtTxFreq_->setEnabled(false);
    txtTxFreq_->show();
    cboTxRepeater_->setVisible(repeater);
    // Under the repeater list the transmit box cannot be reached.
    txtTxFreq_->setFocusPolicy(repeater ? Qt::NoFocus : Qt::StrongFocus);
    cboScrambler_->setEnabled(false);
}

// The transmit box from the receive box and the offset in its direction; for the repeater
// channels also the repeater list's entry.
void FrmCHEdit::ShowTransmitFrequency(long long rxUnits, long long offsetUnits) {
    if (txtRxFreq_->text().isEmpty())
        return;
    long long txUnits = rxUnits;
    if (cboOffsetDirection_->currentIndex() == 1)
        txUnits = rxUnits - offsetUnits;
    else if (cboOffsetDirection_->currentIndex() == 2)
        txUnits = rxUnits + offsetUnits;
    if (editedChannelNumber_ >= kFirstRepeaterChannel &&
        editedChannelNumber_ <= kLastRepeaterShownChannel)
        SelectRepeaterFrequency(txUnits);
    txtTxFreq_->setText(QString::fromStdString(FormatScaled(txUnits, 1, kFrequencyDecimals)));
}

// Selects the repeater entry of the transmit frequency. A frequency the list does not offer
// gets an entry of its own, marked, so that it is shown and stored as it is.
void FrmCHEdit::SelectRepeaterFrequency(long long txUnits) {
    for (int i = 0; i < cboTxRepeater_->count(); ++i) {
        if (Units(cboTxRepeater_->itemData(i).toString()) == txUnits) {
            cboTxRepeater_->setCurrentIndex(i);
            return;
        }
    }
    const QString held = QString::fromStdString(FormatScaled(txUnits, 1, kFrequencyDecimals));
    cboTxRepeater_->addItem(held + kStoredMark, held);
    cboTxRepeater_->setCurrentIndex(cboTxRepeater_->count() - 1);
}

// The two offered bandwidths; any other stored value gets a marked entry of its own (the one
// the channel grid shows for it) that stores it unchanged.
void FrmCHEdit::ShowBandwidth(int bandwidth) {
    for (int i = 0; i < cboBandwidth_->count(); ++i) {
        if (cboBandwidth_->itemData(i).toInt() == bandwidth) {
            cboBandwidth_->setCurrentIndex(i);
            return;
        }
    }
    cboBandwidth_->insertItem(1, QString::fromStdString(BandwidthMirror()[1]) + kStoredMark,
                              bandwidth);
    cboBandwidth_->setCurrentIndex(1);
}

void FrmCHEdit::ShowToneKind(QComboBox& kind, QComboBox& ctcss, QComboBox& dcs,
                             const std::string& code) {
    const std::string prefix = TonePrefix(code);
    if (prefix == "FF") {
        kind.setCurrentIndex(kToneKindOff);
    } else if (prefix == "01") {
        kind.setCurrentIndex(kToneKindCtcss);
        SelectText(ctcss, ToneCodeToText(code, ToneOffText(app_.texts)));
    } else if (prefix == "02") {
        kind.setCurrentIndex(kToneKindDcs);
        SelectText(dcs, ToneCodeToText(code, ToneOffText(app_.texts)));
    }
}

void FrmCHEdit::ShowToneValue(QComboBox& ctcss, QComboBox& dcs, QCheckBox& inverted,
                              const std::string& code, std::int16_t dcsInverted) {
    const std::string prefix = TonePrefix(code);
    if (prefix == "01") {
        ctcss.show();
        SelectText(ctcss, ToneCodeToText(code, ToneOffText(app_.texts)));
    } else if (prefix == "02") {
        dcs.show();
        SelectText(dcs, ToneCodeToText(code, ToneOffText(app_.texts)));
        inverted.setChecked(dcsInverted != 0);
    }
}

void FrmCHEdit::ShowSignallingCode(const ChannelRecord& record) {
    const auto showByNumber = [](QComboBox& selector, int number) {
        selector.show();
        const int position = selector.findText(QString::number(number));
        selector.setCurrentIndex(position >= 0 ? position : (selector.count() > 0 ? 0 : -1));
    };
    switch (record.SignallingType) {
    case 1:
        cboDtmfCode_->show();
        SelectOrFirst(*cboDtmfCode_, record.DtmfMemoryIndex);
        chkPttId_->setChecked(record.PttId != 0);
        break;
    case 2:
        showByNumber(*cboTwoToneCode_, record.TwoToneIndex);
        break;
    case 3:
        showByNumber(*cboFiveToneCode_, record.FiveToneIndex);
        chkPttId_->setChecked(record.PttId != 0);
        break;
    default:
        break;
    }
}

// Without a receive frequency nothing but the receive box can be edited.
void FrmCHEdit::SetFilled(bool filled) {
    filled_ = filled;
    for (QWidget* field : std::initializer_list<QWidget*>{
             txtTxFreq_,      cboTxRepeater_,     txtPttIdCode_,   cboStep_,         cboBandwidth_,
             cboPower_,       cboRxKind_,         cboTxKind_,      cboScrambler_,    cboSignalling_,
             cboDtmfPttId_,   cboFiveTonePttId_,  cboSquelchMode_, cboExtraDisplay_, cboBusyLock_,
             chkTxInhibit_,   chkReverse_,        chkTalkaround_,  chkCompander_,    chkScanSkip_,
             chkPttIdDecode_, cboOffsetDirection_})
        field->setEnabled(filled);
    for (QWidget* field : txtName_)
        field->setEnabled(filled);
    for (QWidget* field : std::initializer_list<QWidget*>{
             cboRxCtcss_, cboRxDcs_, cboTxCtcss_, cboTxDcs_, cboDtmfCode_, cboTwoToneCode_,
             cboFiveToneCode_, chkRxDcsInverted_, chkTxDcsInverted_, chkPttId_})
        if (!field->isHidden())
            field->setEnabled(filled);
    if (filled && editedChannelNumber_ > ChannelTable::kRegularChannels) {
        txtPttIdCode_->setEnabled(false);
        chkPttIdDecode_->setEnabled(false);
    }
}

void FrmCHEdit::OnReceiveTextChanged(const QString& text) {
    SetFilled(!text.isEmpty());
    if (editedChannelNumber_ < kLastLowPowerChannel) {
        cboPower_->setCurrentIndex(kLowPowerEntry);
        cboPower_->setEnabled(false);
    }
}

void FrmCHEdit::OnReceiveKindChanged() {
    cboRxCtcss_->hide();
    cboRxDcs_->hide();
    chkRxDcsInverted_->hide();
    RebuildSquelchMode();
    QComboBox* values = cboRxKind_->currentIndex() == kToneKindCtcss ? cboRxCtcss_
                        : cboRxKind_->currentIndex() == kToneKindDcs ? cboRxDcs_
                                                                     : nullptr;
    if (values) {
        values->show();
        values->setCurrentIndex(0);
    }
}

void FrmCHEdit::OnTransmitKindChanged() {
    RebuildSquelchMode();
    if (!filled_)
        return;
    cboTxCtcss_->hide();
    cboTxDcs_->hide();
    chkTxDcsInverted_->hide();
    QComboBox* values = cboTxKind_->currentIndex() == kToneKindCtcss ? cboTxCtcss_
                        : cboTxKind_->currentIndex() == kToneKindDcs ? cboTxDcs_
                                                                     : nullptr;
    if (values) {
        values->show();
        values->setCurrentIndex(0);
    }
}

void FrmCHEdit::OnReverseOrTalkaroundToggled(QCheckBox&, QCheckBox& other, bool checked) {
    if (checked)
        other.setChecked(false);
    RebuildSquelchMode();
}

void FrmCHEdit::OnPttIdListChanged(QComboBox& changed, QComboBox& other) {
    if (changed.currentIndex() > 0)
        other.setCurrentIndex(0);
}

void FrmCHEdit::OnSignallingChanged() {
    for (QWidget* field : std::initializer_list<QWidget*>{cboDtmfCode_, cboTwoToneCode_,
                                                          cboFiveToneCode_, chkPttId_})
        field->hide();
    const std::string signalling = cboSignalling_->currentText().toStdString();
    QComboBox* selector = nullptr;
    switch (SignallingTypeOf(signalling)) {
    case 1:
        selector = cboDtmfCode_;
        break;
    case 2:
        selector = cboTwoToneCode_;
        break;
    case 3:
        selector = cboFiveToneCode_;
        break;
    default:
        break;
    }
    if (selector) {
        selector->show();
        selector->setEnabled(true);
        selector->setCurrentIndex(selector->count() > 0 ? 0 : -1);
    }
    RebuildSquelchMode();
    const int entry = cboSignalling_->currentIndex();
    if (!loading_ && cboSquelchMode_->currentIndex() == 0 &&
        (cboRxKind_->currentIndex() > 0 || entry > 0) && cboSquelchMode_->count() > 1)
        cboSquelchMode_->setCurrentIndex(1);
    const bool twoTone = entry == 2;
    if (twoTone) {
        cboDtmfPttId_->setCurrentIndex(0);
        cboFiveTonePttId_->setCurrentIndex(0);
    }
    cboDtmfPttId_->setEnabled(!twoTone);
    cboFiveTonePttId_->setEnabled(!twoTone);
}

// The squelch modes that fit the tones and signalling chosen, taken from the master list; each
// entry keeps its master position.
void FrmCHEdit::RebuildSquelchMode() {
    squelchMasterIndex_ =
        cboSquelchMode_->currentIndex() >= 0 ? cboSquelchMode_->currentData().toInt() : 0;
    const auto add = [this](int master) {
        cboSquelchMode_->addItem(QString::fromStdString(squelchMaster_[master]), master);
    };
    cboSquelchMode_->clear();
    add(0);
    const QComboBox& governing = chkReverse_->isChecked() ? *cboTxKind_ : *cboRxKind_;
    if (chkReverse_->checkState() == Qt::PartiallyChecked)
        return;
    const bool signalling = cboSignalling_->currentIndex() >= 1;
    if (governing.currentIndex() != kToneKindOff) { // no selection counts as a tone
        for (int master = 1; master <= (signalling ? 4 : 1); ++master)
            add(master);
    } else if (signalling) {
        add(2);
    }
    if (!chkReverse_->isChecked())
        squelchMasterIndex_ = 1;
    const int shown = cboSquelchMode_->findData(squelchMasterIndex_);
    cboSquelchMode_->setCurrentIndex(shown >= 0 ? shown : 0);
}

} // namespace krv

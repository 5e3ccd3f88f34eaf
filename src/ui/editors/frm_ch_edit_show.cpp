// Loading the channel into the editor, its empty and filled states, and the reactions of its
// fields to one another.

#include "ui/editors/frm_ch_edit.h"

#include "codeplug/frequency.h"
#include "codeplug/tones.h"
#include "editing/channel_lists.h"
#include "editing/transmit_frequency.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace krv {

namespace {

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

// A record's frequency as a box shows it; digits that are no number are warned of.
QString Shown(const Warned<std::string>& text, const AppState& app, MessageSink& messages) {
    ShowWarning(messages, FrequencyWarningText(text.warning, app.texts));
    return QString::fromStdString(text.value);
}

// The frequency a box or list entry shows; 0 for a text that is not one.
Frequency FrequencyOf(const QString& text) {
    return Frequency::FromText(text.toStdString()).value_or(Frequency());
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

    txtRxFreq_->setText(
        Shown(DigitsToFrequency(record.RxFrequency.Stripped(), app_.limits), app_, messages_));

    // A direction the list does not hold is shown as simplex.
    SelectOrFirst(*cboOffsetDirection_, record.OffsetDirection);
    txtOffset_->setText(Shown(DigitsToOffset(record.OffsetFrequency.Stripped()), app_, messages_));
    ShowTransmitFrequency();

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
    const bool repeater = IsRepeaterChannel(number);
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
void FrmCHEdit::ShowTransmitFrequency() {
    if (txtRxFreq_->text().isEmpty())
        return;
    const Frequency rx = FrequencyOf(txtRxFreq_->text());
    // The direction list holds the three directions only.
    const Frequency tx =
        TransmitFrequency(rx, cboOffsetDirection_->currentIndex(), FrequencyOf(txtOffset_->text()))
            .value_or(rx);
    if (editedChannelNumber_ >= kFirstRepeaterChannel &&
        editedChannelNumber_ <= kLastRepeaterShownChannel)
        SelectRepeaterFrequency(tx);
    txtTxFreq_->setText(QString::fromStdString(tx.Text(1)));
}

// Selects the repeater entry of the transmit frequency. A frequency the list does not offer
// gets an entry of its own, marked, so that it is shown and stored as it is.
void FrmCHEdit::SelectRepeaterFrequency(Frequency tx) {
    for (int i = 0; i < cboTxRepeater_->count(); ++i) {
        if (FrequencyOf(cboTxRepeater_->itemData(i).toString()) == tx) {
            cboTxRepeater_->setCurrentIndex(i);
            return;
        }
    }
    const QString held = QString::fromStdString(tx.Text(1));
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
    const int toneKind = ToneKindOf(code);
    if (toneKind < 0)
        return; // a code the kind list cannot show leaves it unselected
    kind.setCurrentIndex(toneKind);
    if (toneKind != kToneKindOff)
        SelectText(toneKind == kToneKindCtcss ? ctcss : dcs,
                   ToneCodeToText(code, ToneOffText(app_.texts)));
}

void FrmCHEdit::ShowToneValue(QComboBox& ctcss, QComboBox& dcs, QCheckBox& inverted,
                              const std::string& code, std::int16_t dcsInverted) {
    const int toneKind = ToneKindOf(code);
    if (toneKind == kToneKindCtcss) {
        ctcss.show();
        SelectText(ctcss, ToneCodeToText(code, ToneOffText(app_.texts)));
    } else if (toneKind == kToneKindDcs) {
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
    RebuildSquelchMode();
    ShowValuesOfKind(*cboRxKind_, *cboRxCtcss_, *cboRxDcs_, *chkRxDcsInverted_);
}

void FrmCHEdit::OnTransmitKindChanged() {
    RebuildSquelchMode();
    if (filled_)
        ShowValuesOfKind(*cboTxKind_, *cboTxCtcss_, *cboTxDcs_, *chkTxDcsInverted_);
}

// Of one side's value lists only the one of the kind chosen shows, at its first entry; the
// inverted box goes until a stored code brings it back.
void FrmCHEdit::ShowValuesOfKind(const QComboBox& kind, QComboBox& ctcss, QComboBox& dcs,
                                 QCheckBox& inverted) {
    ctcss.hide();
    dcs.hide();
    inverted.hide();
    QComboBox* values = kind.currentIndex() == kToneKindCtcss ? &ctcss
                        : kind.currentIndex() == kToneKindDcs ? &dcs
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
    const int previous =
        cboSquelchMode_->currentIndex() >= 0 ? cboSquelchMode_->currentData().toInt() : 0;
    const ReverseState reverse = chkReverse_->checkState() == Qt::PartiallyChecked
                                     ? ReverseState::kGrayed
                                 : chkReverse_->isChecked() ? ReverseState::kChecked
                                                            : ReverseState::kClear;
    const QComboBox& governing = chkReverse_->isChecked() ? *cboTxKind_ : *cboRxKind_;
    // No selection counts as a tone.
    const SquelchModeChoice choice =
        SquelchModeChoices(previous, governing.currentIndex() != kToneKindOff, reverse,
                           cboSignalling_->currentIndex() >= 1);
    cboSquelchMode_->clear();
    for (const int master : choice.offered)
        cboSquelchMode_->addItem(QString::fromStdString(squelchMaster_[master]), master);
    cboSquelchMode_->setCurrentIndex(cboSquelchMode_->findData(choice.selected));
}

} // namespace krv

/*
 * Builds the modal editor for one channel, whose number appears in the title. The constructor sets
 * the language font first, because widths and gaps are measured from it. It then builds the
 * visible two-column grid and a hidden form of fields the window holds but does not show, and
 * installs key handling. With loading_ set, it suppresses the text menus, sets captions, fills
 * every list, connects the reactions and loads and shows the record. Overlays stack alternative
 * fields in one cell and keep their space when hidden. The text menus are restored in done, which
 * accept and reject both reach.
 */
#include "ui/editors/frm_ch_edit.h"

#include "codeplug/frequency.h"
#include "editing/channel_lists.h"
#include "ui/editors/editor_keys.h"
#include "ui/editors/text_menu_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace krv {

namespace {

// Converted to pixels through the screen's logical DPI: at 96 dpi, 100 * 96 / 1440 = 6.67, which
// rounds to 7 px of horizontal grid spacing.
constexpr int kLabelGapTwips = 100; // between a label's right edge and its field
constexpr int kTwipsPerInch = 1440;
// Used as the minimum width of grid column 2, the empty column between the groups: at 96 dpi, 400
// * 96 / 1440 = 26.67, which rounds to 27 px.
constexpr int kGroupGapTwips = 400; // between the two columns of fields
// The maximum length of the receive, transmit and offset boxes.
constexpr int kFrequencyLength = 9;
// The maximum length of the hidden PTT ID code box.
constexpr int kPttIdCodeLength = 5;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A list's entries, with nothing selected, as a freshly filled list has.
void Fill(QComboBox& list, const TextList& entries) {
    // Blocked so that clearing and refilling fires no currentIndexChanged reaction. Index -1
    // leaves nothing selected until the record is shown.
    const QSignalBlocker quiet(list);
    list.clear();
    for (const std::string& entry : entries)
        list.addItem(Text(entry));
    list.setCurrentIndex(-1);
}

// Sets the object name and returns the same pointer, so creating and naming fit in one expression.
template <class Field> Field* Named(Field* field, const char* name) {
    field->setObjectName(name);
    return field;
}

// A field whose space stays reserved while it is hidden, so the dialog does not jump when a
// value list or code selector comes and goes.
template <class Field> Field* KeepingSpace(Field* field) {
    QSizePolicy policy = field->sizePolicy();
    // Without this, a hidden field gives up its space and the fixed-size dialog would change size.
    policy.setRetainSizeWhenHidden(true);
    field->setSizePolicy(policy);
    return field;
}

// Fields that lie exactly over one another, at most one of them visible at a time.
QWidget* Overlay(std::initializer_list<QWidget*> fields) {
    // Every field goes into cell (0,0) of a margin-free grid, so all of them take the same
    // rectangle.
    auto* cell = new QWidget;
    auto* layout = new QGridLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* field : fields)
        layout->addWidget(KeepingSpace(field), 0, 0);
    return cell;
}

QFont LanguageFont(QFont font, const LanguageTexts& texts) {
    // An empty family text keeps the base font's family.
    const QString family = Text(texts.GetLanguageText(20));
    if (!family.isEmpty())
        font.setFamily(family);
    bool numeric = false;
    // The size applies only when text 21 parses as an integer above 0. Text such as "abc" or "0"
    // keeps the base size.
    const int size = Text(texts.GetLanguageText(21)).toInt(&numeric);
    if (numeric && size > 0)
        font.setPointSize(size);
    return font;
}

} // namespace

FrmCHEdit::FrmCHEdit(AppState& app, Codeplug& codeplug, MessageSink& messages,
                     int EditedChannelNumber, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , codeplug_(codeplug)
    , messages_(messages)
    , editedChannelNumber_(EditedChannelNumber) {
    setObjectName("FrmCHEdit");
    // Must come before BuildControls, which measures the name boxes and the row gaps with this
    // font's metrics.
    setFont(LanguageFont(font(), app_.texts));
    BuildControls();
    BuildHiddenFields();
    InstallKeys();

    // The reactions are connected before the record is loaded and shown, so loading_ marks the
    // span in which they may be triggered by loading rather than by the user.
    loading_ = true;
    // Paired with the call in done; both apply to the same three boxes.
    SetTextMenuSuppressed(true);
    ApplyCaptions();
    FillLists();
    ConnectReactions();
    LoadRecord();
    ShowRecord();
    loading_ = false;
}

FrmCHEdit::~FrmCHEdit() = default;

void FrmCHEdit::done(int result) {
    // Restores the text menus that the constructor suppressed, on any close through accept or
    // reject, before the dialog finishes.
    SetTextMenuSuppressed(false);
    QDialog::done(result);
}

void FrmCHEdit::SetTextMenuSuppressed(bool suppressed) {
    // Only the receive frequency box, the offset box and the first name box are affected.
    for (QWidget* box : {static_cast<QWidget*>(txtRxFreq_), static_cast<QWidget*>(txtOffset_),
                         static_cast<QWidget*>(txtName_[0])}) {
        if (suppressed)
            SuppressTextMenu(*box);
        else
            RestoreTextMenu(*box);
    }
}

void FrmCHEdit::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    // The spacing between each label and its field, and between the group columns, is the label
    // gap in pixels.
    grid_->setHorizontalSpacing(
        static_cast<int>(std::lround(double(kLabelGapTwips) * logicalDpiX() / kTwipsPerInch)));
    grid_->setColumnMinimumWidth(
        2, static_cast<int>(std::lround(double(kGroupGapTwips) * logicalDpiX() / kTwipsPerInch)));
    outer->addLayout(grid_);

    // Each label is created here; ApplyCaptions gives it text later, by the same index.
    for (QLabel*& label : labels_)
        label = new QLabel;
    // Labels sit right-aligned against their fields: columns 0/1 on the left, 3/4 on the right.
    const auto addRow = [this](int row, int column, QLabel* label, QWidget* field) {
        grid_->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
        grid_->addWidget(field, row, column + 1);
        label->setBuddy(field);
    };

    txtRxFreq_ = Named(new QLineEdit, "txtRxFreq");
    txtRxFreq_->setMaxLength(kFrequencyLength);
    addRow(0, 0, labels_[0], txtRxFreq_);

    txtTxFreq_ = Named(new QLineEdit, "txtTxFreq");
    txtTxFreq_->setMaxLength(kFrequencyLength);
    cboTxRepeater_ = Named(new QComboBox, "cboTxRepeater");
    // The transmit frequency box and the repeater list share one cell; each keeps its space when
    // hidden.
    addRow(1, 0, labels_[1], Overlay({txtTxFreq_, cboTxRepeater_}));
    // Raised so that, if both are visible, the repeater list is drawn on top.
    cboTxRepeater_->raise(); // lies over the transmit box

    auto* nameRow = new QWidget;
    auto* nameLayout = new QHBoxLayout(nameRow);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->setSpacing(2);
    // Each one-character name box is two 'W' advances wide in the dialog's font, which is why the
    // font is set before this point.
    const int nameWidth = fontMetrics().horizontalAdvance(QLatin1Char('W')) * 2;
    for (std::size_t k = 0; k < txtName_.size(); ++k) {
        auto* box = new QLineEdit;
        // Names run txtName1, txtName2, and so on, because k starts at 0.
        box->setObjectName(QString("txtName%1").arg(k + 1));
        box->setMaxLength(1);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(nameWidth);
        nameLayout->addWidget(box);
        txtName_[k] = box;
    }
    // The stretch keeps the name boxes packed to the left at their fixed width.
    nameLayout->addStretch();
    addRow(2, 0, labels_[2], nameRow);

    cboStep_ = Named(new QComboBox, "cboStep");
    addRow(3, 0, labels_[3], cboStep_);
    cboBandwidth_ = Named(new QComboBox, "cboBandwidth");
    addRow(4, 0, labels_[4], cboBandwidth_);
    cboPower_ = Named(new QComboBox, "cboPower");
    addRow(5, 0, labels_[5], cboPower_);

    // A tone row puts the tone-kind list first; the CTCSS and DCS lists are overlaid after it and
    // take the remaining width through stretch 1.
    const auto toneRow = [](QComboBox* kind, QComboBox* ctcss, QComboBox* dcs) {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(kind);
        layout->addWidget(Overlay({ctcss, dcs}), 1);
        return row;
    };
    cboRxKind_ = Named(new QComboBox, "cboRxKind");
    cboRxCtcss_ = Named(new QComboBox, "cboRxCtcss");
    cboRxDcs_ = Named(new QComboBox, "cboRxDcs");
    // The right group uses columns 3 and 4, so column 2 stays the empty gap between the groups.
    addRow(0, 3, labels_[6], toneRow(cboRxKind_, cboRxCtcss_, cboRxDcs_));
    cboTxKind_ = Named(new QComboBox, "cboTxKind");
    cboTxCtcss_ = Named(new QComboBox, "cboTxCtcss");
    cboTxDcs_ = Named(new QComboBox, "cboTxDcs");
    addRow(1, 3, labels_[7], toneRow(cboTxKind_, cboTxCtcss_, cboTxDcs_));
    cboScrambler_ = Named(new QComboBox, "cboScrambler");
    addRow(2, 3, labels_[8], cboScrambler_);
    cboBusyLock_ = Named(new QComboBox, "cboBusyLock");
    addRow(3, 3, labels_[9], cboBusyLock_);

    auto* checks = new QHBoxLayout;
    chkTxInhibit_ = Named(new QCheckBox, "chkTxInhibit");
    chkReverse_ = Named(new QCheckBox, "chkReverse");
    chkTalkaround_ = Named(new QCheckBox, "chkTalkaround");
    chkCompander_ = Named(new QCheckBox, "chkCompander");
    chkScanSkip_ = Named(new QCheckBox, "chkScanSkip");
    for (QCheckBox* box : {chkTxInhibit_, chkReverse_, chkTalkaround_, chkCompander_, chkScanSkip_})
        checks->addWidget(box);
    checks->addStretch();
    // A gap of half a line height separates the check boxes from the grid, and the buttons from
    // the check boxes.
    outer->addSpacing(fontMetrics().height() / 2);
    outer->addLayout(checks);

    auto* buttons = new QHBoxLayout;
    CommandOK_ = Named(new QPushButton, "CommandOK");
    CommandCancel_ = Named(new QPushButton, "CommandCancel");
    // With no default button and no autoDefault, Enter in a field does not press OK or Cancel
    // through the dialog's default-button handling.
    CommandOK_->setAutoDefault(false);
    CommandCancel_->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(CommandOK_);
    buttons->addWidget(CommandCancel_);
    outer->addSpacing(fontMetrics().height() / 2);
    outer->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized, which is why hidden fields
    // keep their space.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(CommandOK_, &QPushButton::clicked, this, &FrmCHEdit::CommandOK);
    // Cancel goes straight to reject; only CommandOK acts on the entered values.
    connect(CommandCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmCHEdit::BuildHiddenFields() {
    // A child of the dialog that is hidden and never added to its layout, so these fields hold and
    // give values without being shown.
    hiddenFields_ = Named(new QWidget(this), "hiddenFields");
    hiddenFields_->hide();
    auto* form = new QFormLayout(hiddenFields_);
    cboOffsetDirection_ = Named(new QComboBox, "cboOffsetDirection");
    txtOffset_ = Named(new QLineEdit, "txtOffset");
    txtOffset_->setMaxLength(kFrequencyLength);
    cboSignalling_ = Named(new QComboBox, "cboSignalling");
    cboDtmfCode_ = Named(new QComboBox, "cboDtmfCode");
    cboTwoToneCode_ = Named(new QComboBox, "cboTwoToneCode");
    cboFiveToneCode_ = Named(new QComboBox, "cboFiveToneCode");
    chkPttId_ = Named(new QCheckBox("PTT ID"), "chkPttId");
    cboDtmfPttId_ = Named(new QComboBox, "cboDtmfPttId");
    cboFiveTonePttId_ = Named(new QComboBox, "cboFiveTonePttId");
    cboSquelchMode_ = Named(new QComboBox, "cboSquelchMode");
    cboExtraDisplay_ = Named(new QComboBox, "cboExtraDisplay");
    txtPttIdCode_ = Named(new QLineEdit, "txtPttIdCode");
    txtPttIdCode_->setMaxLength(kPttIdCodeLength);
    chkPttIdDecode_ = Named(new QCheckBox("PTTID Decode"), "chkPttIdDecode");
    chkRxDcsInverted_ = Named(new QCheckBox, "chkRxDcsInverted");
    chkTxDcsInverted_ = Named(new QCheckBox, "chkTxDcsInverted");

    const LanguageTexts& texts = app_.texts;
    form->addRow(Text(texts.GetLanguageText(1102)), cboOffsetDirection_);
    form->addRow(QString(), txtOffset_);
    form->addRow(QString(), cboSignalling_);
    // The DTMF, two-tone and 5-Tone code lists share one cell, like the visible overlays.
    form->addRow(QString(), Overlay({cboDtmfCode_, cboTwoToneCode_, cboFiveToneCode_}));
    form->addRow(QString(), chkPttId_);
    form->addRow(Text(texts.GetLanguageText(1743)), cboDtmfPttId_);
    form->addRow(Text(texts.GetLanguageText(1744)), cboFiveTonePttId_);
    form->addRow(Text(texts.GetLanguageText(1745)), cboSquelchMode_);
    form->addRow(Text(texts.GetLanguageText(1116)), cboExtraDisplay_);
    form->addRow("PTTID Code", txtPttIdCode_);
    form->addRow(QString(), chkPttIdDecode_);
    form->addRow(QString(), chkRxDcsInverted_);
    form->addRow(QString(), chkTxDcsInverted_);
}

void FrmCHEdit::InstallKeys() {
    // The frequency boxes, the offset box included, accept only kFrequencyCharacters.
    for (QLineEdit* box : {txtRxFreq_, txtTxFreq_, txtOffset_})
        InstallCodeBoxKeys(*box, kFrequencyCharacters);
    for (QLineEdit* box : txtName_)
        InstallCodeBoxKeys(*box, kNameCharacters, AfterCharacter::kMoveOn);
    InstallCodeBoxKeys(*txtPttIdCode_, kDigits);
    // Editor keys go onto every list and check box, the hidden ones included.
    for (QWidget* field :
         std::initializer_list<QWidget*>{cboTxRepeater_,    cboStep_,          cboBandwidth_,
                                         cboPower_,         cboRxKind_,        cboRxCtcss_,
                                         cboRxDcs_,         cboTxKind_,        cboTxCtcss_,
                                         cboTxDcs_,         cboScrambler_,     cboBusyLock_,
                                         chkTxInhibit_,     chkReverse_,       chkTalkaround_,
                                         chkCompander_,     chkScanSkip_,      cboOffsetDirection_,
                                         cboSignalling_,    cboDtmfCode_,      cboTwoToneCode_,
                                         cboFiveToneCode_,  chkPttId_,         cboDtmfPttId_,
                                         cboFiveTonePttId_, cboSquelchMode_,   cboExtraDisplay_,
                                         chkPttIdDecode_,   chkRxDcsInverted_, chkTxDcsInverted_})
        InstallEditorKeys(*field);
}

void FrmCHEdit::ApplyCaptions() {
    const LanguageTexts& texts = app_.texts;
    // The title names the channel: "Edit UHF Channel — 12".
    setWindowTitle(Text(texts.GetLanguageText(1300)) + QStringLiteral(" — ") +
                   QString::number(editedChannelNumber_));
    labels_[0]->setText(Text(texts.GetLanguageText(1101)));
    labels_[1]->setText(Text(texts.GetLanguageText(1140)));
    labels_[2]->setText(Text(texts.GetLanguageText(1103)));
    labels_[3]->setText(Text(texts.GetLanguageText(1104)));
    labels_[4]->setText(Text(texts.GetLanguageText(1106)));
    labels_[5]->setText(Text(texts.GetLanguageText(1109)));
    // Both tone captions join text 1107 with a second text (1112 for receive, 1113 for transmit),
    // separated by a space.
    labels_[6]->setText(Text(texts.GetLanguageText(1107) + " " + texts.GetLanguageText(1112)));
    labels_[7]->setText(Text(texts.GetLanguageText(1107) + " " + texts.GetLanguageText(1113)));
    labels_[8]->setText(Text(texts.GetLanguageText(1742)));
    labels_[9]->setText(Text(texts.GetLanguageText(1717)));
    chkTxInhibit_->setText(Text(texts.GetLanguageText(1105)));
    chkReverse_->setText(Text(texts.GetLanguageText(1207)));
    chkTalkaround_->setText(Text(texts.GetLanguageText(1114)));
    chkCompander_->setText(Text(texts.GetLanguageText(1746)));
    chkScanSkip_->setText(Text(texts.GetLanguageText(1111)));
    // The two inverted-DCS check boxes share one caption.
    chkRxDcsInverted_->setText(Text(texts.GetLanguageText(1301)));
    chkTxDcsInverted_->setText(Text(texts.GetLanguageText(1301)));
    CommandOK_->setText(Text(texts.GetLanguageText(101)));
    CommandCancel_->setText(Text(texts.GetLanguageText(102)));
}

void FrmCHEdit::FillLists() {
    const LanguageTexts& texts = app_.texts;
    Fill(*cboTxRepeater_, RepeaterFrequencies());
    // Each repeater entry carries its own text as item data.
    for (int i = 0; i < cboTxRepeater_->count(); ++i)
        cboTxRepeater_->setItemData(i, cboTxRepeater_->itemText(i));
    // The step choices depend on app_.BandCode.
    Fill(*cboStep_, StepList(app_.BandCode));
    Fill(*cboBandwidth_, BandwidthChoices());
    for (int i = 0; i < cboBandwidth_->count(); ++i)
        cboBandwidth_->setItemData(
            i, ListIndexOf(BandwidthMirror(), cboBandwidth_->itemText(i).toStdString(), 0));
    Fill(*cboPower_, PowerList(texts));
    // The receive and transmit lists get identical entries, so one index means the same value on
    // either side.
    for (QComboBox* kind : {cboRxKind_, cboTxKind_})
        Fill(*kind, ToneKindList(app_));
    for (QComboBox* ctcss : {cboRxCtcss_, cboTxCtcss_})
        Fill(*ctcss, CtcssValueList(app_));
    for (QComboBox* dcs : {cboRxDcs_, cboTxDcs_})
        Fill(*dcs, DcsValueList(app_));
    Fill(*cboScrambler_, OffOnList(texts));
    Fill(*cboBusyLock_, BusyLockList(texts));

    Fill(*cboOffsetDirection_, OffsetDirectionList(texts));
    Fill(*cboSignalling_, SignallingList(texts));
    Fill(*cboDtmfCode_, DtmfCodeList());
    Fill(*cboTwoToneCode_, TwoToneCodeList(codeplug_.settings.twoTone));
    Fill(*cboFiveToneCode_, FiveToneCodeList(codeplug_.settings.fiveTone));
    for (QComboBox* pttId : {cboDtmfPttId_, cboFiveTonePttId_})
        Fill(*pttId, PttIdList(texts));
    // The full squelch list is kept in squelchMaster_, and the box starts empty.
    squelchMaster_ = SquelchMasterList(texts);
    Fill(*cboSquelchMode_, {});
    Fill(*cboExtraDisplay_, ExtraDisplayList(texts));
}

void FrmCHEdit::ConnectReactions() {
    connect(txtRxFreq_, &QLineEdit::textChanged, this, &FrmCHEdit::OnReceiveTextChanged);
    connect(cboRxKind_, &QComboBox::currentIndexChanged, this, &FrmCHEdit::OnReceiveKindChanged);
    connect(cboTxKind_, &QComboBox::currentIndexChanged, this, &FrmCHEdit::OnTransmitKindChanged);
    // Reverse and talkaround share one handler: the toggled box comes first and its partner
    // second.
    connect(chkReverse_, &QCheckBox::toggled, this, [this](bool checked) {
        OnReverseOrTalkaroundToggled(*chkReverse_, *chkTalkaround_, checked);
    });
    connect(chkTalkaround_, &QCheckBox::toggled, this, [this](bool checked) {
        OnReverseOrTalkaroundToggled(*chkTalkaround_, *chkReverse_, checked);
    });
    // The two PTT ID lists are paired the same way: the changed list first, the other second.
    connect(cboDtmfPttId_, &QComboBox::currentIndexChanged, this,
            [this] { OnPttIdListChanged(*cboDtmfPttId_, *cboFiveTonePttId_); });
    connect(cboFiveTonePttId_, &QComboBox::currentIndexChanged, this,
            [this] { OnPttIdListChanged(*cboFiveTonePttId_, *cboDtmfPttId_); });
    connect(cboSignalling_, &QComboBox::currentIndexChanged, this, &FrmCHEdit::OnSignallingChanged);
}

bool OpenChannelEditor(QWidget* parent, AppState& app, Codeplug& codeplug, MessageSink& messages,
                       int row, int /*column*/) {
    // Rows outside 1 to ChannelTable::kSize open nothing and return false. The row becomes the
    // channel number in the title; the column is ignored.
    if (row < 1 || row > ChannelTable::kSize)
        return false;
    FrmCHEdit dialog(app, codeplug, messages, row, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace krv

/*
 * Edits the emergency alarm settings on a copy taken at construction. The constructor builds one
 * captioned column of lists from AlertPositionLists plus a hidden lone-worker frame, then
 * ShowRecord sets every control from the copy with signals blocked and applies the enabling rules
 * by hand. After that, changes to the mode, ID type and channel-select lists rerun their rules
 * through signal connections. OnOk reads every list back, hidden ones included, and replaces
 * codeplug_.settings.alert in one assignment; Cancel never touches the codeplug. ShownRows walks
 * shownOrder_, so a printout gets the visible lists' captions and values in window order.
 */
#include "ui/editors/frm_alert.h"

#include "editing/regular_channels.h"
#include "ui/common/apply_language.h"
#include "ui/common/captioned_column.h"
#include "ui/common/combo_lists.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/common/shown_value.h"
#include "ui/editors/editor_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace krv {

namespace {

// The label gap handed to both captioned columns, the visible one and the lone-worker frame's, so
// their captions sit alike.
constexpr int kLabelGapTwips = 100;

} // namespace

FrmAlert::FrmAlert(const AppState& app, Codeplug& codeplug, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , codeplug_(codeplug)
    , copy_(codeplug.settings.alert) {
    setObjectName("FrmAlert");
    TextKey(this, LanguageKey(2600));

    const std::vector<AlertList> lists = AlertPositionLists(app.texts);
    QGridLayout* column = CaptionedColumn(*this, kLabelGapTwips);
    // Adds one table list at the given row and fills it without firing currentIndexChanged. It
    // stores the box under its index in lists_, so ShowRecord and OnOk reach it, and appends it to
    // shownOrder_ for the printout.
    const auto addPositionList = [&](int row, AlertListIndex index) {
        const AlertList& list = lists[index];
        QComboBox* box = AddList(*column, row, list.name, list.captionKey);
        FillComboQuietly(*box, list.items);
        lists_[index] = {box, list};
        shownOrder_.push_back(box);
    };
    // lists_ must have its full size before addPositionList writes lists_[index]; each placeholder
    // is overwritten when its index gets a box below.
    lists_.resize(lists.size(), {nullptr, lists.front()});
    int row = 0;
    addPositionList(row++, kEmergencyModeList);
    addPositionList(row++, kIdTypeList);
    // The ID code and emergency channel lists are not table lists. They are pushed onto
    // shownOrder_ by hand at their place, so the printout order matches the row order.
    idCode_ = AddList(*column, row++, "cmbIdCode", LanguageKey(2604));
    shownOrder_.push_back(idCode_);
    for (AlertListIndex index : {kAlarmTimeList, kTxTimeList, kRxTimeList, kChannelSelectList})
        addPositionList(row++, index);
    channel_ = AddList(*column, row++, "cmbEmergencyChannel", LanguageKey(2610));
    shownOrder_.push_back(channel_);
    addPositionList(row++, kCyclesList);
    // A stretch below the last row keeps the lists packed at the top.
    column->setRowStretch(row, 1);

    // The lone-worker settings: loaded and stored, but not offered.
    loneWorker_ = TextKey(new QGroupBox(this), LanguageKey(2612));
    loneWorker_->setObjectName("fraLoneWorker");
    autoDetect_ = TextKey(new QCheckBox(loneWorker_), LanguageKey(2613));
    autoDetect_->setObjectName("chkAutoDetect");
    QGridLayout* frameColumn = CaptionedColumn(*this, kLabelGapTwips);
    frameColumn->addWidget(autoDetect_, 0, 1);
    // These two lists go into lists_, so OnOk stores them, but not into shownOrder_, so the
    // printout leaves them out. Their rows start at 1 because the check box holds row 0.
    for (AlertListIndex index : {kPreAlertTimeList, kLoneWorkerTimeList}) {
        const AlertList& list = lists[index];
        auto* box = new QComboBox(loneWorker_);
        box->setObjectName(list.name);
        FillComboQuietly(*box, list.items);
        QLabel* caption = CaptionOf(*this, *box, list.captionKey);
        AddCaptionedRow(*frameColumn, index - kPreAlertTimeList + 1, *caption, *box);
        lists_[index] = {box, list};
    }
    loneWorker_->setLayout(frameColumn);
    loneWorker_->hide();

    LayOutAboveOkCancel(*this, column, [this] { OnOk(); });
    ApplyLanguage(*this, app.texts);

    // Connected only after building, so the quiet fills above trigger no rule; ShowRecord below
    // runs each rule once by hand.
    connect(&Box(kEmergencyModeList), &QComboBox::currentIndexChanged, this,
            [this] { ApplyModeRule(); });
    connect(&Box(kIdTypeList), &QComboBox::currentIndexChanged, this, [this] { ShowIdCodes(); });
    connect(&Box(kChannelSelectList), &QComboBox::currentIndexChanged, this,
            [this] { ApplyChannelSelectRule(); });
    connect(autoDetect_, &QCheckBox::toggled, this, [this] { ApplyLoneWorkerRule(); });
    ShowRecord(RegularChannelList(codeplug.channels));
}

QComboBox* FrmAlert::AddList(QGridLayout& column, int row, const char* name, int captionKey) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    InstallEditorKeys(*box);
    QLabel* caption = CaptionOf(*this, *box, captionKey);
    AddCaptionedRow(column, row, *caption, *box);
    return box;
}

void FrmAlert::ShowRecord(const TextList& channels) {
    // A stored value above 1 is shown as 0, so the check box sees only 0 or 1, and OnOk writes
    // back only 0 or 1.
    if (copy_.LoneWorkerAutoDetect > 1)
        copy_.LoneWorkerAutoDetect = 0;
    for (const List& list : lists_) {
        // Blocked so that setting one box's position does not run a rule while other boxes are
        // still unset.
        const QSignalBlocker quiet(list.box);
        list.box->setCurrentIndex(list.list.ShownPosition(copy_));
    }
    ApplyModeRule();
    // Must come after the ID type box has its position, because the ID code choices depend on it.
    ShowIdCodes();
    ApplyChannelSelectRule();
    FillComboQuietly(*channel_, channels);
    SelectComboTextQuietly(*channel_, RegularChannelText(copy_.EmergencyChannel));
    {
        const QSignalBlocker quiet(autoDetect_);
        autoDetect_->setChecked(copy_.LoneWorkerAutoDetect == 1);
    }
    ApplyLoneWorkerRule();
}

void FrmAlert::ShowIdCodes() {
    const int type = Box(kIdTypeList).currentIndex();
    // The choices depend on the ID type position and are drawn from the DTMF and 5-Tone settings.
    // The selection is matched by text to the stored code, so after a type change the stored code
    // is looked for in the new list.
    FillComboQuietly(*idCode_,
                     AlertIdCodeList(type, codeplug_.settings.dtmf, codeplug_.settings.fiveTone));
    SelectComboTextQuietly(*idCode_, AlertIdCodeText(type, copy_.EmergencyIdCode));
}

void FrmAlert::ApplyModeRule() {
    const AlertEnabling enabling = AlertEnablingOf(Box(kEmergencyModeList).currentIndex());
    Box(kAlarmTimeList).setEnabled(enabling.alarmTime);
    for (QComboBox* box : {&Box(kIdTypeList), idCode_, &Box(kTxTimeList), &Box(kRxTimeList)})
        if (box)
            box->setEnabled(enabling.idAndTimes);
}

void FrmAlert::ApplyChannelSelectRule() {
    // Only position 0 enables the emergency channel list. With nothing selected (-1), its enabled
    // state is left as it was.
    const int position = Box(kChannelSelectList).currentIndex();
    if (position >= 0)
        channel_->setEnabled(position == 0);
}

void FrmAlert::ApplyLoneWorkerRule() {
    Box(kPreAlertTimeList).setEnabled(autoDetect_->isChecked());
    Box(kLoneWorkerTimeList).setEnabled(autoDetect_->isChecked());
}

void FrmAlert::OnOk() {
    // Writes each list's stored value through its member pointer, the hidden lone-worker lists
    // included, so those pass through as loaded.
    for (const List& list : lists_)
        copy_.*list.list.field = list.list.StoredValue(list.box->currentIndex());
    copy_.EmergencyIdCode =
        StoredAlertIdCode(Box(kIdTypeList).currentIndex(), idCode_->currentText().toStdString());
    copy_.EmergencyChannel = RegularChannelOf(channel_->currentText().toStdString());
    copy_.LoneWorkerAutoDetect = autoDetect_->isChecked() ? 1 : 0;
    // The only write to the codeplug, replacing the whole record at once.
    codeplug_.settings.alert = copy_;
    accept();
}

QString FrmAlert::ShownTitle() const {
    return windowTitle();
}

std::vector<ShownRow> FrmAlert::ShownRows() const {
    std::vector<ShownRow> rows;
    for (QComboBox* box : shownOrder_) {
        // The caption is found by name: the box name's first three characters become lbl, so
        // cmbIdCode gives lblIdCode. Without such a label, the row gets an empty caption.
        const auto* caption = findChild<QLabel*>("lbl" + box->objectName().mid(3));
        rows.push_back(
            {caption ? caption->text() : QString(), ShownValueOf(*box, app_.LanguageIndex)});
    }
    return rows;
}

bool OpenAlertSettings(QWidget* parent, const AppState& app, Codeplug& codeplug) {
    FrmAlert dialog(app, codeplug, parent);
    // exec blocks until the dialog closes; only OK's accept yields true.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace krv

/*
 * Runs the scan settings dialog on copy_, a working copy of the settings. The constructor builds
 * the lists from ScanPositionLists, inserting the priority and revert channel lists among them,
 * and wires the change handlers. ShowRecord then corrects copy_, fills every box with signals
 * blocked and writes the corrected copy back at once. Scan mode and priority mode drive enabling
 * and the revert choices. The revert list writes copy_ as it changes, while OnOk reads the other
 * boxes and stores the whole copy.
 */
#include "ui/editors/frm_scan.h"

#include "editing/regular_channels.h"
#include "ui/common/apply_language.h"
#include "ui/common/captioned_column.h"
#include "ui/common/combo_lists.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/editors/editor_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace krv {

namespace {

constexpr int kLabelGapTwips = 100;

} // namespace

FrmScan::FrmScan(const AppState& app, ScanSettings& settings, const ChannelTable& channels,
                 QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , settings_(settings)
    , copy_(settings)
    , fullRevert_(FullRevertList(app.texts)) {
    setObjectName("FrmScan");
    TextKey(this, LanguageKey(2400));

    QGridLayout* column = CaptionedColumn(*this, kLabelGapTwips);
    int row = 0;
    const std::vector<ScanList> lists = ScanPositionLists(app.texts);
    for (std::size_t k = 0; k < lists.size(); ++k) {
        // The three channel lists go in just before list kListsBeforeChannels, so that index must
        // be below lists.size() or they are never created.
        if (k == kListsBeforeChannels) {
            priority1_ = AddList(*column, row++, "cmbPriorityChannel1", LanguageKey(2404), true);
            priority2_ = AddList(*column, row++, "cmbPriorityChannel2", LanguageKey(2405), true);
            revert_ = AddList(*column, row++, "cmbRevertChannel", LanguageKey(2406), true);
        }
        const ScanList& list = lists[k];
        QComboBox* box =
            AddList(*column, list.shown ? row++ : row, list.name, list.captionKey, list.shown);
        FillComboQuietly(*box, list.items);
        lists_.push_back({box, list});
    }
    // The first two lists are taken as scan mode and priority mode.
    scanMode_ = lists_[0].box;
    priorityMode_ = lists_[1].box;
    entryTone_ = TextKey(new QCheckBox(this), LanguageKey(2413));
    entryTone_->setObjectName("chkScanEntryTone");
    InstallEditorKeys(*entryTone_);
    column->addWidget(entryTone_, row++, 1);
    column->setRowStretch(row, 1);

    LayOutAboveOkCancel(*this, column, [this] { OnOk(); });
    ApplyLanguage(*this, app.texts);

    connect(scanMode_, &QComboBox::currentIndexChanged, this, [this] { ApplyEnabling(); });
    connect(priorityMode_, &QComboBox::currentIndexChanged, this,
            [this] { OnPriorityModeChanged(); });
    connect(revert_, &QComboBox::currentIndexChanged, this, [this](int position) {
        // Maps the shown position through revertChoices_ to a full revert index; positions outside
        // it, such as -1 for no selection, are ignored.
        if (position >= 0 && position < static_cast<int>(revertChoices_.size()))
            copy_.RevertChannel = static_cast<std::uint8_t>(revertChoices_[position]);
    });
    // The handlers are already connected, but ShowRecord fills the boxes quietly and calls
    // ApplyEnabling itself.
    ShowRecord(RegularChannelList(channels));
}

QComboBox* FrmScan::AddList(QGridLayout& column, int row, const char* name, int captionKey,
                            bool shown) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    InstallEditorKeys(*box);
    QLabel* caption = CaptionOf(*this, *box, captionKey);
    if (shown) {
        AddCaptionedRow(column, row, *caption, *box);
    } else {
        box->hide();
        caption->hide();
    }
    return box;
}

void FrmScan::ShowRecord(const TextList& channels) {
    copy_ = ScanAfterLoading(copy_, lists_[1].list);
    for (const List& list : lists_) {
        // Blocked so the scan mode and priority mode handlers don't run while only some boxes are
        // set.
        const QSignalBlocker quiet(list.box);
        list.box->setCurrentIndex(list.list.ShownPosition(copy_));
    }
    FillComboQuietly(*priority1_, channels);
    FillComboQuietly(*priority2_, channels);
    SelectComboTextQuietly(*priority1_, RegularChannelText(copy_.PriorityChannel1));
    SelectComboTextQuietly(*priority2_, RegularChannelText(copy_.PriorityChannel2));
    // Needs the priority mode box set above, since the revert choices come from its index.
    InitRevertList();
    ShowRevert();
    entryTone_->setChecked(copy_.ScanEntryTone == 1);
    ApplyEnabling();
    settings_ = copy_; // what opening corrected stays, even after Cancel
}

void FrmScan::InitRevertList() {
    revertChoices_ = RevertChoices(priorityMode_->currentIndex());
    TextList shown;
    for (int choice : revertChoices_)
        shown.push_back(fullRevert_[static_cast<std::size_t>(choice)]);
    FillComboQuietly(*revert_, shown);
}

void FrmScan::ShowRevert() {
    SelectComboTextQuietly(*revert_, fullRevert_[copy_.RevertChannel]);
}

void FrmScan::OnPriorityModeChanged() {
    InitRevertList();
    ApplyEnabling();
    // The list is refilled first; the revert value is then moved into what the new mode allows and
    // shown.
    copy_.RevertChannel = static_cast<std::uint8_t>(
        RevertAfterModeChange(priorityMode_->currentIndex(), copy_.RevertChannel));
    ShowRevert();
}

void FrmScan::ApplyEnabling() {
    // With no scan mode selected, enabling is left as it is.
    if (scanMode_->currentIndex() < 0)
        return;
    const ScanEnabling enabling =
        ScanEnablingOf(scanMode_->currentIndex(), priorityMode_->currentIndex());
    for (const List& list : lists_)
        if (list.box != scanMode_)
            list.box->setEnabled(enabling.others);
    revert_->setEnabled(enabling.others);
    entryTone_->setEnabled(enabling.others);
    priority1_->setEnabled(enabling.priorityChannel1);
    priority2_->setEnabled(enabling.priorityChannel2);
}

void FrmScan::OnOk() {
    for (const List& list : lists_)
        copy_.*list.list.field = list.list.StoredValue(list.box->currentIndex());
    copy_.PriorityChannel1 = RegularChannelOf(priority1_->currentText().toStdString());
    copy_.PriorityChannel2 = RegularChannelOf(priority2_->currentText().toStdString());
    copy_.ScanEntryTone = entryTone_->isChecked() ? 1 : 0;
    settings_ = copy_;
    accept();
}

bool OpenScanSettings(QWidget* parent, const AppState& app, ScanSettings& settings,
                      const ChannelTable& channels) {
    FrmScan dialog(app, settings, channels, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace krv

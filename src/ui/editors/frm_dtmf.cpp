/*
 * Builds the DTMF settings dialog, fills it from the record, keeps the composed codes in step with
 * the own ID and separator, and writes every control back on OK. The constructor builds the memory
 * codes, the PTT ID, kill and stun codes, the settings lists and the side tone, then shows the
 * record. ownId_ and separator_ hold the values the code boxes last followed, so FollowOwnId and
 * OnSeparatorPicked can rewrite the boxes below kKillCodeBox when either changes. OK checks the
 * kill code against the stun code and queues Store; reject clears storing_ so a queued Store
 * writes nothing. The special call composer reads the separator and own ID through the public
 * accessors and writes into the box the focus hook recorded.
 */
#include "ui/editors/frm_dtmf.h"

#include "ui/common/apply_language.h"
#include "ui/common/captioned_column.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/common/question_box.h"
#include "ui/common/shown_value.h"
#include "ui/editors/dtmf_boxes.h"
#include "ui/editors/editor_keys.h"
#include "ui/editors/focus_hooks.h"
#include "ui/editors/frm_dtmf_special.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace krv {

namespace {

constexpr int kLabelGapTwips = 100;
constexpr int kCodesPerColumn = 8;
// Digit limits: the long one for the memory, BOT and EOT boxes, the short one for the kill and
// stun boxes; BuildPttIdCodes picks between them by comparing against kKillCodeBox.
constexpr std::size_t kLongCode = DtmfCode<24>::kMaxDigits;
constexpr std::size_t kShortCode = DtmfCode<14>::kMaxDigits;

// The code boxes the composer writes into and the own ID and separator changes rewrite: the
// memory codes, BOT and EOT.
bool TakesComposedCodes(int box) {
    // Relies on the box order memory codes, BOT, EOT, kill, stun, so every index below the kill
    // box takes composed codes.
    return box < kKillCodeBox;
}

} // namespace

FrmDTMF::FrmDTMF(const AppState& app, DtmfSettings& settings, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , settings_(settings) {
    setObjectName("FrmDTMF");
    // ShowRecord fills the controls and reads separatorList_ and ownIdBox_, which only exist once
    // BuildControls has run.
    BuildControls();
    ShowRecord();
}

void FrmDTMF::BuildControls() {
    auto* left = new QVBoxLayout;
    left->addWidget(BuildMemoryCodes());
    left->addLayout(BuildPttIdCodes());
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(24);
    columns->addLayout(BuildSettings());
    // OK goes to OnOk rather than straight to accept, so closing with OK always passes the kill
    // and stun check and the queued Store.
    LayOutAboveOkCancel(*this, columns, [this] { OnOk(); });

    setWindowTitle("DTMF");
    ApplyLanguage(*this, app_.texts);
    // Runs after ApplyLanguage and gives the four captions that BuildPttIdCodes left empty their
    // texts.
    ApplyOptionCaptions();
}

QLineEdit* FrmDTMF::AddCodeBox(QWidget& parent, int box, std::size_t length) {
    QLineEdit* code = NewDtmfCodeBox(parent, QString("txtCode%1").arg(box), length);
    // Records which box had the focus last; OnSpecial and the composer use it. Before any box has
    // had the focus it stays 0, so the composer writes into M1.
    OnFocusIn(*code, [this, box] { curDTMFEditID_ = box; });
    codeBoxes_[static_cast<std::size_t>(box)] = code;
    return code;
}

QWidget* FrmDTMF::BuildMemoryCodes() {
    auto* frame = TextKey(new QGroupBox(this), LanguageKey(1602));
    frame->setObjectName("fraMemoryCodes");
    auto* hint = TextKey(new QLabel(frame), LanguageKey(1603));
    hint->setObjectName("lblCodeHint");

    auto* codeColumns = new QHBoxLayout;
    // Builds columns of kCodesPerColumn boxes until kBotCodeBox; with sixteen memory codes that is
    // two columns, boxes 0 to 7 and 8 to 15. Captions count from one: box 9 is shown as M10.
    for (int first = 0; first < kBotCodeBox; first += kCodesPerColumn) {
        QGridLayout* column = CaptionedColumn(*this, kLabelGapTwips);
        for (int row = 0; row < kCodesPerColumn; ++row) {
            const int box = first + row;
            QLineEdit* code = AddCodeBox(*frame, box, kLongCode);
            QLabel* caption = FixedCaptionOf(*frame, *code, QString("M%1").arg(box + 1));
            codeCaptions_[static_cast<std::size_t>(box)] = caption;
            AddCaptionedRow(*column, row, *caption, *code);
        }
        codeColumns->addLayout(column);
    }

    auto* special = TextKey(new QPushButton(frame), LanguageKey(3003));
    special->setObjectName("cmdSpecial");
    // Keeps the button from becoming the dialog's default, so Enter in a code box does not open
    // the composer.
    special->setAutoDefault(false);
    connect(special, &QPushButton::clicked, this, [this] { OnSpecial(); });
    auto* specialRow = new QHBoxLayout;
    specialRow->addStretch();
    specialRow->addWidget(special);

    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(hint);
    layout->addLayout(codeColumns);
    layout->addLayout(specialRow);
    return frame;
}

QLayout* FrmDTMF::BuildPttIdCodes() {
    QGridLayout* column = CaptionedColumn(*this, kLabelGapTwips);
    // Rows 0 to 3 hold BOT, EOT, kill and stun in box order; only the kill and stun boxes get the
    // short limit.
    for (int box = kBotCodeBox; box < kDtmfCodeBoxCount; ++box) {
        QLineEdit* code = AddCodeBox(*this, box, box < kKillCodeBox ? kLongCode : kShortCode);
        QLabel* caption =
            FixedCaptionOf(*this, *code, QString()); // captioned from the OPTION texts
        codeCaptions_[static_cast<std::size_t>(box)] = caption;
        AddCaptionedRow(*column, box - kBotCodeBox, *caption, *code);
    }
    column->setColumnStretch(2, 1);
    return column;
}

QLayout* FrmDTMF::BuildSettings() {
    QGridLayout* column = CaptionedColumn(*this, kLabelGapTwips);
    int row = 0;
    for (const DtmfList& list : DtmfSettingsLists(app_.texts)) {
        // The own ID row is inserted just above the separator list, and ShownRows keeps the same
        // order. DtmfSettingsLists must include the separator list, since ShowRecord and the
        // handlers use ownIdBox_ and separatorList_ without checking them.
        if (list.field == &DtmfSettings::SeparatorDigit) {
            ownIdBox_ = NewDtmfIdBox(*this, "txtOwnId");
            // Leaving the box zero-fills the ID and carries a changed ID into the composed codes.
            OnFocusOut(*ownIdBox_, [this] { FollowOwnId(); });
            ownIdCaption_ = CaptionOf(*this, *ownIdBox_, LanguageKey(3002));
            AddCaptionedRow(*column, row++, *ownIdCaption_, *ownIdBox_);
        }
        auto* box = new QComboBox(this);
        box->setObjectName(list.name);
        for (const std::string& item : list.items)
            box->addItem(QString::fromStdString(item));
        InstallEditorKeys(*box);
        QLabel* caption = CaptionOf(*this, *box, list.captionKey);
        // Hidden lists are kept here too, so ShowRecord still loads them and Store still writes
        // them back.
        lists_.push_back({box, caption, list});
        if (list.shown) {
            AddCaptionedRow(*column, row++, *caption, *box);
        } else {
            box->hide();
            caption->hide();
        }
        if (list.field == &DtmfSettings::SeparatorDigit) {
            separatorList_ = box;
            // activated fires only on a user's choice, not on setCurrentIndex, so loading the
            // record never rewrites the codes.
            connect(box, &QComboBox::activated, this, [this] { OnSeparatorPicked(); });
        }
    }
    sideTone_ = TextKey(new QCheckBox(this), LanguageKey(1612));
    sideTone_->setObjectName("chkSideTone");
    InstallEditorKeys(*sideTone_);
    // Column 1 with no caption: the check box carries its own text.
    column->addWidget(sideTone_, row++, 1);
    column->setRowStretch(row, 1);
    return column;
}

// The PTT ID, kill and stun captions live in the OPTION section of the language file.
void FrmDTMF::ApplyOptionCaptions() {
    // One text per box from kBotCodeBox on, in box order.
    const std::string captions[] = {
        app_.texts.GetLanguageText("OPTION", "60302"),
        app_.texts.GetLanguageText("OPTION", "60303"),
        app_.texts.GetLanguageText("OPTION", "60069"),
        app_.texts.GetLanguageText("OPTION", "60093"),
    };
    for (int k = 0; k < 4; ++k)
        codeCaptions_[static_cast<std::size_t>(kBotCodeBox + k)]->setText(
            QString::fromStdString(captions[k]));
}

void FrmDTMF::ShowRecord() {
    for (const List& list : lists_) {
        // Blocks the list's signals while the record's value is set.
        const QSignalBlocker quiet(list.box);
        list.box->setCurrentIndex(ShowDtmfList(list.list, settings_));
    }
    ownId_ = ShownOwnId(settings_.OwnId.Raw());
    // The shown own ID is written back into the record at once, so the record holds it even if the
    // dialog is then cancelled; ownId_ becomes the baseline FollowOwnId compares against.
    settings_.OwnId.Assign(ownId_);
    ownIdBox_->setText(QString::fromStdString(ownId_));
    // The separator baseline is whatever the list shows after loading.
    separator_ = separatorList_->currentText().toStdString();
    ForEachDtmfCodeBox(settings_, [this](int box, const auto& code) {
        codeBoxes_[static_cast<std::size_t>(box)]->setText(
            QString::fromStdString(ShownDtmfCode(code)));
    });
    sideTone_->setChecked(ShowDtmfSideTone(settings_));
}

QString FrmDTMF::SeparatorText() const {
    return separatorList_->currentText();
}

QString FrmDTMF::OwnIdText() const {
    return ownIdBox_->text();
}

void FrmDTMF::SetCodeText(int box, const QString& text) {
    // Out-of-range indices are ignored; the composer passes CurDTMFEditID.
    if (box >= 0 && box < kDtmfCodeBoxCount)
        codeBoxes_[static_cast<std::size_t>(box)]->setText(text);
}

// The own ID is zero-filled as its box loses the focus; when it changed, the composed codes that
// carried the old ID carry the new one.
void FrmDTMF::FollowOwnId() {
    const std::string id = ZeroFilledId(ownIdBox_->text().toStdString());
    if (ownIdBox_->text().toStdString() != id)
        ownIdBox_->setText(QString::fromStdString(id));
    // An unchanged ID returns here, so OnSpecial, OnOk, Store and the separator handler can all
    // call this without touching the codes.
    if (id == ownId_)
        return;
    for (int box = 0; box < kDtmfCodeBoxCount; ++box) {
        if (!TakesComposedCodes(box))
            continue;
        QLineEdit& code = *codeBoxes_[static_cast<std::size_t>(box)];
        code.setText(QString::fromStdString(
            CodeAfterOwnIdChange(code.text().toStdString(), separator_, ownId_, id)));
    }
    // Updated only after every box is rewritten, because each rewrite needs the old ID.
    ownId_ = id;
}

void FrmDTMF::OnSeparatorPicked() {
    // Brings ownId_ up to the box's text first, since the separator rewrite below takes ownId_.
    FollowOwnId();
    const std::string separator = separatorList_->currentText().toStdString();
    if (separator == separator_)
        return;
    for (int box = 0; box < kDtmfCodeBoxCount; ++box) {
        if (!TakesComposedCodes(box))
            continue;
        QLineEdit& code = *codeBoxes_[static_cast<std::size_t>(box)];
        code.setText(QString::fromStdString(
            CodeAfterSeparatorChange(code.text().toStdString(), ownId_, separator)));
    }
    separator_ = separator;
}

// The kill and stun codes take no composed code: after them the button does nothing.
void FrmDTMF::OnSpecial() {
    if (!TakesComposedCodes(curDTMFEditID_))
        return;
    FollowOwnId(); // the composer takes the own ID as the codes carry it
    OpenDtmfSpecialCall(*this, app_);
}

void FrmDTMF::OnOk() {
    // Ignores further OK presses while a Store is already queued.
    if (storing_)
        return;
    FollowOwnId();
    QLineEdit& kill = *codeBoxes_[kKillCodeBox];
    // The stun box is the one right after the kill box. On a match the focus goes to the kill box,
    // the message is shown and the dialog stays open with nothing stored.
    if (KillCodeEqualsStunCode(kill.text().toStdString(),
                               codeBoxes_[kKillCodeBox + 1]->text().toStdString())) {
        kill.setFocus();
        AskUser(this, QString::fromStdString(app_.texts.GetLanguageText(3001)), QMessageBox::Ok,
                QMessageBox::NoIcon);
        return;
    }
    // The store runs once the focus changes this click brought about have been handled.
    storing_ = true;
    QMetaObject::invokeMethod(
        this, [this] { Store(); }, Qt::QueuedConnection);
}

void FrmDTMF::reject() {
    // Clearing the flag makes any queued Store return without writing, even one queued by an OK
    // just before.
    storing_ = false;
    QDialog::reject();
}

void FrmDTMF::Store() {
    if (!storing_)
        return;
    // Runs again because focus changes handled after the OK press may have left an own ID edit not
    // yet followed.
    FollowOwnId();
    for (const List& list : lists_)
        settings_.*list.list.field = StoredDtmfValue(list.list, list.box->currentIndex());
    settings_.OwnId.Assign(ZeroFilledId(ownIdBox_->text().toStdString()));
    // The side tone is stored as 1 or 0.
    settings_.SideTone = sideTone_->isChecked() ? 1 : 0;
    // Visits the same box-to-code pairs as ShowRecord, so each box goes back into the code it was
    // loaded from.
    ForEachDtmfCodeBox(settings_, [this](int box, auto& code) {
        StoreDtmfCode(codeBoxes_[static_cast<std::size_t>(box)]->text().toStdString(), code);
    });
    // Accepts only after every field is written, so exec reports Accepted only for a completed
    // store.
    accept();
}

QString FrmDTMF::ShownTitle() const {
    return windowTitle();
}

// Rows follow the screen: every code box in box order with its caption, then the shown lists with
// the own ID just before the separator, then the side tone. Hidden lists are left out.
std::vector<ShownRow> FrmDTMF::ShownRows() const {
    std::vector<ShownRow> rows;
    for (int box = 0; box < kDtmfCodeBoxCount; ++box)
        rows.push_back({codeCaptions_[static_cast<std::size_t>(box)]->text(),
                        codeBoxes_[static_cast<std::size_t>(box)]->text()});
    for (const List& list : lists_) {
        if (!list.list.shown)
            continue;
        if (list.box == separatorList_)
            rows.push_back({ownIdCaption_->text(), ownIdBox_->text()});
        rows.push_back({list.caption->text(), ShownValueOf(*list.box, app_.LanguageIndex)});
    }
    rows.push_back({sideTone_->text(), ShownValueOf(*sideTone_, app_.LanguageIndex)});
    return rows;
}

bool OpenDtmfSettings(QWidget* parent, const AppState& app, DtmfSettings& settings) {
    FrmDTMF dialog(app, settings, parent);
    // exec returns Accepted only through Store's accept.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace krv

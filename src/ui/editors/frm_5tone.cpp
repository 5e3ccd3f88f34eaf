/*
 * A modal dialog that edits the five-tone record of a working copy. It has a settings page (own
 * ID, header lists, decode time, side tone), an info page showing one info code at a time plus
 * begin and end PTT ID frames, a code page with a cell grid, and a read-only pane beside the pages
 * describing the standard chosen last. ShowWorkingCopy fills the controls from the copy and
 * StoreAll writes them back; the info code on screen is saved only when another number is chosen
 * or at OK. Leaving a complete own ID stores everything, rewrites the codes for the new ID and
 * shows the copy again.
 */
#include "ui/editors/frm_5tone.h"

#include "app/built_in_messages.h"
#include "codeplug/digits.h"
#include "codeplug/list_helpers.h"
#include "editing/five_tone_codes.h"
#include "editing/five_tone_standards.h"
#include "ui/common/apply_language.h"
#include "ui/common/captioned_column.h"
#include "ui/common/cell_grid_model.h"
#include "ui/common/cell_grid_view.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/common/question_box.h"
#include "ui/common/twips.h"
#include "ui/editors/editor_keys.h"
#include "ui/editors/frm_special.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace krv {

namespace {

constexpr int kLabelGapTwips = 100;
constexpr int kOwnIdLength = 5;
constexpr int kInfoDigitsLength = 12;
constexpr int kInfoNameLength = 7;
constexpr int kPttIdCodeLength = 24;
// The only characters the hex code boxes made by NewCodeBox accept.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Code grid column widths, in twips.
constexpr int kColumnWidths[FiveToneGridRules::kColumnCount] = {400, 1200, 4300, 1600, 1800, 1050};
constexpr int kHeadingHeight = 500;
constexpr int kGridHeight = 4300;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Finds the label named "lbl" plus the control's name minus its three-letter prefix, so
// "cboDecodeTime" gives "lblDecodeTime"; with no such label it returns an empty string.
QString CaptionOfControl(const QWidget& control) {
    const auto* caption =
        control.parentWidget()->findChild<QLabel*>("lbl" + control.objectName().mid(3));
    return caption ? caption->text() : QString();
}

// Focus moves that are the user's: not a message box or a menu taking it for a while.
bool LeftByUser(const QEvent& event) {
    // The cast holds only because eventFilter calls this after checking for a FocusOut event.
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

// decodeTime_ starts from codeplug.FiveToneExtra, outside the working copy; it goes back to the
// codeplug only in OnOk.
Frm5Tone::Frm5Tone(const AppState& app, Codeplug& codeplug, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , codeplug_(codeplug)
    , copy_(codeplug)
    , edit_(copy_.Edit().fiveTone)
    , gridRules_(app.texts, edit_)
    , decodeTime_(codeplug.FiveToneExtra) {
    setObjectName("Frm5Tone");
    pages_ = new QTabWidget(this);
    pages_->setObjectName("tabPages");
    // ShowStandardText writes the chosen standard's description into this read-only pane, which
    // sits to the right of the pages.
    standards_ = new QPlainTextEdit(this);
    standards_->setObjectName("txtStandards");
    standards_->setReadOnly(true);
    standards_->setFixedWidth(TwipsToPixelsX(*standards_, 2600));
    pages_->addTab(BuildSettingsPage(), {});
    pages_->addTab(BuildInfoPage(), {});
    pages_->addTab(BuildCodePage(), {});
    // A standard chosen inside the grid also updates the pane.
    gridRules_.OnStandardChosen(
        [this](const std::string& name) { ShowStandardText(FromUtf8(name)); });

    auto* fields = new QHBoxLayout;
    fields->addWidget(pages_);
    fields->addWidget(standards_);
    LayOutAboveOkCancel(*this, fields, [this] { OnOk(); });
    ApplyLanguage(*this, app_.texts);
    SetCaptions();
    ShowWorkingCopy();
}

std::string Frm5Tone::Text(const char* section, const char* key) const {
    return app_.texts.GetLanguageText(section, key);
}

QComboBox* Frm5Tone::NewList(QWidget& parent, const char* name, const TextList& items) {
    auto* box = new QComboBox(&parent);
    box->setObjectName(name);
    for (const std::string& item : items)
        box->addItem(FromUtf8(item));
    InstallEditorKeys(*box);
    return box;
}

// Code boxes accept hex digits only, capped at maxLength, with no context menu to paste around
// that rule.
QLineEdit* Frm5Tone::NewCodeBox(QWidget& parent, const char* name, int maxLength) {
    auto* box = new QLineEdit(&parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setContextMenuPolicy(Qt::NoContextMenu); // no paste past the character rule
    InstallCodeBoxKeys(*box, kHexDigits);
    return box;
}

QWidget* Frm5Tone::BuildSettingsPage() {
    auto* page = new QWidget;
    page->setObjectName("pageSettings");
    QGridLayout* column = CaptionedColumn(*this, kLabelGapTwips);
    int row = 0;
    ownId_ = new QLineEdit(page);
    ownId_->setObjectName("txtOwnId");
    ownId_->setMaxLength(kOwnIdLength);
    ownId_->setContextMenuPolicy(Qt::NoContextMenu);
    InstallCodeBoxKeys(*ownId_, kDigits);
    ownId_->installEventFilter(this); // leaving the box checks the ID and follows a change
    // Every keystroke reaches the grid rules at once, and so does each setText on the box made by
    // ShowWorkingCopy.
    connect(ownId_, &QLineEdit::textChanged, this,
            [this](const QString& text) { gridRules_.SetOwnId(text.toStdString()); });
    AddCaptionedRow(*column, row++, *FixedCaptionOf(*page, *ownId_, Text("OPTION", "60072")),
                    *ownId_);

    // Later code treats lists_[0] as the standard list and lists_[2] as its duration list, so
    // FiveToneHeaderLists must return at least three lists in that order.
    for (const FiveToneList& list : FiveToneHeaderLists(app_.texts)) {
        QComboBox* box = NewList(*page, list.name, list.items);
        lists_.push_back({box, list});
        AddCaptionedRow(*column, row++, *FixedCaptionOf(*page, *box, list.caption), *box);
    }
    // activated fires only on the user's choice, not on setCurrentIndex, so filling from the copy
    // keeps the stored duration, while a user's choice resets it to the standard's default.
    connect(lists_[0].box, &QComboBox::activated, this, [this](int position) {
        const QString name = lists_[0].box->itemText(position);
        // On a non-editable box, setCurrentText selects the item with that text, and leaves the
        // selection alone when no item matches.
        lists_[2].box->setCurrentText(QString::number(DefaultDurationOf(name.toStdString())));
        ShowStandardText(name);
    });
    // The pause digit list is found by object name among the header lists; pause time is enabled
    // or disabled whenever its index changes.
    connect(page->findChild<QComboBox*>("cboPauseDigit"), &QComboBox::currentIndexChanged, this,
            [this] { EnablePauseTime(); });

    // Not kept in lists_: its position goes to decodeTime_ instead of the record.
    decodeTimeList_ = NewList(*page, "cboDecodeTime", DecodeTimeItems());
    AddCaptionedRow(*column, row++,
                    *FixedCaptionOf(*page, *decodeTimeList_, Text("OPTION", "60315")),
                    *decodeTimeList_);
    sideTone_ = new QCheckBox(page);
    sideTone_->setObjectName("chkSideTone");
    InstallEditorKeys(*sideTone_);
    column->addWidget(sideTone_, row++, 1);
    column->setRowStretch(row, 1);
    column->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(column);
    return page;
}

// Object names are derived from name, so "PttBegin" gives "fraPttBegin", "cboPttBeginStandard",
// "cboPttBeginDuration", "txtPttBeginCode" and "cmdPttBeginSpecial".
void Frm5Tone::BuildPttIdFrame(QWidget& page, PttIdFrame& frame, const char* name) {
    const QString base(name);
    frame.frame = new QGroupBox(&page);
    frame.frame->setObjectName("fra" + base);
    frame.standard =
        NewList(*frame.frame, qPrintable("cbo" + base + "Standard"), FiveToneStandardNames());
    frame.duration =
        NewList(*frame.frame, qPrintable("cbo" + base + "Duration"), ToneDurationItems());
    frame.code = NewCodeBox(*frame.frame, qPrintable("txt" + base + "Code"), kPttIdCodeLength);
    frame.code->installEventFilter(this); // leaving the box writes special calls as stored
    frame.special = new QPushButton(frame.frame);
    frame.special->setObjectName("cmd" + base + "Special");
    QGridLayout* column = CaptionedColumn(*this, kLabelGapTwips);
    AddCaptionedRow(*column, 0,
                    *FixedCaptionOf(*frame.frame, *frame.standard, Text("OTHER", "3004")),
                    *frame.standard);
    AddCaptionedRow(*column, 1,
                    *FixedCaptionOf(*frame.frame, *frame.duration, Text("OPTION", "60080")),
                    *frame.duration);
    AddCaptionedRow(*column, 2, *FixedCaptionOf(*frame.frame, *frame.code, Text("OPTION", "60079")),
                    *frame.code);
    column->addWidget(frame.special, 3, 1, Qt::AlignLeft);
    frame.frame->setLayout(column);
    QComboBox* standard = frame.standard;
    QComboBox* duration = frame.duration;
    // Captures this frame's own boxes, so each frame resets its own duration, just as the header
    // standard list does.
    connect(standard, &QComboBox::activated, this, [this, standard, duration](int position) {
        const QString name = standard->itemText(position);
        duration->setCurrentText(QString::number(DefaultDurationOf(name.toStdString())));
        ShowStandardText(name);
    });
}

QWidget* Frm5Tone::BuildInfoPage() {
    auto* page = new QWidget;
    page->setObjectName("pageInfo");
    QGridLayout* numberRow = CaptionedColumn(*this, kLabelGapTwips);
    TextList numbers;
    // Position p in the number list stands for info code p + 1.
    for (int n = 1; n <= static_cast<int>(kFiveToneInfoCodeCount); ++n)
        numbers.push_back(std::to_string(n));
    infoNumber_ = NewList(*page, "cboInfoNumber", numbers);
    AddCaptionedRow(*numberRow, 0, *FixedCaptionOf(*page, *infoNumber_, Text("OPTION", "60095")),
                    *infoNumber_);
    numberRow->setColumnStretch(2, 1);
    // Choosing another number saves the code shown so far before showing the new one.
    connect(infoNumber_, &QComboBox::currentIndexChanged, this,
            [this](int position) { OnInfoNumberChosen(position); });

    infoFrame_ = new QGroupBox(page);
    infoFrame_->setObjectName("fraInfoCode");
    infoFunction_ = NewList(*infoFrame_, "cboInfoFunction", DecodeFunctionItems(app_.texts));
    infoResponse_ = NewList(*infoFrame_, "cboInfoResponse", DecodeResponseItems(app_.texts));
    infoDigits_ = NewCodeBox(*infoFrame_, "txtInfoDigits", kInfoDigitsLength);
    infoName_ = new QLineEdit(infoFrame_);
    infoName_->setObjectName("txtInfoName");
    infoName_->setMaxLength(kInfoNameLength);
    // Any typed character above code 127 is discarded, which limits the name to ASCII.
    InstallCharacterRule(*infoName_, [](char32_t typed) {
        return typed > 127 ? TypedCharacter{TypedCharacter::kDiscard} : TypedCharacter{};
    });
    // The function chosen decides how many responses are offered and whether a name can be
    // entered.
    connect(infoFunction_, &QComboBox::currentIndexChanged, this,
            [this](int function) { OnInfoFunctionChosen(function); });
    QGridLayout* info = CaptionedColumn(*this, kLabelGapTwips);
    int row = 0;
    const std::pair<QWidget*, const char*> controls[] = {{infoFunction_, "60096"},
                                                         {infoResponse_, "60070"},
                                                         {infoDigits_, "60097"},
                                                         {infoName_, "60306"}};
    for (const auto& [control, key] : controls)
        AddCaptionedRow(*info, row++, *FixedCaptionOf(*infoFrame_, *control, Text("OPTION", key)),
                        *control);
    infoFrame_->setLayout(info);

    BuildPttIdFrame(*page, pttIds_[0], "PttBegin");
    BuildPttIdFrame(*page, pttIds_[1], "PttEnd");
    // Member pointers pick the record field each frame edits; ShowWorkingCopy and StoreAll reach
    // it through edit_.*frame.field.
    pttIds_[0].field = &FiveToneSettings::PttIdBeginCode;
    pttIds_[1].field = &FiveToneSettings::PttIdEndCode;
    connect(pttIds_[0].special, &QPushButton::clicked, this,
            [this] { OpenSpecial(SpecialCallTarget::kPttIdBegin); });
    connect(pttIds_[1].special, &QPushButton::clicked, this,
            [this] { OpenSpecial(SpecialCallTarget::kPttIdEnd); });

    auto* ptt = new QHBoxLayout;
    ptt->addWidget(pttIds_[0].frame);
    ptt->addWidget(pttIds_[1].frame);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(numberRow);
    layout->addWidget(infoFrame_);
    layout->addLayout(ptt);
    layout->addStretch(1);
    return page;
}

QWidget* Frm5Tone::BuildCodePage() {
    auto* page = new QWidget;
    page->setObjectName("pageCodes");
    grid_ = new CellGridView(gridRules_, page);
    grid_->setObjectName("grdFiveTone");
    QHeaderView& heading = *grid_->horizontalHeader();
    heading.setFixedHeight(TwipsToPixelsY(*grid_, kHeadingHeight));
    int width = 0;
    for (int column = 0; column < FiveToneGridRules::kColumnCount; ++column) {
        const int pixels = TwipsToPixelsX(*grid_, kColumnWidths[column]);
        grid_->setColumnWidth(column, pixels);
        width += pixels;
    }
    // Every column in view, with room for the scroll bar.
    grid_->setMinimumSize(width + grid_->verticalScrollBar()->sizeHint().width() +
                              2 * grid_->frameWidth(),
                          TwipsToPixelsY(*grid_, kGridHeight));
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { OnGridDoubleClicked(); });
    codeSpecial_ = new QPushButton(page);
    codeSpecial_->setObjectName("cmdSpecial");
    connect(codeSpecial_, &QPushButton::clicked, this,
            [this] { OpenSpecial(SpecialCallTarget::kCodeList); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grid_, 1);
    layout->addWidget(codeSpecial_, 0, Qt::AlignLeft);
    return page;
}

// The window's translation has set the font; this dialog's captions come from the OPTION
// section.
void Frm5Tone::SetCaptions() {
    setWindowTitle(FromUtf8(Text("OPTION", "60052")));
    pages_->setTabText(0, FromUtf8(Text("OPTION", "60319")));
    pages_->setTabText(1, FromUtf8(Text("OPTION", "60320")));
    pages_->setTabText(2, FromUtf8(Text("OPTION", "60321")));
    sideTone_->setText(FromUtf8(Text("OPTION", "60312")));
    pttIds_[0].frame->setTitle(FromUtf8(Text("OPTION", "60302")));
    pttIds_[1].frame->setTitle(FromUtf8(Text("OPTION", "60303")));
    for (QPushButton* special : {pttIds_[0].special, pttIds_[1].special, codeSpecial_})
        special->setText(FromUtf8(Text("OPTION", "60062")));
    findChild<QPushButton*>("CommandOK")->setText(FromUtf8(Text("OPTION", "60024")));
    findChild<QPushButton*>("CommandCancel")->setText(FromUtf8(Text("OPTION", "60025")));
}

// Opening and an own ID change show the working copy, correcting what no control can show.
void Frm5Tone::ShowWorkingCopy() {
    // setText fires textChanged, so the grid rules get the stored own ID here too.
    ownId_->setText(FromUtf8(edit_.OwnId.Stripped()));
    for (const List& list : lists_)
        list.box->setCurrentIndex(list.list.shown(edit_));
    // Called directly because currentIndexChanged is not emitted when the pause digit index is
    // already the one set.
    EnablePauseTime();
    // With no standard selected, index -1, the pane keeps its current text.
    if (lists_[0].box->currentIndex() >= 0)
        ShowStandardText(lists_[0].box->currentText());
    decodeTimeList_->setCurrentIndex(ShownDecodeTime(decodeTime_));
    sideTone_->setChecked(edit_.SideTone == 1);

    // setCurrentIndex(0) emits nothing when the index is already 0, so the handler is called
    // directly; either way the code shown before is saved first when curInfoCodeId_ is above 0.
    if (infoNumber_->currentIndex() == 0)
        OnInfoNumberChosen(0);
    else
        infoNumber_->setCurrentIndex(0);

    gridRules_.PrepareShowing();
    grid_->ShowRecord();

    for (PttIdFrame& frame : pttIds_) {
        FiveToneCode& code = edit_.*frame.field;
        frame.code->setText(FromUtf8(ShowPttIdCode(code)));
        frame.standard->setCurrentIndex(code.Standard);
        // ToneTime 3 to 10 maps to positions 0 to 7, so 5 gives position 2; any other value
        // selects the "70" item, or no item if there is none.
        frame.duration->setCurrentIndex(code.ToneTime >= 3 && code.ToneTime <= 10
                                            ? code.ToneTime - 3
                                            : frame.duration->findText("70"));
        // Each frame shows its standard in turn, so once this loop ends the pane describes the end
        // frame's standard.
        ShowStandardText(frame.standard->currentText());
    }
}

void Frm5Tone::EnablePauseTime() {
    findChild<QComboBox*>("cboPauseTime")
        ->setEnabled(PauseTimeEnabled(findChild<QComboBox*>("cboPauseDigit")->currentIndex()));
}

void Frm5Tone::ShowStandardText(const QString& name) {
    standards_->setPlainText(FromUtf8(FiveToneStandardText(app_.texts, name.toStdString())));
}

// curInfoCodeId_ is the 1-based number of the code in the frame; only a positive one is saved
// back. For example, position 3 saves the old code, then shows code 4 titled with the OTHER 3005
// text followed by 4.
void Frm5Tone::OnInfoNumberChosen(int position) {
    if (curInfoCodeId_ > 0)
        SaveInfoCode(curInfoCodeId_);
    curInfoCodeId_ = position + 1;
    infoFrame_->setTitle(FromUtf8(Text("OTHER", "3005")) + QString::number(curInfoCodeId_));
    ShowInfoCode();
}

void Frm5Tone::ShowInfoCode() {
    // With no number selected (index -1) the first info code is shown.
    const FiveToneInfoCode& code =
        edit_.InfoCodes[static_cast<std::size_t>(std::max(infoNumber_->currentIndex(), 0))];
    // Function values of 7 and above show no selection.
    const int function = code.DecodeFunction < 7 ? code.DecodeFunction : -1;
    infoFunction_->setCurrentIndex(function);
    OnInfoFunctionChosen(function); // also when the position did not change
    // The response list was rebuilt just above, so the stored response is checked against the
    // count the function allows.
    infoResponse_->setCurrentIndex(
        code.DecodeResponse < infoResponse_->count() ? code.DecodeResponse : -1);
    infoDigits_->setText(FromUtf8(InfoCodeDigits(code)));
    infoName_->setText(infoName_->isEnabled() ? FromUtf8(code.Name.Stripped()) : QString());
}

// A list at -1 leaves the stored function or response unchanged; the digits are replaced by the
// box text and the count is its length, so "12A" gives a DigitCount of 3.
void Frm5Tone::SaveInfoCode(int number) {
    FiveToneInfoCode& code = edit_.InfoCodes[static_cast<std::size_t>(number - 1)];
    if (infoFunction_->currentIndex() >= 0)
        code.DecodeFunction = static_cast<std::uint8_t>(infoFunction_->currentIndex());
    if (infoResponse_->currentIndex() >= 0)
        code.DecodeResponse = static_cast<std::uint8_t>(infoResponse_->currentIndex());
    const std::string digits = infoDigits_->text().toStdString();
    code.Digits.Assign(digits);
    code.DigitCount = static_cast<std::uint8_t>(digits.size());
    code.Name.Assign(StripFixedText(infoName_->text().toStdString()));
}

void Frm5Tone::OnInfoFunctionChosen(int function) {
    const InfoFunctionEffect effect = EffectOfFunction(function);
    // The selection is read before clear() resets it to -1.
    const int kept = infoResponse_->currentIndex();
    const TextList responses = DecodeResponseItems(app_.texts);
    infoResponse_->clear();
    for (int i = 0; i < effect.responseCount; ++i)
        infoResponse_->addItem(FromUtf8(responses[static_cast<std::size_t>(i)]));
    // With no fixed response, the previous choice is kept but capped at the last item: kept 4 with
    // 3 responses gives 2, and with no responses the result is -1.
    infoResponse_->setCurrentIndex(effect.response >= 0 ? effect.response
                                                        : std::min(kept, effect.responseCount - 1));
    infoResponse_->setEnabled(effect.responseEnabled);
    infoName_->setEnabled(effect.nameEnabled);
    // Clearing the disabled name means SaveInfoCode stores an empty name.
    if (!effect.nameEnabled)
        infoName_->clear();
}

// Both messages can appear in one check; the result says whether OK may go on.
bool Frm5Tone::IsInfoKillStunWakenOK() {
    const KillStunWakeCheck check = CheckKillStunWake(edit_);
    if (check.missingWake)
        AskUser(this, FromUtf8(Text("OPTION", "60300")), QMessageBox::Ok, QMessageBox::NoIcon);
    if (check.conflict)
        AskUser(this, FromUtf8(Text("OPTION", "60301")), QMessageBox::Ok, QMessageBox::NoIcon);
    return check.Ok();
}

bool Frm5Tone::eventFilter(QObject* watched, QEvent* event) {
    // Hidden dialogs are ignored, so the setText calls made while building and filling before exec
    // set nothing off.
    if (event->type() == QEvent::FocusOut && LeftByUser(*event) && isVisible()) {
        if (watched == ownId_)
            OnOwnIdLeft();
        // A PTT code box is rewritten in the form SpecialCallDisplay gives for the current own ID
        // text.
        for (PttIdFrame& frame : pttIds_)
            if (watched == frame.code)
                frame.code->setText(FromUtf8(SpecialCallDisplay(frame.code->text().toStdString(),
                                                                ownId_->text().toStdString())));
    }
    return QDialog::eventFilter(watched, event);
}

// Leaving the own ID box: an incomplete ID is pointed out, unless the focus went to OK, which
// checks it itself, or to Cancel; a complete one is stored with everything else and the codes
// ending in the own ID follow it.
void Frm5Tone::OnOwnIdLeft() {
    // Only an ID of exactly kOwnIdLength characters is applied.
    if (ownId_->text().size() == kOwnIdLength) {
        ApplyOwnId();
        return;
    }
    // The widget that now has the focus is the one the user moved to.
    const QWidget* to = QApplication::focusWidget();
    if (to && (to->objectName() == "CommandOK" || to->objectName() == "CommandCancel"))
        return;
    // The message is queued so it opens after the focus change has finished; the visibility check
    // runs again because the dialog may have closed by then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isVisible())
                return;
            AskUser(this, FromUtf8(Text("MSG", "900C")), QMessageBox::Ok, QMessageBox::NoIcon);
            ownId_->setFocus();
        },
        Qt::QueuedConnection);
}

void Frm5Tone::ApplyOwnId() {
    // The previous ID is read before StoreAll overwrites it, since RewriteCodesForOwnId needs both
    // the old and the new ID.
    const std::string previous = edit_.OwnId.Stripped();
    // The open grid cell is committed so StoreAll and the rewrite see it.
    grid_->CommitEditing();
    StoreAll();
    RewriteCodesForOwnId(edit_, previous, ownId_->text().toStdString());
    ShowWorkingCopy();
}

// Writes every control on the settings, PTT and code sides back to the record; the info code frame
// is saved separately by SaveInfoCode.
void Frm5Tone::StoreAll() {
    const std::string ownId = ownId_->text().toStdString();
    edit_.OwnId.Assign(ownId);
    edit_.OwnIdLength = static_cast<std::uint8_t>(ownId.size());
    for (const List& list : lists_)
        if (list.box->currentIndex() >= 0)
            list.list.store(edit_, list.box->currentIndex());
    // No selection is stored as 0.
    decodeTime_ = static_cast<std::uint8_t>(std::max(decodeTimeList_->currentIndex(), 0));
    edit_.SideTone = sideTone_->isChecked() ? 1 : 0;
    for (PttIdFrame& frame : pttIds_)
        StorePttIdCode(edit_.*frame.field, frame.code->text().toStdString(), ownId,
                       frame.standard->currentIndex(), frame.duration->currentIndex());
    // Runs last, after the own ID has been written, and gets that ID as well.
    StoreFiveToneCodes(edit_, ownId);
}

QString Frm5Tone::OwnIdText() const {
    return ownId_->text();
}

int Frm5Tone::CurrentEntry() const {
    // The grid's current row, or 0 when there is none (row -1).
    return std::max(grid_->currentIndex().row(), 0);
}

void Frm5Tone::PutSpecialCall(int entry, const SpecialCallChoice& choice, const QString& typeText,
                              const QString& description) {
    // Writes the composed call into code entry entry, then has the grid rules and the model show
    // that row again.
    krv::PutSpecialCall(edit_.Codes[static_cast<std::size_t>(entry)], choice,
                        ownId_->text().toStdString());
    gridRules_.ShowComposedCall(entry, typeText.toStdString(), description.toStdString());
    grid_->Model().ShowRow(entry);
}

void Frm5Tone::SetPttIdCode(SpecialCallTarget target, const QString& code) {
    // Every target other than kPttIdBegin selects the end frame.
    pttIds_[target == SpecialCallTarget::kPttIdBegin ? 0 : 1].code->setText(code);
}

void Frm5Tone::OpenSpecial(SpecialCallTarget target) {
    // A cell still being edited in the code list is committed first, so the special call dialog
    // works on the current codes.
    if (target == SpecialCallTarget::kCodeList)
        grid_->CommitEditing();
    FrmSpecial dialog(*this, app_, target);
    dialog.exec();
}

// Acts only on the code column of a row the grid rules mark as special, and only after the user
// confirms.
void Frm5Tone::OnGridDoubleClicked() {
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid() || current.column() != FiveToneGridRules::kCodeColumn ||
        !gridRules_.IsSpecialRow(current.row()))
        return;
    if (AskUser(this, "Reset Special Call of this channel,OK or Not?",
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question) != QMessageBox::Ok)
        return;
    gridRules_.ResetSpecialCall(current.row());
    grid_->Model().ShowRow(current.row());
}

void Frm5Tone::OnOk() {
    // The own ID is checked first; with the wrong length nothing is stored and the focus goes back
    // to the box.
    if (ownId_->text().size() != kOwnIdLength) {
        AskUser(this, FromUtf8(Text("MSG", "900C")), QMessageBox::Ok, QMessageBox::NoIcon);
        ownId_->setFocus();
        return;
    }
    // Compared with the record, not the previous text, so an ID typed but never applied through
    // leaving the box is applied here.
    if (ownId_->text().toStdString() != edit_.OwnId.Stripped())
        ApplyOwnId(); // OK pressed by Enter in the box: the codes follow the new ID first
    grid_->CommitEditing();
    StoreAll();
    if (curInfoCodeId_ > 0)
        SaveInfoCode(curInfoCodeId_);
    // On a failed check the dialog stays open; edit_ already holds the controls, but nothing has
    // gone to the codeplug yet.
    if (!IsInfoKillStunWakenOK())
        return;
    copy_.Store();
    codeplug_.FiveToneExtra = decodeTime_;
    AlertSettings& alert = codeplug_.settings.alert;
    // Runs after copy_.Store, so an emergency ID of type 2 is checked against the five-tone record
    // just stored.
    if (alert.EmergencyIdType == 2)
        alert.EmergencyIdCode = static_cast<std::uint8_t>(
            ValidFiveToneCode(codeplug_.settings.fiveTone, alert.EmergencyIdCode));
    accept();
}

QString Frm5Tone::ShownTitle() const {
    return windowTitle();
}

// Rows cover the settings page only; info codes, PTT IDs and codes come as tables.
std::vector<ShownRow> Frm5Tone::ShownRows() const {
    std::vector<ShownRow> rows;
    rows.push_back({CaptionOfControl(*ownId_), ownId_->text()});
    for (const List& list : lists_)
        rows.push_back({CaptionOfControl(*list.box), list.box->currentText()});
    rows.push_back({CaptionOfControl(*decodeTimeList_), decodeTimeList_->currentText()});
    const BuiltInMessage check =
        sideTone_->isChecked() ? BuiltInMessage::CheckOn : BuiltInMessage::CheckOff;
    rows.push_back({sideTone_->text(), FromUtf8(BuiltInMessages(check, app_.LanguageIndex))});
    return rows;
}

// The info table is built from the record, so the code now in the frame shows its last saved
// values, not unsaved edits.
std::vector<ShownTable> Frm5Tone::ShownTables() const {
    ShownTable info;
    info.title = pages_->tabText(1);
    info.headings << FromUtf8(Text("OPTION", "60095")) << FromUtf8(Text("OPTION", "60096"))
                  << FromUtf8(Text("OPTION", "60070")) << FromUtf8(Text("OPTION", "60097"))
                  << FromUtf8(Text("OPTION", "60306"));
    const TextList functions = DecodeFunctionItems(app_.texts);
    const TextList responses = DecodeResponseItems(app_.texts);
    // An index outside the list gives an empty cell.
    const auto itemOf = [](const TextList& items, int index) {
        return index >= 0 && index < static_cast<int>(items.size())
                   ? FromUtf8(items[static_cast<std::size_t>(index)])
                   : QString();
    };
    for (std::size_t i = 0; i < edit_.InfoCodes.size(); ++i) {
        const FiveToneInfoCode& code = edit_.InfoCodes[i];
        // Names are printed only for functions 1 to 5.
        const bool named = code.DecodeFunction >= 1 && code.DecodeFunction <= 5;
        info.rows.push_back({QString::number(i + 1), itemOf(functions, code.DecodeFunction),
                             itemOf(responses, code.DecodeResponse), FromUtf8(InfoCodeDigits(code)),
                             named ? FromUtf8(code.Name.Stripped()) : QString()});
    }

    ShownTable ptt;
    // A single table holds both frames, one row each, with the frame title in the first cell.
    ptt.title = FromUtf8(Text("OPTION", "60302")) + " / " + FromUtf8(Text("OPTION", "60303"));
    ptt.headings << QString() << FromUtf8(Text("OTHER", "3004"))
                 << FromUtf8(Text("OPTION", "60080")) << FromUtf8(Text("OPTION", "60079"));
    for (const PttIdFrame& frame : pttIds_)
        ptt.rows.push_back({frame.frame->title(), frame.standard->currentText(),
                            frame.duration->currentText(), frame.code->text()});

    ShownTable codes;
    codes.title = pages_->tabText(2);
    const CellGridModel& model = grid_->Model();
    for (int column = 0; column < model.columnCount(); ++column)
        codes.headings << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << grid_->CellText({row, column});
        codes.rows.push_back(cells);
    }
    return {info, ptt, codes};
}

// Returns true only when OnOk passed every check and reached accept.
bool Open5Tone(QWidget* parent, const AppState& app, Codeplug& codeplug) {
    Frm5Tone dialog(app, codeplug, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace krv

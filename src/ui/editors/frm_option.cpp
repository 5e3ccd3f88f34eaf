/*
 * Builds and runs the function settings dialog. The constructor lays out a row of one-character
 * power-on message boxes, combo lists produced by FunctionSettingsLists, a frame of check boxes
 * and a password box. It then loads them from the codeplug while loaded_ is false, so the list
 * handlers stay idle. Edits go into edit_, a copy of the option record: each list writes its field
 * when the user picks an entry, some check boxes write theirs on click, and OnOk reads the rest
 * before copying edit_ into the codeplug in one assignment. ShownRows reads the controls back as
 * caption and value pairs, judging visibility with isHidden.
 */
#include "ui/editors/frm_option.h"

#include "codeplug/tones.h"
#include "editing/option_channels.h"
#include "editing/power_on_texts.h"
#include "files/display_text.h"
#include "ui/common/apply_language.h"
#include "ui/common/captioned_column.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/common/shown_value.h"
#include "ui/editors/editor_keys.h"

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

#include <utility>

namespace krv {

namespace {

// The label gap both columns are built with through CaptionedColumn.
constexpr int kLabelGapTwips = 30;
// Maximum characters the password box accepts; InstallCodeBoxKeys limits them to the kDigits set.
constexpr int kPasswordLength = 6;

// Selects the entry equal to text; the first entry when none is.
void ShowText(QComboBox& box, const std::string& text) {
    const int index = box.findText(QString::fromStdString(text));
    // A missing text selects index 0 when the box has entries; an empty box gets -1, which Qt
    // treats as no selection.
    box.setCurrentIndex(index >= 0 || box.count() == 0 ? index : 0);
}

// Selects the entry at position; the first entry when there is none.
void ShowPosition(QComboBox& box, int position) {
    // Negative or too-large positions fall back to 0: position 7 in a box of 5 entries shows entry
    // 0.
    box.setCurrentIndex(position >= 0 && position < box.count() ? position : 0);
}

void ShowEntry(QComboBox& box, const ShownEntry& entry) {
    // A non-empty text wins; the position is used only when the entry carries no text.
    if (entry.text.empty())
        ShowPosition(box, entry.position);
    else
        ShowText(box, entry.text);
}

QString FromRecord(std::string_view bytes) {
    return QString::fromStdString(RecordTextForDisplay(bytes));
}

} // namespace

FrmOption::FrmOption(const AppState& app, Codeplug& codeplug, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , codeplug_(codeplug) {
    setObjectName("FrmOption");
    // Kept false while ShowRecord fills the controls, so OnListChanged ignores anything raised
    // during loading; it turns true only after that.
    loaded_ = false;
    BuildControls();
    ShowRecord();
    loaded_ = true;
}

QComboBox* FrmOption::AddList(const OptionList& list) {
    auto* box = new QComboBox(this);
    box->setObjectName(list.name);
    for (const std::string& item : list.items)
        box->addItem(QString::fromStdString(item));
    InstallEditorKeys(*box);
    lists_.push_back({box, list});
    // The handler captures an index into lists_ rather than a reference, because later push_back
    // calls can reallocate the vector. activated fires only on user choices, so setting an index
    // in code never writes edit_.
    connect(box, &QComboBox::activated, this,
            [this, index = lists_.size() - 1] { OnListChanged(lists_[index]); });
    return box;
}

void FrmOption::BuildControls() {
    QGridLayout* left = CaptionedColumn(*this, kLabelGapTwips);
    QGridLayout* right = CaptionedColumn(*this, kLabelGapTwips);

    auto* messageRow = new QHBoxLayout;
    messageRow->setSpacing(2);
    for (std::size_t k = 1; k <= kPowerOnMessageLength; ++k) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("txtMessage%1").arg(k));
        box->setMaxLength(1);
        box->setAlignment(Qt::AlignCenter);
        // Two widths of 'W' plus 8 pixels, room for the widest character in one box.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance('W') * 2 + 8);
        InstallMessageBoxKeys(*box);
        messageBoxes_.push_back(box);
        messageRow->addWidget(box);
    }
    messageRow->addStretch();
    // The caption is tied to the first box only; ShownRows looks the message caption up through
    // that box.
    left->addWidget(CaptionOf(*this, *messageBoxes_.front(), LanguageKey(1739)), 0, 0,
                    Qt::AlignRight | Qt::AlignVCenter);
    left->addLayout(messageRow, 0, 1, 1, 2);

    int leftRow = 1;
    int rightRow = 1;
    // Adds caption and control at row and advances row, so each column keeps its own running row
    // count.
    const auto place = [this](QGridLayout& grid, int& row, QWidget* control, int key) {
        AddCaptionedRow(grid, row++, *CaptionOf(*this, *control, key), *control);
    };
    for (const OptionList& list :
         FunctionSettingsLists(app_.texts, codeplug_.channels, codeplug_.settings.option)) {
        QComboBox* box = AddList(list);
        switch (list.place) {
        case OptionListPlace::kLeftColumn:
            place(*left, leftRow, box, LanguageKey(list.captionKey));
            break;
        case OptionListPlace::kRightColumn:
            place(*right, rightRow, box, LanguageKey(list.captionKey));
            break;
        // Goes into column 2 of the left row the next left entry will take, without advancing
        // leftRow. Keeping its size when hidden stops the grid from shifting when it is later
        // hidden.
        case OptionListPlace::kBesideOption1702: {
            QSizePolicy keepPlace = box->sizePolicy();
            keepPlace.setRetainSizeWhenHidden(true);
            box->setSizePolicy(keepPlace);
            left->addWidget(box, leftRow, 2, Qt::AlignLeft);
            break;
        }
        // Still kept in lists_, so ShowRecord shows its value and its field in edit_ is carried
        // through OnOk; ShownRows gives it no row.
        case OptionListPlace::kHidden:
            box->hide();
            CaptionOf(*this, *box, LanguageKey(list.captionKey))->hide();
            break;
        }
    }
    left->setRowStretch(leftRow, 1);
    // Looked up by object name among the lists just built. ShowRecord, OnListChanged, ShownRows,
    // RebuildChannelList and InUChannel1 dereference these pointers, so the names must come from
    // FunctionSettingsLists.
    option1702_ = findChild<QComboBox*>("cmbOption1702");
    option1703_ = findChild<QComboBox*>("cmbOption1703");
    option1796_ = findChild<QComboBox*>("cmbOption1796");
    channel_ = findChild<QComboBox*>("cmbOptionChannel");
    extendedChannels_ = findChild<QComboBox*>("cmbExtendedChannels");

    // The check box frame spans both grid columns below the right-column lists, ahead of the
    // password row.
    right->addWidget(BuildCheckBoxes(), rightRow++, 0, 1, 2);
    password_ = new QLineEdit(this);
    password_->setObjectName("txtPassWord");
    password_->setMaxLength(kPasswordLength);
    InstallCodeBoxKeys(*password_, kDigits);
    place(*right, rightRow, password_, LanguageKey(1738));
    // The password caption, looked up by name so EnablePassWord can show and hide it together with
    // the box.
    passwordLabel_ = findChild<QLabel*>("lblPassWord");
    right->setRowStretch(rightRow, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(24);
    columns->addLayout(right);

    LayOutAboveOkCancel(*this, columns, [this] { OnOk(); });

    // A list of tones the window keeps that can never be changed.
    auto* tones = new QComboBox(this);
    tones->setObjectName("cmbTone");
    for (const std::string& tone : ToneList(ToneOffText(app_.texts)))
        tones->addItem(QString::fromStdString(tone));
    tones->hide();
    QLabel* toneLabel = CaptionOf(*this, *tones, 0);
    toneLabel->hide();

    TextKey(this, 1701);
    ApplyLanguage(*this, app_.texts);
    // Written after ApplyLanguage, so this combined text is the last one set on the label.
    toneLabel->setText(QString::fromStdString(app_.texts.GetLanguageText(1107) + " " +
                                              app_.texts.GetLanguageText(1112)));
}

QWidget* FrmOption::BuildCheckBoxes() {
    using R = OptionSettings;
    // Makes a click handler that writes 1 or 0 into the given edit_ field through the member
    // pointer, so these boxes change the buffer as they are clicked.
    const auto store = [this](auto field) {
        return [this, field](bool checked) { edit_.*field = checked ? 1 : 0; };
    };
    struct Flag {
        const char* name;
        int key;
        // True: placed in the visible frame; false: parented to the dialog and hidden.
        bool shown;
        std::function<void(bool)> onClick; // empty: read on OK
    };
    // 1734 and 1735 have no handler because OnOk reads them into codeplug_ directly, outside
    // edit_. The password box's handler only toggles visibility; OnOk reads its state.
    const Flag flags[] = {
        {"chkOption1732", LanguageKey(1732), true, store(&R::Option1732)},
        {"chkOption1818", LanguageKey(1818), true, store(&R::Option1818)},
        {"chkOption1819", LanguageKey(1819), true, store(&R::Option1819)},
        {"chkOption1730", LanguageKey(1730), false, store(&R::Option1730)},
        {"chkOption1731", LanguageKey(1731), false, store(&R::Option1731)},
        {"chkTailElimination", LanguageKey(1733), false, store(&R::TailElimination)},
        {"chkOption1734", LanguageKey(1734), false, {}},
        {"chkOption1735", LanguageKey(1735), false, {}},
        {"chkPassWordEnabled", LanguageKey(1737), false,
         [this](bool checked) { EnablePassWord(checked ? 1 : 0); }},
    };
    auto* frame = new QGroupBox(this);
    frame->setObjectName("fraOptions");
    auto* frameLayout = new QVBoxLayout(frame);
    for (const Flag& flag : flags) {
        auto* box =
            TextKey(new QCheckBox(flag.shown ? static_cast<QWidget*>(frame) : this), flag.key);
        box->setObjectName(flag.name);
        InstallEditorKeys(*box);
        if (flag.shown)
            frameLayout->addWidget(box);
        else
            box->hide();
        if (flag.onClick)
            connect(box, &QCheckBox::clicked, this, flag.onClick);
    }
    return frame;
}

void FrmOption::SetChecked(const char* name, int value) {
    // Any non-zero value checks the box, so 2 counts as on.
    findChild<QCheckBox*>(name)->setChecked(value != 0);
}

bool FrmOption::IsChecked(const char* name) const {
    return findChild<QCheckBox*>(name)->isChecked();
}

void FrmOption::ShowRecord() {
    // edit_ starts as the buffer made from the stored record; every later edit goes to it.
    edit_ = OptionEditBufferOf(codeplug_.settings.option);
    for (const List& list : lists_)
        ShowEntry(*list.box, ShownOptionEntry(list.list, edit_));
    // The coupling follows the 1702 entry just shown, since no activation handler runs during
    // loading.
    ShowOption1702Coupling(option1702_->currentIndex() == 1);

    SetChecked("chkOption1730", edit_.Option1730);
    SetChecked("chkOption1731", edit_.Option1731);
    SetChecked("chkOption1732", edit_.Option1732);
    // These two live on the codeplug itself, not in the option record, matching where OnOk writes
    // them.
    SetChecked("chkOption1734", codeplug_.Option1734);
    SetChecked("chkOption1735", codeplug_.Option1735);
    SetChecked("chkOption1818", edit_.Option1818);
    SetChecked("chkOption1819", edit_.Option1819);

    // MessageBoxesOf splits the raw message into one piece per box; box k shows piece k.
    const PowerOnMessageBoxes message = MessageBoxesOf(edit_.PowerOnMessage.Raw());
    for (std::size_t k = 0; k < kPowerOnMessageLength; ++k)
        messageBoxes_[k]->setText(FromRecord(message[k]));

    SetChecked("chkPassWordEnabled", edit_.PowerOnPasswordEnabled);
    password_->setText(FromRecord(edit_.PowerOnPassword.Raw()));
    // Called directly because setChecked does not emit clicked, so the check box's visibility
    // handler does not fire here.
    EnablePassWord(edit_.PowerOnPasswordEnabled);
}

// The second work mode locks the display list and offers the watch list; the first frees the one
// and hides the other.
void FrmOption::ShowOption1702Coupling(bool secondEntry) {
    option1703_->setEnabled(!secondEntry);
    option1796_->setVisible(secondEntry);
}

void FrmOption::RebuildChannelList() {
    // The stored channel, reselected by its text once the list is rebuilt for the current
    // extended-channel setting.
    const int stored = edit_.OptionChannel;
    {
        // Blocks the box's signals while clearing and refilling, so nothing connected sees the
        // passing empty and partial states.
        const QSignalBlocker quiet(channel_);
        channel_->clear();
        for (const std::string& item :
             OptionChannelList(codeplug_.channels, edit_.ExtendedChannels))
            channel_->addItem(QString::fromStdString(item));
        ShowText(*channel_, OptionChannelText(stored));
    }
    // A channel the new list does not hold gives way to the entry shown.
    edit_.OptionChannel =
        static_cast<std::int16_t>(OptionChannelValue(channel_->currentText().toStdString()));
}

void FrmOption::OnListChanged(const List& changed) {
    if (!loaded_)
        return;
    const int position = changed.box->currentIndex();
    // Writes the list's field in edit_ through its member pointer; StoredOptionValue receives both
    // position and text, so a list may store either.
    edit_.*changed.list.field =
        StoredOptionValue(changed.list, position, changed.box->currentText().toStdString());
    switch (changed.list.rule) {
    case OptionListRule::kOption1702:
        // ApplyOption1702 updates edit_ for the new entry, and the 1703 list then shows
        // edit_.Option1703 as its position. Any entry but the second resets the 1796 list's
        // display to its first entry.
        ApplyOption1702(edit_, position);
        option1703_->setCurrentIndex(edit_.Option1703);
        if (position != 1)
            option1796_->setCurrentIndex(0);
        ShowOption1702Coupling(position == 1);
        break;
    case OptionListRule::kExtendedChannels:
        // The extended-channel choice decides which channels the channel list offers.
        RebuildChannelList();
        break;
    default:
        break;
    }
}

void FrmOption::EnablePassWord(int value) {
    // Only exactly 1 shows them; 0, 2 or any other value hides both.
    passwordLabel_->setVisible(value == 1);
    password_->setVisible(value == 1);
}

bool FrmOption::InUChannel1(int number) const {
    // Example: with the first extended-channel entry selected, a valid channel 22 gives true and
    // 23 gives false; any other selection gives false for every number.
    return IsValidChannel(codeplug_.channels, number) && number < 23 &&
           extendedChannels_->currentIndex() == 0;
}

void FrmOption::OnOk() {
    // The check state is read here rather than on click, because that box's handler only toggles
    // visibility.
    edit_.PowerOnPasswordEnabled = IsChecked("chkPassWordEnabled") ? 1 : 0;
    // Box text is turned back into record text before storing; the password also passes through
    // StoredPowerOnPassword.
    edit_.PowerOnPassword.Assign(
        StoredPowerOnPassword(DisplayTextForRecord(password_->text().toStdString())));
    PowerOnMessageBoxes message;
    // Box k fills piece k; MessageOfBoxes joins the pieces into the record's message.
    for (std::size_t k = 0; k < kPowerOnMessageLength; ++k)
        message[k] = DisplayTextForRecord(messageBoxes_[k]->text().toStdString());
    edit_.PowerOnMessage.Assign(MessageOfBoxes(message));

    // Only this assignment and the two below write the codeplug, so Cancel leaves it untouched.
    codeplug_.settings.option = edit_;
    codeplug_.Option1734 = IsChecked("chkOption1734") ? 1 : 0;
    codeplug_.Option1735 = IsChecked("chkOption1735") ? 1 : 0;
    accept();
}

QString FrmOption::ShownTitle() const {
    return windowTitle();
}

QString FrmOption::CaptionText(const QWidget& control) const {
    // Linear search for the label whose buddy is control; empty text when there is none.
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == &control)
            return label->text();
    return {};
}

// The left column from the power-on message down, then the right column with its check boxes and
// the password; what the window hides is left out.
std::vector<ShownRow> FrmOption::ShownRows() const {
    std::vector<ShownRow> rows;
    QString message;
    for (const QLineEdit* box : messageBoxes_)
        message += box->text().isEmpty() ? QString(" ") : box->text();
    rows.push_back({CaptionText(*messageBoxes_.front()), message});
    const auto listRows = [&](OptionListPlace place) {
        for (const List& list : lists_) {
            if (list.list.place != place)
                continue;
            QString value = ShownValueOf(*list.box, app_.LanguageIndex);
            // The 1796 list's value is appended to the 1702 row, after two spaces, while that list
            // is not hidden.
            if (list.box == option1702_ && !option1796_->isHidden())
                value += "  " + ShownValueOf(*option1796_, app_.LanguageIndex);
            rows.push_back({CaptionText(*list.box), value});
        }
    };
    // Only left- and right-column lists get rows; hidden lists and the list beside 1702 do not.
    listRows(OptionListPlace::kLeftColumn);
    listRows(OptionListPlace::kRightColumn);
    // Only the frame's children, which are the shown check boxes.
    for (const QCheckBox* box : findChild<QWidget*>("fraOptions")->findChildren<QCheckBox*>())
        rows.push_back({box->text(), ShownValueOf(*box, app_.LanguageIndex)});
    // isHidden rather than isVisible, so the result holds while the dialog itself is not on
    // screen.
    if (!password_->isHidden())
        rows.push_back({CaptionText(*password_), password_->text()});
    return rows;
}

bool OpenFunctionSettings(QWidget* parent, const AppState& app, Codeplug& codeplug) {
    // The dialog lives on the stack for the modal run; its edits reach the codeplug only through
    // OnOk.
    FrmOption dialog(app, codeplug, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace krv

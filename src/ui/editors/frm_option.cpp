#include "ui/editors/frm_option.h"

#include "codeplug/tones.h"
#include "files/display_text.h"
#include "ui/common/apply_language.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/common/twips.h"
#include "ui/editors/editor_keys.h"
#include "ui/editors/frm_option_channels.h"
#include "ui/editors/frm_option_keys.h"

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

constexpr int kLabelGapTwips = 30;
constexpr std::size_t kMessageLength = 7;
constexpr int kPasswordLength = 6;

TextList Numbers(int first, int last) {
    TextList list;
    for (int n = first; n <= last; ++n)
        list.push_back(std::to_string(n));
    return list;
}

TextList Joined(TextList head, const TextList& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The caption of a control, named after it ("cmbOption1702" gets "lblOption1702").
QLabel* Label(QWidget* parent, QWidget* control, int key) {
    auto* label = TextKey(new QLabel(parent), key);
    label->setObjectName("lbl" + control->objectName().mid(3));
    label->setBuddy(control);
    return label;
}

// Selects the entry equal to text; the first entry when none is.
void ShowText(QComboBox& box, const std::string& text) {
    const int index = box.findText(QString::fromStdString(text));
    box.setCurrentIndex(index >= 0 || box.count() == 0 ? index : 0);
}

// Selects the entry at position; the first entry when there is none.
void ShowPosition(QComboBox& box, int position) {
    box.setCurrentIndex(position >= 0 && position < box.count() ? position : 0);
}

QString FromRecord(std::string_view bytes) {
    return QString::fromStdString(RecordTextForDisplay(bytes));
}

} // namespace

FrmOption::FrmOption(const AppState& app, Codeplug& codeplug,
                     std::function<void()> refreshMainWindow, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , codeplug_(codeplug)
    , refreshMainWindow_(std::move(refreshMainWindow)) {
    setObjectName("FrmOption");
    loaded_ = false;
    BuildControls();
    ShowRecord();
    loaded_ = true;
}

QComboBox* FrmOption::AddList(const char* name, std::int16_t OptionSettings::*field, ListRule rule,
                              const TextList& items) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    for (const std::string& item : items)
        box->addItem(QString::fromStdString(item));
    InstallEditorKeys(*box);
    lists_.push_back({box, field, rule});
    connect(box, &QComboBox::activated, this,
            [this, list = lists_.back()] { OnListChanged(list); });
    return box;
}

void FrmOption::BuildControls() {
    const auto text = [this](int key) { return app_.texts.GetLanguageText(key); };
    using R = OptionSettings;
    using enum ListRule;

    // Two columns of captioned controls, each caption right-aligned to its control with the gap.
    const auto column = [this] {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
        return grid;
    };
    QGridLayout* left = column();
    QGridLayout* right = column();

    auto* messageRow = new QHBoxLayout;
    messageRow->setSpacing(2);
    for (std::size_t k = 1; k <= kMessageLength; ++k) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("txtMessage%1").arg(k));
        box->setMaxLength(1);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance('W') * 2 + 8);
        InstallMessageBoxKeys(*box);
        messageBoxes_.push_back(box);
        messageRow->addWidget(box);
    }
    messageRow->addStretch();
    left->addWidget(Label(this, messageBoxes_.front(), LanguageKey(1739)), 0, 0, Qt::AlignRight);
    left->addLayout(messageRow, 0, 1, 1, 2);

    QGridLayout* grid = left;
    int row = 1;
    const auto place = [&](QWidget* control, int key) {
        grid->addWidget(Label(this, control, key), row, 0, Qt::AlignRight);
        grid->addWidget(control, row++, 1);
    };
    option1702_ = AddList("cmbOption1702", &R::Option1702, kOption1702,
                          {text(LanguageKey(1751)), text(LanguageKey(1752))});
    option1796_ = AddList("cmbOption1796", &R::Option1796, kPosition,
                          {text(LanguageKey(1796)), text(LanguageKey(1797))});
    QSizePolicy keepPlace = option1796_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    option1796_->setSizePolicy(keepPlace);
    left->addWidget(option1796_, row, 2, Qt::AlignLeft);
    place(option1702_, LanguageKey(1702));
    channel_ =
        AddList("cmbOptionChannel", &R::OptionChannel, kChannel,
                OptionChannelList(codeplug_.channels, codeplug_.settings.option.ExtendedChannels));
    place(channel_, LanguageKey(1704));
    place(AddList("cmbOption1705", &R::Option1705, kPosition, Numbers(0, 9)), LanguageKey(1705));
    place(AddList("cmbOption1710", &R::Option1710, kPosition,
                  Joined({text(LanguageKey(1755))}, Numbers(1, 5))),
          LanguageKey(1710));
    place(AddList("cmbToneBurst", &R::ToneBurst, kPosition,
                  {"OFF", "1750Hz", "2100Hz", "1000Hz", "1450Hz"}),
          LanguageKey(1711));
    TextList delays = {text(LanguageKey(1755))};
    for (int k = 1; k <= 10; ++k)
        delays.push_back(QString::number(k / 2.0, 'f', 1).toStdString() + text(LanguageKey(1782)));
    place(AddList("cmbOption1712", &R::Option1712, kPosition, delays), LanguageKey(1712));
    place(AddList("cmbOption1713", &R::Option1713, kPosition,
                  {text(LanguageKey(1755)), "30Min", "60Min", "90Min", "120Min"}),
          LanguageKey(1713));
    place(AddList("cmbOption1714", &R::Option1714, kPosition,
                  {text(LanguageKey(1756)), text(LanguageKey(1755))}),
          LanguageKey(1714));
    place(AddList("cmbTailElimination", &R::TailElimination, kPosition,
                  {text(LanguageKey(1755)), "259.2HZ", "55HZ"}),
          LanguageKey(1733));
    place(AddList("cmbWeatherChannel", &R::WeatherChannel, kWeatherChannel, Numbers(1, 10)),
          LanguageKey(1722));
    place(AddList("cmbOption1728", &R::Option1728, kPosition, Joined({"Off"}, Numbers(1, 5))),
          LanguageKey(1728));
    extendedChannels_ = AddList("cmbExtendedChannels", &R::ExtendedChannels, kExtendedChannels,
                                {text(LanguageKey(1755)), text(LanguageKey(1756))});
    place(extendedChannels_, LanguageKey(1724));
    TextList colours;
    for (const int key :
         {LanguageKey(1810), LanguageKey(1811), LanguageKey(1812), LanguageKey(1813),
          LanguageKey(1814), LanguageKey(1815), LanguageKey(1816)})
        colours.push_back(text(key));
    place(AddList("cmbDisplayColor", &R::DisplayColor, kPosition, colours), LanguageKey(1727));
    left->setRowStretch(row, 1);

    grid = right;
    row = 1;
    place(AddList(
              "cmbOption1718", &R::Option1718, kPosition,
              {text(LanguageKey(1755)), text(LanguageKey(3010)), text(LanguageKey(3011)), "55HZ"}),
          LanguageKey(1718));
    place(AddList("cmbOption1719", &R::Option1719, kPosition,
                  {text(LanguageKey(1798)), text(LanguageKey(1799))}),
          LanguageKey(1719));
    right->addWidget(BuildCheckBoxes(), row++, 0, 1, 2);
    password_ = new QLineEdit(this);
    password_->setObjectName("txtPassWord");
    password_->setMaxLength(kPasswordLength);
    InstallCodeBoxKeys(*password_, kDigits);
    place(password_, LanguageKey(1738));
    passwordLabel_ = findChild<QLabel*>("lblPassWord");
    right->setRowStretch(row, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(24);
    columns->addLayout(right);

    QHBoxLayout* buttons = OkCancelRow(*this, [this] { OnOk(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Lists the window keeps for settings it does not show; a list of tones that is never used.
    struct HiddenList {
        const char* name;
        std::int16_t OptionSettings::*field;
        int key;
        TextList items;
    };
    const HiddenList hidden[] = {
        {"cmbOption1703",
         &R::Option1703,
         LanguageKey(1703),
         {text(LanguageKey(1753)), text(LanguageKey(1754))}},
        {"cmbOption1707",
         &R::Option1707,
         LanguageKey(1707),
         {text(LanguageKey(1747)), text(LanguageKey(1748)), text(LanguageKey(1749))}},
        {"cmbOption1709", &R::Option1709, LanguageKey(1709), {"0s", "1s", "2s", "3s", "Always"}},
        {"cmbOption1716",
         &R::Option1716,
         LanguageKey(1716),
         {text(LanguageKey(1794)), text(LanguageKey(1795))}},
        {"cmbOptionBusyLock",
         &R::OptionBusyLock,
         LanguageKey(1717),
         {text(LanguageKey(1755)), "Repeater", "Busy"}},
        {"cmbOption1706", &R::Option1706, LanguageKey(1706), Numbers(0, 25)},
        {"cmbOption1708",
         &R::Option1708,
         LanguageKey(1708),
         {text(LanguageKey(1790)), text(LanguageKey(1791)), text(LanguageKey(1792))}},
        {"cmbOption1715",
         &R::Option1715,
         LanguageKey(1715),
         {text(LanguageKey(1755)), text(LanguageKey(1756))}},
    };
    for (const HiddenList& entry : hidden) {
        QComboBox* box = AddList(entry.name, entry.field, kPosition, entry.items);
        box->hide();
        Label(this, box, entry.key)->hide();
    }
    option1703_ = findChild<QComboBox*>("cmbOption1703");
    QComboBox* tones = AddList("cmbTone", nullptr, kPosition, ToneList(ToneOffText(app_.texts)));
    tones->hide();
    QLabel* toneLabel = Label(this, tones, 0);
    toneLabel->hide();

    TextKey(this, 1701);
    ApplyLanguage(*this, app_.texts);
    toneLabel->setText(
        QString::fromStdString(text(LanguageKey(1107)) + " " + text(LanguageKey(1112))));
}

QWidget* FrmOption::BuildCheckBoxes() {
    using R = OptionSettings;
    const auto store = [this](auto field) {
        return [this, field](bool checked) { edit_.*field = checked ? 1 : 0; };
    };
    struct Flag {
        const char* name;
        int key;
        bool shown;
        std::function<void(bool)> onClick; // empty: read on OK
    };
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
    findChild<QCheckBox*>(name)->setChecked(value != 0);
}

bool FrmOption::IsChecked(const char* name) const {
    return findChild<QCheckBox*>(name)->isChecked();
}

void FrmOption::ShowRecord() {
    edit_ = codeplug_.settings.option;
    if (edit_.Option1702 == 0)
        edit_.Option1702 = 1;
    for (const List& list : lists_) {
        switch (list.rule) {
        case ListRule::kOption1702:
            ShowPosition(*list.box, edit_.Option1702 - 1);
            break;
        case ListRule::kChannel:
            ShowText(*list.box, OptionChannelText(edit_.OptionChannel));
            break;
        case ListRule::kWeatherChannel:
            ShowText(*list.box, std::to_string(edit_.WeatherChannel - 1));
            break;
        case ListRule::kPosition:
        case ListRule::kExtendedChannels:
            if (list.field)
                ShowPosition(*list.box, edit_.*list.field);
            break;
        }
    }
    ShowOption1702Coupling(option1702_->currentIndex() == 1);

    SetChecked("chkOption1730", edit_.Option1730);
    SetChecked("chkOption1731", edit_.Option1731);
    SetChecked("chkOption1732", edit_.Option1732);
    SetChecked("chkOption1734", codeplug_.Option1734);
    SetChecked("chkOption1735", codeplug_.Option1735);
    SetChecked("chkOption1818", edit_.Option1818);
    SetChecked("chkOption1819", edit_.Option1819);

    std::string message = StripFixedText(edit_.PowerOnMessage.Raw());
    message.resize(kMessageLength, ' ');
    for (std::size_t k = 0; k < kMessageLength; ++k)
        messageBoxes_[k]->setText(message[k] == ' ' ? QString() : FromRecord(message.substr(k, 1)));

    SetChecked("chkPassWordEnabled", edit_.PowerOnPasswordEnabled);
    password_->setText(FromRecord(edit_.PowerOnPassword.Raw()));
    EnablePassWord(edit_.PowerOnPasswordEnabled);
}

// The second work mode locks the display list and offers the watch list; the first frees the one
// and hides the other.
void FrmOption::ShowOption1702Coupling(bool secondEntry) {
    option1703_->setEnabled(!secondEntry);
    option1796_->setVisible(secondEntry);
}

void FrmOption::RebuildChannelList() {
    const int stored = edit_.OptionChannel;
    {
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

void FrmOption::OnListChanged(const List& list) {
    if (!loaded_)
        return;
    const auto position = static_cast<std::int16_t>(list.box->currentIndex());
    const std::string text = list.box->currentText().toStdString();
    switch (list.rule) {
    case ListRule::kPosition:
        if (list.field)
            edit_.*list.field = position;
        break;
    case ListRule::kOption1702: {
        const bool secondEntry = position == 1;
        option1703_->setCurrentIndex(secondEntry ? 1 : 0);
        edit_.Option1703 = secondEntry ? 1 : 0;
        if (!secondEntry) {
            option1796_->setCurrentIndex(0);
            edit_.Option1796 = 0;
        }
        ShowOption1702Coupling(secondEntry);
        edit_.Option1702 = static_cast<std::int16_t>(position + 1);
        break;
    }
    case ListRule::kChannel:
        edit_.OptionChannel = static_cast<std::int16_t>(OptionChannelValue(text));
        break;
    case ListRule::kWeatherChannel:
        edit_.WeatherChannel = static_cast<std::int16_t>(NumberOr(text, -1) + 1);
        break;
    case ListRule::kExtendedChannels:
        edit_.ExtendedChannels = position;
        RebuildChannelList();
        break;
    }
}

void FrmOption::EnablePassWord(int value) {
    passwordLabel_->setVisible(value == 1);
    password_->setVisible(value == 1);
}

bool FrmOption::InUChannel1(int number) const {
    return IsValidChannel(codeplug_.channels, number) && number < 23 &&
           extendedChannels_->currentIndex() == 0;
}

void FrmOption::OnOk() {
    edit_.PowerOnPasswordEnabled = IsChecked("chkPassWordEnabled") ? 1 : 0;
    std::string password = DisplayTextForRecord(password_->text().toStdString());
    if (password.size() < static_cast<std::size_t>(kPasswordLength))
        password.push_back('\0'); // the radio reads a shorter password up to the NUL
    edit_.PowerOnPassword.Assign(password);
    std::string message;
    for (const QLineEdit* box : messageBoxes_) {
        const std::string character = DisplayTextForRecord(box->text().toStdString());
        message.push_back(character.empty() ? ' ' : character.front());
    }
    edit_.PowerOnMessage.Assign(message);

    codeplug_.settings.option = edit_;
    codeplug_.Option1734 = IsChecked("chkOption1734") ? 1 : 0;
    codeplug_.Option1735 = IsChecked("chkOption1735") ? 1 : 0;
    if (refreshMainWindow_)
        refreshMainWindow_();
    accept();
}

bool OpenFunctionSettings(QWidget* parent, const AppState& app, Codeplug& codeplug,
                          std::function<void()> refreshMainWindow) {
    FrmOption dialog(app, codeplug, std::move(refreshMainWindow), parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace krv

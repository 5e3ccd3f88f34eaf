/*
 * Implements the serial port dialog: an editable list of ports, with a cable finder beside it. The
 * list is built from the devices_ callable, and a timer rebuilds it only when the set of ports
 * changes, so text the user typed is kept. PortID_ holds the port number of the list entry chosen,
 * or 0 for a typed device path, and it is what a refresh selects again. The cable finder compares
 * the device lists taken before and after the user plugs in the cable. Accept writes either a port
 * number or a device path into AppState and into the setup file.
 */
#include "ui/main/frm_com_set.h"

#include "app/built_in_messages.h"
#include "app/settings_files.h"
#include "platform/posix/port_names.h"
#include "ui/common/apply_language.h"
#include "ui/common/one_field_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <algorithm>

namespace krv {

namespace {

// The highest port number a port name can carry.
constexpr int kHighestPort = 255;
// The gap between the label and the field, in twips, passed to the one-field layout.
constexpr int kLabelGapTwips = 50;
// Language keys of the cable finder.
constexpr int kFindCableKey = 1403;
constexpr int kUnplugKey = 1404;
constexpr int kPlugInKey = 1405;
constexpr int kFoundKey = 1406; // "... is on %1 ..."
constexpr int kNoneAppearedKey = 1407;
constexpr int kSeveralAppearedKey = 1408; // followed by the ports, one a line

// How a device shows in the list and in the finder's messages: "COM33 (/dev/ttyUSB0)", or the
// path of a device without a COM number, then what the adapter says it is.
std::string DeviceText(const SerialDeviceInfo& device) {
    const int number = ComNumberOfDevice(device.device);
    // A device with a COM number shows as its port entry text; a device without one shows as its
    // bare path.
    std::string text =
        number > 0 ? PortEntryText(number, DeviceOfComNumber(number)) : device.device;
    if (!device.description.empty())
        text += ": " + device.description;
    return text;
}

std::vector<std::string> Paths(const std::vector<SerialDeviceInfo>& devices) {
    std::vector<std::string> paths;
    for (const SerialDeviceInfo& device : devices)
        paths.push_back(device.device);
    return paths;
}
// The port field shows this many characters at least, and grows with a longer device path up to
// the most a dialog can sensibly hold.
constexpr int kShortestField = 24;
// Both values count characters: the minimum goes to setMinimumContentsLength, and the maximum caps
// FitFieldToPorts as a number of 'x' widths.
constexpr int kLongestField = 80;

} // namespace

FrmComSet::FrmComSet(AppState& app, std::filesystem::path mySetupFile, SerialDeviceList devices,
                     QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , mySetupFile_(std::move(mySetupFile))
    , devices_(std::move(devices)) {
    setObjectName("FrmComSet");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(true);
    // Typed text never becomes a list entry, so entries_ and the combo's items stay matched index
    // for index.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumContentsLength(kShortestField);
    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        // Picking an entry records its port number; activated is emitted only for user choices, so
        // a programmatic refresh does not change PortID_ here.
        PortID_ = index < 0 ? 0 : PortNumberOfEntry(entries_[static_cast<std::size_t>(index)]);
    });
    CommandFindCable = TextKey(new QPushButton(this), kFindCableKey);
    CommandFindCable->setObjectName("CommandFindCable");
    CommandFindCable->setAutoDefault(false);
    connect(CommandFindCable, &QPushButton::clicked, this, &FrmComSet::FindCable);
    auto* field = new QWidget(this);
    auto* fieldRow = new QHBoxLayout(field);
    fieldRow->setContentsMargins(0, 0, 0, 0);
    fieldRow->addWidget(Combo1, 1);
    fieldRow->addWidget(CommandFindCable);
    // Focus given to the field row goes to the combo.
    field->setFocusProxy(Combo1);
    LayOutOneFieldDialog(*this, 1401, 1402, *field, kLabelGapTwips, app.texts);

    FillList();
    // A stored device path takes precedence over the port number and is shown as typed text.
    if (!app.comDevice.empty()) {
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(QString::fromStdString(app.comDevice));
    } else {
        ChoosePort(app.ComPortNumber);
    }
    // The field is fitted again because the current text, which may be a long typed path, counts
    // toward the width.
    FitFieldToPorts();

    ReShowComPortTimer = new QTimer(this);
    ReShowComPortTimer->setObjectName("ReShowComPortTimer");
    ReShowComPortTimer->setInterval(kRefreshMs);
    connect(ReShowComPortTimer, &QTimer::timeout, this, &FrmComSet::ReShowComPort);
    ReShowComPortTimer->start();
}

void FrmComSet::SetQuestionBox(QuestionBox questionBox) {
    questionBox_ = std::move(questionBox);
}

bool FrmComSet::FillList() {
    const std::vector<SerialDeviceInfo> devices = devices_();
    std::vector<std::string> fresh;
    // ListPorts builds the entries from the device paths; each entry that matches a present device
    // by COM number is then replaced by that device's fuller text.
    ListPorts(fresh, Paths(devices));
    for (std::string& entry : fresh) {
        const int number = PortNumberOfEntry(entry);
        const auto device = std::ranges::find_if(devices, [number](const SerialDeviceInfo& d) {
            return ComNumberOfDevice(d.device) == number;
        });
        if (device != devices.end())
            entry = DeviceText(*device);
    }
    if (fresh == entries_ && Combo1->count() == static_cast<int>(fresh.size()))
        return false; // nothing plugged or removed: leave the user's editing alone
    // Rebuilding the list clears any typed text; ReShowComPort restores either that text or the
    // chosen port after this returns true.
    entries_ = std::move(fresh);
    Combo1->clear();
    for (const std::string& entry : entries_)
        Combo1->addItem(QString::fromStdString(entry));
    FitFieldToPorts();
    return true;
}

void FrmComSet::FitFieldToPorts() {
    const QFontMetrics metrics = Combo1->fontMetrics();
    int longest = metrics.horizontalAdvance(Combo1->currentText());
    for (int i = 0; i < Combo1->count(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(Combo1->itemText(i)));
    // Capped at kLongestField widths of 'x'; for example, a 120-character path is measured as 80
    // 'x'.
    longest = std::min(longest, metrics.horizontalAdvance('x') * kLongestField);
    QStyleOptionComboBox option;
    option.initFrom(Combo1);
    option.editable = true;
    // One space of slack is added, then the style adds the frame and the arrow of an editable
    // combo to get the full width.
    const QSize text(longest + metrics.horizontalAdvance(' '), metrics.height());
    Combo1->setMinimumWidth(
        Combo1->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, Combo1).width());
}

void FrmComSet::ChoosePort(int number) {
    // EntryIndexForPort gives -1 when no entry carries the number, which leaves an empty field and
    // PortID_ 0.
    const int index = EntryIndexForPort(entries_, number);
    Combo1->setCurrentIndex(index);
    if (index < 0)
        Combo1->setEditText({});
    PortID_ = index < 0 ? 0 : PortNumberOfEntry(entries_[static_cast<std::size_t>(index)]);
}

void FrmComSet::ChooseDevice(const SerialDeviceInfo& device) {
    const int number = ComNumberOfDevice(device.device);
    const int index = number > 0 ? EntryIndexForPort(entries_, number) : -1;
    // Only an entry whose own number equals the device's number counts as that device.
    if (index >= 0 && PortNumberOfEntry(entries_[static_cast<std::size_t>(index)]) == number) {
        ChoosePort(number);
        return;
    }
    // Not a numbered port: chosen by its path, as if typed.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString::fromStdString(device.device));
    PortID_ = 0;
}

void FrmComSet::Tell(int key, const std::string& detail, QMessageBox::Icon icon) {
    std::string text = app_.texts.GetLanguageText(key);
    // Only the first "%1" is replaced; a text without one gets the detail appended, as the list of
    // several ports is.
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, detail);
    else
        text += detail;
    questionBox_(this, QString::fromStdString(text), QMessageBox::Ok, icon);
}

void FrmComSet::FindCable() {
    const auto ask = [this](int key) {
        return questionBox_(this, QString::fromStdString(app_.texts.GetLanguageText(key)),
                            QMessageBox::Ok | QMessageBox::Cancel,
                            QMessageBox::Information) == QMessageBox::Ok;
    };
    if (!ask(kUnplugKey))
        return;
    // The snapshot is taken between the two questions, so whatever appears after the second answer
    // is taken to be the cable.
    const std::vector<SerialDeviceInfo> before = devices_();
    if (!ask(kPlugInKey))
        return;
    const CableFinding finding = FindNewPort(before, devices_());
    ReShowComPort(); // the cable's port is listed before it is chosen; the choice stays
    switch (finding.search) {
    case CableSearch::Found:
        // Found uses the first device that appeared; the port is selected before the message tells
        // the user about it.
        ChooseDevice(finding.appeared.front());
        Tell(kFoundKey, DeviceText(finding.appeared.front()), QMessageBox::Information);
        return;
    case CableSearch::NoneAppeared:
        Tell(kNoneAppearedKey, "", QMessageBox::Warning);
        return;
    case CableSearch::SeveralAppeared: {
        std::string ports;
        // Each port goes on its own line after the message, and none of them is chosen.
        for (const SerialDeviceInfo& device : finding.appeared)
            ports += "\n" + DeviceText(device);
        Tell(kSeveralAppearedKey, ports, QMessageBox::Warning);
        return;
    }
    }
}

bool FrmComSet::TypedDevice() const {
    const QString text = Combo1->currentText();
    // Text that exactly matches a list entry counts as chosen, not typed; empty text never counts
    // as typed.
    return !text.isEmpty() && Combo1->findText(text, Qt::MatchExactly) < 0;
}

void FrmComSet::ReShowComPort() {
    // Both are read before FillList, which clears the combo whenever the list has changed.
    const bool typed = TypedDevice();
    const QString text = Combo1->currentText();
    if (!FillList())
        return;
    if (typed) {
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(text);
        return;
    }
    // A list entry is selected again by its number, so it survives a change in position; a port
    // that has vanished leaves the field empty and PortID_ 0.
    ChoosePort(PortID_);
}

void FrmComSet::accept() {
    const std::string text = Combo1->currentText().trimmed().toStdString();
    if (text.empty()) {
        // No port at all: the next transfer reports that the port cannot be opened.
        app_.ComPortNumber = 0;
        app_.comDevice.clear();
        QDialog::accept();
        return;
    }
    // Text that is not a list entry gives 0 here and is then tried as a device path.
    int number = PortNumberOfEntry(text);
    if (number == 0)
        number = ComNumberOfDevice(text); // "/dev/ttyUSB0" is COM33
    // A number above 255 is refused with a warning, and the dialog stays open.
    if (number > kHighestPort) {
        questionBox_(this, QString::fromStdString(app_.texts.GetLanguageText(2002)),
                     QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // A number clears the device path; a path with no COM number is stored as text, and
    // ComPortNumber keeps its previous value.
    if (number > 0) {
        app_.ComPortNumber = static_cast<std::int16_t>(number);
        app_.comDevice.clear();
    } else {
        app_.comDevice = text;
    }
    // The setup file is read and written back whole, so only the two port fields change.
    MySetup setup = ReadMySetup(mySetupFile_);
    setup.comPort = app_.ComPortNumber;
    setup.comDevice = app_.comDevice;
    // A failed write is reported with a warning, but the dialog still closes, with AppState
    // already changed.
    if (!WriteMySetup(mySetupFile_, setup))
        questionBox_(
            this,
            QString::fromStdString(BuiltInMessages(BuiltInMessage::FileError, app_.LanguageIndex)),
            QMessageBox::Ok, QMessageBox::Warning);
    QDialog::accept();
}

void FrmComSet::done(int result) {
    // done is the common end of both accept and reject, so the refresh timer stops however the
    // dialog closes.
    ReShowComPortTimer->stop();
    QDialog::done(result);
}

} // namespace krv

#include "ui/main/frm_com_set.h"

#include "app/built_in_messages.h"
#include "app/settings_files.h"
#include "platform/posix/port_names.h"
#include "ui/common/one_field_dialog.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <algorithm>

namespace krv {

namespace {

// The highest port number a port name can carry.
constexpr int kHighestPort = 255;
constexpr int kLabelGapTwips = 50;
// The port field shows this many characters at least, and grows with a longer device path up to
// the most a dialog can sensibly hold.
constexpr int kShortestField = 24;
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
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumContentsLength(kShortestField);
    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        PortID_ = index < 0 ? 0 : PortNumberOfEntry(entries_[static_cast<std::size_t>(index)]);
    });
    LayOutOneFieldDialog(*this, 1401, 1402, *Combo1, kLabelGapTwips, app.texts);

    FillList();
    if (!app.comDevice.empty()) {
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(QString::fromStdString(app.comDevice));
    } else {
        ChoosePort(app.ComPortNumber);
    }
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
    std::vector<std::string> fresh;
    ListPorts(fresh, devices_());
    if (fresh == entries_ && Combo1->count() == static_cast<int>(fresh.size()))
        return false; // nothing plugged or removed: leave the user's editing alone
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
    longest = std::min(longest, metrics.horizontalAdvance('x') * kLongestField);
    QStyleOptionComboBox option;
    option.initFrom(Combo1);
    option.editable = true;
    const QSize text(longest + metrics.horizontalAdvance(' '), metrics.height());
    Combo1->setMinimumWidth(
        Combo1->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, Combo1).width());
}

void FrmComSet::ChoosePort(int number) {
    const int index = EntryIndexForPort(entries_, number);
    Combo1->setCurrentIndex(index);
    if (index < 0)
        Combo1->setEditText({});
    PortID_ = index < 0 ? 0 : PortNumberOfEntry(entries_[static_cast<std::size_t>(index)]);
}

bool FrmComSet::TypedDevice() const {
    const QString text = Combo1->currentText();
    return !text.isEmpty() && Combo1->findText(text, Qt::MatchExactly) < 0;
}

void FrmComSet::ReShowComPort() {
    const bool typed = TypedDevice();
    const QString text = Combo1->currentText();
    if (!FillList())
        return;
    if (typed) {
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(text);
        return;
    }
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
    int number = PortNumberOfEntry(text);
    if (number == 0)
        number = ComNumberOfDevice(text); // "/dev/ttyUSB0" is COM33
    if (number > kHighestPort) {
        questionBox_(this, QString::fromStdString(app_.texts.GetLanguageText(2002)),
                     QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    if (number > 0) {
        app_.ComPortNumber = static_cast<std::int16_t>(number);
        app_.comDevice.clear();
    } else {
        app_.comDevice = text;
    }
    MySetup setup = ReadMySetup(mySetupFile_);
    setup.comPort = app_.ComPortNumber;
    setup.comDevice = app_.comDevice;
    if (!WriteMySetup(mySetupFile_, setup))
        questionBox_(
            this,
            QString::fromStdString(BuiltInMessages(BuiltInMessage::FileError, app_.LanguageIndex)),
            QMessageBox::Ok, QMessageBox::Warning);
    QDialog::accept();
}

void FrmComSet::done(int result) {
    ReShowComPortTimer->stop();
    QDialog::done(result);
}

} // namespace krv

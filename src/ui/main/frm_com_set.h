#pragma once

#include "app/app_state.h"
#include "editing/cable_finder.h"
#include "ui/common/question_box.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;
class QTimer;

namespace krv {

// The serial devices the system has now (SystemSerialDevices); tests give their own.
using SerialDeviceList = std::function<std::vector<SerialDeviceInfo>()>;

// The port dialog: the system's serial ports as "COMn (device)" with what a USB adapter says it
// is, refreshed every second while the dialog is open so that adapters plugged in or removed
// show up. A device path may be typed instead (a pseudo-terminal, a device without a COM
// number). "Find My Cable" has the user unplug and plug in the cable and selects the port that
// appeared. OK makes the choice current and stores it in "mysetup.ini"; Cancel changes nothing.
class FrmComSet : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 1000;

    FrmComSet(AppState& app, std::filesystem::path mySetupFile, SerialDeviceList devices,
              QWidget* parent = nullptr);

    void SetQuestionBox(QuestionBox questionBox);

    // The refresh timer's work: lists the ports again, keeping the chosen one when it is still
    // there, else the first; a typed device path stays as typed.
    void ReShowComPort();
    // The cable finder: asks to unplug the cable, lists the ports, asks to plug it in, lists
    // them again and selects the one port that appeared, or says that none or several did.
    void FindCable();
    // The port number chosen in the dialog; 0 when none (or a device path is typed).
    int PortID() const { return PortID_; }

    void accept() override;
    void done(int result) override;

private:
    // Fills Combo1 from the system; false when the list did not change.
    bool FillList();
    // Widens the port field to the longest device path it holds or shows.
    void FitFieldToPorts();
    void ChoosePort(int number);
    void ChooseDevice(const SerialDeviceInfo& device);
    bool TypedDevice() const;
    void Tell(int key, const std::string& detail, QMessageBox::Icon icon);

    AppState& app_;
    std::filesystem::path mySetupFile_;
    SerialDeviceList devices_;
    QuestionBox questionBox_ = AskUser;
    std::vector<std::string> entries_;
    int PortID_ = 0;

    QComboBox* Combo1 = nullptr;
    QPushButton* CommandFindCable = nullptr;
    QTimer* ReShowComPortTimer = nullptr;
};

} // namespace krv

#pragma once

#include "app/app_state.h"
#include "app/program_paths.h"

#include <functional>
#include <string>
#include <vector>

namespace krv {

// The process's number format and the system's locale, as the platform provides them.
class LocaleAccess {
public:
    virtual ~LocaleAccess() = default;
    virtual char DecimalSeparator() const = 0;
    virtual void SetDecimalSeparator(char separator) = 0;
    // E.g. "zh_CN" or "en_US"; chooses the language.
    virtual std::string SystemLocaleName() const = 0;
};

// The serial port numbers the system lists, in its order.
class PortList {
public:
    virtual ~PortList() = default;
    virtual std::vector<int> ListedPorts() const = 0;
};

// Start-up steps that belong to other parts of the program; each runs, when set, at its place
// in the sequence.
struct StartupHooks {
    std::function<void()> resetAutoTest;     // first of all
    std::function<void()> setLinkBlocks;     // after the fixed identity
    std::function<void()> newData;           // after the port is settled: records, default message
    std::function<void()> preparePrinting;   // after that
    std::function<void()> showSplash;        // then the splash window, modeless
    std::function<void()> findFactoryMarker; // then "TestData.ini", before "Setting.ini" is read
};

struct StartupResult {
    bool wasFirstRun = false;
    bool mySetupSaved = false; // false when "mysetup.ini" could not be written
};

// Prepares the whole application state before the first window: "." as decimal separator (the
// user's own is kept in AppState to be restored), the language from the system locale, the fixed
// identity, "mysetup.ini" with the port check, and the OptionFlags from "Setting.ini". Nothing here
// stops the program: missing or damaged settings give their defaults and are written back sound.
StartupResult RunStartup(AppState& app, const ProgramPaths& paths, LocaleAccess& locale,
                         const PortList& ports, const StartupHooks& hooks = {});

// Called once the other windows are closed and the main window's geometry is saved: rewrites
// "Setting.ini" (a failure is ignored, as there is nobody left to tell) and gives the user back
// the decimal separator.
void RunShutdown(const AppState& app, const ProgramPaths& paths, LocaleAccess& locale);

// ComPortNumber kept when the system lists it, else the first listed port, else 0.
int CheckedComPort(int ComPortNumber, const std::vector<int>& listedPorts);

} // namespace krv

#include "app/startup.h"

#include "app/atomic_file.h"
#include "app/language_choice.h"
#include "app/settings_files.h"

#include <algorithm>

namespace krv {

namespace {

void RunHook(const std::function<void()>& hook) {
    if (hook)
        hook();
}

// The model, version and band every run starts with, until a radio is read or a file opened.
void SetFixedIdentity(AppState& app) {
    const AppState fresh;
    app.modelText = fresh.modelText;
    app.expectedVersion = fresh.expectedVersion;
    app.bandText = fresh.bandText;
    app.BandCode = fresh.BandCode;
    app.limits = fresh.limits;
}

} // namespace

int CheckedComPort(int ComPortNumber, const std::vector<int>& listedPorts) {
    if (std::find(listedPorts.begin(), listedPorts.end(), ComPortNumber) != listedPorts.end())
        return ComPortNumber;
    return listedPorts.empty() ? 0 : listedPorts.front();
}

StartupResult RunStartup(AppState& app, const ProgramPaths& paths, LocaleAccess& locale,
                         const PortList& ports, const StartupHooks& hooks) {
    RunHook(hooks.resetAutoTest);

    app.savedDecimalSeparator = locale.DecimalSeparator();
    if (app.savedDecimalSeparator != '.')
        locale.SetDecimalSeparator('.');

    SelectLanguage(app, paths, LanguageIndexForLocale(locale.SystemLocaleName()));
    SetFixedIdentity(app);
    RunHook(hooks.setLinkBlocks);

    // The Windows program skipped the port check on Windows 6.0 (the "version-6 flag") and warned
    // about an unknown system version; neither applies here, so the flag is always false and the
    // check always runs.
    MySetup setup = ReadMySetup(paths.MySetupIni());
    StartupResult result;
    result.wasFirstRun = setup.IsFirstRun;
    setup.IsFirstRun = false;
    setup.comPort = static_cast<std::int16_t>(CheckedComPort(setup.comPort, ports.ListedPorts()));
    app.ComPortNumber = setup.comPort;
    app.comDevice = setup.comDevice;
    result.mySetupSaved = WriteMySetup(paths.MySetupIni(), setup);

    RunHook(hooks.newData);
    RunHook(hooks.preparePrinting);
    RunHook(hooks.showSplash);
    RunHook(hooks.findFactoryMarker);

    // "Setting.ini" is written at the end of a run: a run killed then leaves a temporary behind.
    const std::filesystem::path settingIni[] = {paths.SettingIni()};
    RecoverInterruptedWrite(settingIni);
    app.OptionFlags = ReadSettingIni(paths.SettingIni());
    return result;
}

void RunShutdown(const AppState& app, const ProgramPaths& paths, LocaleAccess& locale) {
    WriteSettingIni(paths.SettingIni(), app.OptionFlags);
    if (app.savedDecimalSeparator != '.')
        locale.SetDecimalSeparator(app.savedDecimalSeparator);
}

} // namespace krv

// The programming software's entry: start-up, the splash window, then the main window.

#include "app/program_paths.h"
#include "app/startup.h"
#include "app/version_report.h"
#include "codeplug/function_settings.h"
#include "factory/factory_marker.h"
#include "files/new_data.h"
#include "files/saved_copy.h"
#include "platform/locale_adapter.h"
#include "platform/settings_store.h"
#include "program_parts.h"
#include "screenshots.h"
#include "system_ports.h"
#include "ui/main/application_title.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_splash.h"
#include "ui/main/toolbar_icons.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QLocale>

#include <chrono>
#include <iostream>
#include <string_view>

#include <memory>

namespace {

// A null pixmap results when the file for that language cannot be read.
QPixmap SplashPicture(const krv::ProgramPaths& paths, std::int16_t LanguageIndex) {
    return QPixmap(QString::fromStdString(paths.SplashPicture(LanguageIndex).string()));
}

} // namespace

int main(int argc, char* argv[]) {
    // --version is answered before any window system is needed, so it works without a display.
    for (int i = 1; i < argc; ++i) {
        // The argument may stand anywhere; the report uses the same executable and config paths
        // the run would use.
        if (std::string_view(argv[i]) == "--version") {
            std::cout << krv::VersionReport(
                "krv660-cps", KRV_VERSION,
                krv::ProgramPaths(krv::ProgramPaths::RunningExecutable(argv[0]),
                                  krv::ProgramPaths::UserConfigRoot()));
            return 0;
        }
    }
    // Must exist before the parser processes options and before any widget or icon is made.
    QApplication application(argc, argv);
    QApplication::setApplicationName(krv::kApplicationTitle);
    // Wayland compositors and docks match the windows to the installed desktop entry by this.
    QGuiApplication::setDesktopFileName("org.krv660.cps");
    QApplication::setWindowIcon(krv::ProgramIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription("KRV660 radio programming software");
    parser.addHelpOption();
    // Registered only so --help lists it and the parser accepts it; the loop above has already
    // answered it.
    parser.addOption(QCommandLineOption(
        "version", "Show the version and the folders of the program files and the settings."));
    const QCommandLineOption portOption(
        "port", "Use the serial DEVICE instead of the port chosen in the settings.", "DEVICE");
    parser.addOption(portOption);
    QCommandLineOption screenshotOption(
        "screenshots", "Save a picture of every window into FOLDER and exit.", "FOLDER");
    screenshotOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(screenshotOption);
    // Handles --help and rejects unknown options, ending the process in both cases.
    parser.process(application);

    krv::ProgramData data;
    krv::AppState& app = data.app;
    const krv::ProgramPaths paths(krv::ProgramPaths::RunningExecutable(argv[0]),
                                  krv::ProgramPaths::UserConfigRoot());
    krv::LocaleAdapter locale;
    std::unique_ptr<krv::frmSplash> splash;
    krv::StartupHooks hooks;
    // Reads app.LanguageIndex when start-up calls the hook, not when the hook is made; `splash`
    // outlives the hook because it lives in main.
    hooks.showSplash = [&] {
        splash = std::make_unique<krv::frmSplash>(SplashPicture(paths, app.LanguageIndex));
        splash->show();
        QApplication::processEvents(); // let it paint before start-up goes on
    };
    hooks.newData = [&] {
        krv::NewData(data.context, paths.InitFolder());
        // The dealer information starts out carrying today's date.
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        const QString shortDate =
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        krv::ResetEmbeddedMessage(data.codeplug.embedded, std::chrono::year_month_day(today),
                                  shortDate.toStdString());
        // Taken after the dealer reset, so the saved copy already contains the new date.
        krv::TakeSavedCopy(data.context);
    };
    hooks.findFactoryMarker = [&] {
        krv::CheckFactoryMarker(paths.TestDataIni(), app, data.document);
    };
    // Screenshot runs never create the splash, so `splash` stays null.
    if (parser.isSet(screenshotOption))
        hooks.showSplash = nullptr;
    krv::RunStartup(app, paths, locale, krv::SystemPorts(), hooks);
    // Applied after start-up, so the device given here wins over the port the settings loaded.
    if (parser.isSet(portOption))
        app.comDevice = parser.value(portOption).toStdString();

    // The screenshot run exits here with the saver's exit code; no main window is made.
    if (parser.isSet(screenshotOption))
        return krv::SaveScreenshots(data, paths, parser.value(screenshotOption));

    krv::SettingsStore settings(krv::kApplicationTitle);
    krv::frmMain window(app, paths, settings);
    krv::InstallMainWindowParts(window, data, paths);
    window.SetShutdownHook([&] { krv::RunShutdown(app, paths, locale); });
    // With a splash the main window appears only when the splash emits Finished; otherwise it is
    // shown at once.
    if (splash)
        QObject::connect(splash.get(), &krv::frmSplash::Finished, &window, &QWidget::show);
    else
        window.show();
    // The event loop runs until the last window closes; its result is the exit code.
    return application.exec();
}

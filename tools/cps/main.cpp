// The programming software's entry: start-up, the splash window, then the main window.

#include "app/program_paths.h"
#include "app/version_report.h"
#include "platform/locale_adapter.h"
#include "platform/settings_store.h"
#include "program_parts.h"
#include "ui/main/application_title.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_splash.h"
#include "ui/main/toolbar_icons.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>
#include <memory>
#include <string_view>

namespace {

QPixmap SplashPicture(const krv::ProgramPaths& paths, std::int16_t LanguageIndex) {
    return QPixmap(QString::fromStdString(paths.SplashPicture(LanguageIndex).string()));
}

} // namespace

int main(int argc, char* argv[]) {
    // --version is answered before any window system is needed, so it works without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") {
            std::cout << krv::VersionReport(
                "krv660-cps", KRV_VERSION,
                krv::ProgramPaths(krv::ProgramPaths::RunningExecutable(argv[0]),
                                  krv::ProgramPaths::UserConfigRoot()));
            return 0;
        }
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(krv::kApplicationTitle);
    // Wayland compositors and docks match the windows to the installed desktop entry by this.
    QGuiApplication::setDesktopFileName("org.krv660.cps");
    QApplication::setWindowIcon(krv::ProgramIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription("KRV660 radio programming software");
    parser.addHelpOption();
    parser.addOption(QCommandLineOption(
        "version", "Show the version and the folders of the program files and the settings."));
    const QCommandLineOption portOption(
        "port", "Use the serial DEVICE instead of the port chosen in the settings.", "DEVICE");
    parser.addOption(portOption);
    parser.process(application);

    krv::ProgramData data;
    krv::AppState& app = data.app;
    const krv::ProgramPaths paths(krv::ProgramPaths::RunningExecutable(argv[0]),
                                  krv::ProgramPaths::UserConfigRoot());
    krv::LocaleAdapter locale;
    std::unique_ptr<krv::frmSplash> splash;
    krv::StartProgram(data, paths, locale, [&] {
        splash = std::make_unique<krv::frmSplash>(SplashPicture(paths, app.LanguageIndex));
        splash->show();
        QApplication::processEvents(); // let it paint before start-up goes on
    });
    if (parser.isSet(portOption))
        app.comDevice = parser.value(portOption).toStdString();

    krv::SettingsStore settings(krv::kApplicationTitle);
    krv::frmMain window(app, paths, settings);
    krv::InstallMainWindowParts(window, data, paths);
    QObject::connect(&window, &krv::frmMain::ShuttingDown,
                     [&] { krv::RunShutdown(app, paths, locale); });
    if (splash)
        QObject::connect(splash.get(), &krv::frmSplash::Finished, &window, &QWidget::show);
    else
        window.show();
    return application.exec();
}

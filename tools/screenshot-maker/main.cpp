// Renders every window of the program in English and Chinese into a folder, off screen; the
// program's own start-up gives it the same data and texts the user sees.

#include "platform/locale_adapter.h"
#include "program_parts.h"
#include "screenshots.h"
#include "ui/main/application_title.h"
#include "ui/main/toolbar_icons.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(krv::kApplicationTitle);
    QApplication::setWindowIcon(krv::ProgramIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription("Saves a picture of every KRV660 window into FOLDER.");
    parser.addHelpOption();
    parser.addPositionalArgument("FOLDER", "Where the PNG files go.");
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    krv::ProgramData data;
    const krv::ProgramPaths paths(krv::ProgramPaths::RunningExecutable(argv[0]),
                                  krv::ProgramPaths::UserConfigRoot());
    krv::LocaleAdapter locale;
    krv::StartProgram(data, paths, locale, {});
    return krv::SaveScreenshots(data, paths, parser.positionalArguments().front());
}

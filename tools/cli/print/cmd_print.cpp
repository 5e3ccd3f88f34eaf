// `krv660 print`: the printout as a PDF file, drawn without a display.
#include "../cli_arguments.h"
#include "../cli_command.h"
#include "../cli_session.h"
#include "files/data_file.h"
#include "print/pdf_output.h"

#include <QApplication>
#include <QDateTime>

#include <cstdlib>
#include <iostream>

namespace krv {

namespace {

int RunPrint(CliSession& session, std::span<const std::string> args);

const CliCommand kPrintCommand{
    "print", "writes the printout of a data file as a PDF file",
    "usage: krv660 print FILE.dat -o OUT.pdf [--sections LIST] [--language english|chinese]\n"
    "  Lays out the pages the program prints and writes them as a PDF file, without a display.\n"
    "  --sections  comma-separated: channels, option, dtmf, 2tone, 5tone, book, embedded, alarm\n"
    "              (default: all of them)\n"
    "  --language  the language of the captions (default: english)\n",
    RunPrint};

// Loads the language's texts; false for an unknown language.
bool UseLanguage(CliSession& session, const std::string& language) {
    if (language == "english") {
        session.app.LanguageIndex = 1;
        session.app.LanguageFile = "language/english.ini";
    } else if (language == "chinese") {
        session.app.LanguageIndex = 2;
        session.app.LanguageFile = "language/chinese.ini";
    } else {
        return false;
    }
    session.app.texts.Load(session.paths.LanguageFilePath(session.app.LanguageFile));
    return true;
}

// Qt's own notes go to standard error like the command's, except the one about a missing
// runtime folder, which a command without a display does not use.
void QtMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("QStandardPaths: XDG_RUNTIME_DIR"))
        std::cerr << text.toStdString() << '\n';
}

int RunPrint(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto parsed =
        ParseCommandArguments(kPrintCommand, args, {"-o", "--sections", "--language"}, 1, exitCode);
    if (!parsed)
        return exitCode;
    PrintSelection selection = AllPrintedSections();
    if (const auto names = parsed->Option("--sections")) {
        std::string error;
        selection = SelectionOfNames(*names, error);
        if (!error.empty())
            return CliFailure(kPrintCommand.name, "--sections: " + error);
    }
    if (!UseLanguage(session, parsed->Option("--language").value_or("english")))
        return CliFailure(kPrintCommand.name, "--language takes english or chinese");
    const std::string& dataFile = parsed->positional[0];
    if (!OpenDataFile(session.Context(), dataFile))
        return 1; // the reason is shown already

    // The editors that the printout asks are widgets: they need an application, which draws
    // off screen here.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QtMessage);
    int argc = 1;
    char name[] = "krv660";
    char* argv[] = {name, nullptr};
    const QApplication application(argc, argv);
    const PrintoutInput input{session.app, session.codeplug,
                              QString::fromStdString(session.document.filePath.filename().string()),
                              QDateTime::currentDateTime(), selection};
    const QString failure = WritePrintoutPdf(input, DefaultPrintLayout(), *parsed->Option("-o"));
    if (!failure.isEmpty())
        return CliFailure(kPrintCommand.name, failure.toStdString());
    return 0;
}

const bool kRegistered = RegisterCliCommand(kPrintCommand);

} // namespace

} // namespace krv

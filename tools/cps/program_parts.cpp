/*
 * Builds the program's start-up hooks and wires the main window's parts, from the undo history and
 * channel grid to the file and radio commands and the editor dialog behind each menu command.
 * StartProgram fills a StartupHooks with the new-data and factory-marker steps and hands it to
 * RunStartup. InstallMainWindowParts creates the history first, so the grid's edit handler and the
 * file and radio signals can begin, end or clear its steps. Every handler captures `data` by
 * reference, so ProgramData has to outlive the window.
 */
#include "program_parts.h"

#include "app/startup.h"
#include "codeplug/function_settings.h"
#include "factory/factory_marker.h"
#include "files/new_data.h"
#include "files/saved_copy.h"
#include "print/frm_print_list.h"
#include "system_ports.h"
#include "ui/editors/frm_2tone.h"
#include "ui/editors/frm_5tone.h"
#include "ui/editors/frm_alert.h"
#include "ui/editors/frm_ch_edit.h"
#include "ui/editors/frm_commu_book.h"
#include "ui/editors/frm_dtmf.h"
#include "ui/editors/frm_emg.h"
#include "ui/editors/frm_model.h"
#include "ui/editors/frm_option.h"
#include "ui/editors/frm_scan.h"
#include "ui/factory/frm_auto_test.h"
#include "ui/factory/frm_test_data.h"
#include "ui/main/channel_exchange.h"
#include "ui/main/channel_grid.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/radio_commands.h"
#include "ui/main/record_history.h"

#include <QAction>
#include <QMenu>

#include <QDate>
#include <QLocale>

#include <chrono>
#include <utility>

namespace krv {

// `showSplash` is moved into the hooks unchanged, so an empty function reaches RunStartup as
// empty.
void StartProgram(ProgramData& data, const ProgramPaths& paths, LocaleAccess& locale,
                  std::function<void()> showSplash) {
    StartupHooks hooks;
    hooks.showSplash = std::move(showSplash);
    hooks.newData = [&data, &paths] {
        NewData(data.context, paths.InitFolder());
        // The dealer information starts out carrying today's date.
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        const QString shortDate =
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        ResetEmbeddedMessage(data.codeplug.embedded, std::chrono::year_month_day(today),
                             shortDate.toStdString());
        // The copy is taken after the dealer date is set, so the copy already holds that date.
        TakeSavedCopy(data.context);
    };
    hooks.findFactoryMarker = [&data, &paths] {
        CheckFactoryMarker(paths.TestDataIni(), data.app, data.document);
    };
    // SystemPorts supplies the COM numbers the system lists, for the port check in start-up.
    RunStartup(data.app, paths, locale, SystemPorts(), hooks);
}

namespace {

// Every command that changes the records becomes one step of the undo history; new data,
// another file and a successful read from the radio start the history afresh. Edit > Undo and
// Redo name the step they take back or make again, in the language selected.
RecordHistory* InstallUndoHistory(frmMain& window, ProgramData& data) {
    // The window is the Qt parent and deletes the history; the returned pointer does not own it.
    auto* history = new RecordHistory(data.codeplug, data.app, &window);
    // Each window command is bracketed: Begin on CommandStarting, End on CommandFinished with a
    // step name built from the command and its caption.
    QObject::connect(&window, &frmMain::CommandStarting, history,
                     [history](MainCommand) { history->Begin(); });
    QObject::connect(&window, &frmMain::CommandFinished, history,
                     [history](MainCommand command, const QString& caption) {
                         history->End(CommandStepName(command, caption));
                     });
    QObject::connect(&window, &frmMain::LanguageChanged, history, &RecordHistory::Retranslate);
    // After Undo or Redo puts older records back, the list, the tree and the modified mark are
    // redrawn from them.
    QObject::connect(history, &RecordHistory::Restored, &window, [&window] {
        window.ShowListByData();
        window.LoadShowTree();
        window.UpdateModifiedMark();
    });
    // Without a menu named "mnuEdit" the history still records steps, but no Undo or Redo entries
    // appear.
    if (auto* edit = window.findChild<QMenu*>("mnuEdit")) {
        QAction* undo = history->CreateUndoAction(edit);
        QAction* redo = history->CreateRedoAction(edit);
        undo->setObjectName("mnuEditUndo");
        redo->setObjectName("mnuEditRedo");
        undo->setShortcut(QKeySequence::Undo);
        redo->setShortcut(QKeySequence::Redo);
        // value(0) gives null on an empty menu, and inserting before null appends; an Edit menu of
        // [Copy, Paste] becomes [Undo, Redo, separator, Copy, Paste].
        QAction* first = edit->actions().value(0);
        edit->insertAction(first, undo);
        edit->insertAction(first, redo);
        edit->insertSeparator(first);
    }
    return history;
}

} // namespace

void InstallMainWindowParts(frmMain& window, ProgramData& data, const ProgramPaths& paths) {
    data.messages.SetParent(&window);
    RecordHistory* history = InstallUndoHistory(window, data);
    ChannelGrid* grid = InstallChannelGrid(window, data.app, data.codeplug, data.messages);
    // A grid edit is one undo step named after the row; the row is redrawn only when the editor
    // reports a change, but the step is ended either way.
    QObject::connect(
        grid, &ChannelGrid::EditRequested, &window,
        [&window, &data, grid, history](int row, int column) {
            history->Begin();
            if (OpenChannelEditor(&window, data.app, data.codeplug, data.messages, row, column))
                grid->ReShowGrid(0, row);
            history->End(ChannelEditStepName(row));
        });

    FileCommands* files = InstallFileCommands(window, data.context, paths.InitFolder());
    InstallChannelExchange(window, data.context, *grid);
    RadioCommands* radio = InstallRadioCommands(window, data.context, *files, paths.MySetupIni());
    // New data forgets what the last radio reported about itself.
    const auto forgetRadio = [radio] { radio->Engine().ForgetRadioStatus(); };
    QObject::connect(files, &FileCommands::NewDataMade, radio, forgetRadio);
    // Both new data and an opened file empty the history.
    for (const auto fresh : {&FileCommands::NewDataMade, &FileCommands::DataOpened})
        QObject::connect(files, fresh, history, &RecordHistory::Clear);
    QObject::connect(radio, &RadioCommands::RadioRead, history, &RecordHistory::Clear);
    QObject::connect(radio, &RadioCommands::EmbeddedMessageRead, &window,
                     [&window, &data, history] {
                         // The read ends behind the window, after its command: a step of its own.
                         history->Adopt(CommandStepName(MainCommand::EmbeddedRead, {}));
                         // The info window opens only after the read has been adopted as its own
                         // step.
                         OpenEmbeddedInfo(&window, data.app, data.codeplug.embedded);
                     });

    // Only an accepted dialog (true) reloads the list and the tree.
    window.SetCommandHandler(MainCommand::FunctionSettings, [&window, &data] {
        if (OpenFunctionSettings(&window, data.app, data.codeplug)) {
            window.ShowListByData();
            window.LoadShowTree();
        }
    });
    // The DTMF, scan, alert and contact book handlers redraw nothing after their dialog closes.
    window.SetCommandHandler(MainCommand::Dtmf, [&window, &data] {
        OpenDtmfSettings(&window, data.app, data.codeplug.settings.dtmf);
    });
    window.SetCommandHandler(MainCommand::FilePrint, [&window, &data] {
        OpenPrintList(&window, data.app, data.codeplug, data.document.filePath);
    });
    window.SetCommandHandler(MainCommand::TwoTone, [&window, &data] {
        if (Open2Tone(&window, data.app, data.codeplug))
            window.ShowListByData(); // channels may have moved to another code
    });
    window.SetCommandHandler(MainCommand::Scan, [&window, &data] {
        OpenScanSettings(&window, data.app, data.codeplug.settings.scan, data.codeplug.channels);
    });
    window.SetCommandHandler(MainCommand::Alert, [&window, &data] {
        OpenAlertSettings(&window, data.app, data.codeplug);
    });
    window.SetCommandHandler(MainCommand::ContactBook, [&window, &data] {
        OpenContactBook(&window, data.app, data.codeplug.contactBook, data.document.contactBookPath,
                        data.messages);
    });
    window.SetCommandHandler(MainCommand::FiveTone, [&window, &data] {
        if (Open5Tone(&window, data.app, data.codeplug))
            window.ShowListByData(); // channels may have moved to another code
    });
    // `paths` is captured by copy, so this handler keeps its own ProgramPaths after this function
    // returns.
    window.SetCommandHandler(MainCommand::ModelInfo, [&window, &data, paths, forgetRadio] {
        if (OpenModelSetup(&window, data.context, paths.InitFolder())) {
            forgetRadio();
            window.ShowListByData();
        }
    });
    // FactoryMode is read once, here; changing it later neither adds nor removes the factory
    // command handlers.
    if (data.app.FactoryMode) {
        window.SetCommandHandler(MainCommand::TestData,
                                 [&window, &data] { OpenTestData(&window, data.context); });
        window.SetCommandHandler(MainCommand::AutoTest, [&window, &data] {
            OpenAutoTest(&window, data.app, data.codeplug, data.messages);
        });
    }
}

} // namespace krv

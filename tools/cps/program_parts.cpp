#include "program_parts.h"

#include "ui/editors/frm_ch_edit.h"
#include "ui/editors/frm_emg.h"
#include "ui/editors/frm_model.h"
#include "ui/editors/frm_option.h"
#include "ui/main/channel_grid.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/radio_commands.h"

#include <memory>

namespace krv {

void InstallMainWindowParts(frmMain& window, ProgramData& data, const ProgramPaths& paths) {
    data.messages.SetParent(&window);
    ChannelGrid* grid = InstallChannelGrid(window, data.app, data.codeplug, data.messages);
    grid->SetChannelEditor([&window, &data, grid](int row, int column) {
        OpenChannelEditor(&window, data.app, data.codeplug, data.messages, row, column,
                          [grid](int number) { grid->ReShowGrid(0, number); });
    });

    // The radio commands are installed after the file commands they ask; new data reaches them
    // through this holder, which outlives the installation.
    auto radio = std::make_shared<RadioCommands*>(nullptr);
    const auto forgetRadio = [radio] {
        if (*radio)
            (*radio)->Engine().ForgetRadioStatus();
    };
    FileCommands* files =
        InstallFileCommands(window, data.context, paths.InitFolder(), forgetRadio);
    *radio = InstallRadioCommands(
        window, data.context, paths.MySetupIni(), [files] { return files->DataModified(); },
        [files] { return files->FileSave(); },
        [&window, &data] { OpenEmbeddedInfo(&window, data.app, data.codeplug.embedded); });

    const auto refreshWindow = [&window] {
        window.ShowListByData();
        window.LoadShowTree();
    };
    window.SetCommandHandler(MainCommand::FunctionSettings, [&window, &data, refreshWindow] {
        OpenFunctionSettings(&window, data.app, data.codeplug, refreshWindow);
    });
    window.SetCommandHandler(MainCommand::ModelInfo, [&window, &data, paths, forgetRadio] {
        OpenModelSetup(
            &window, data.context, paths.InitFolder(), [&window] { window.ShowListByData(); },
            forgetRadio);
    });
}

} // namespace krv

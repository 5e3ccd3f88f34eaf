#include "program_parts.h"

#include "ui/editors/frm_ch_edit.h"
#include "ui/main/channel_grid.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/radio_commands.h"

namespace krv {

void InstallMainWindowParts(frmMain& window, ProgramData& data, const ProgramPaths& paths) {
    data.messages.SetParent(&window);
    ChannelGrid* grid = InstallChannelGrid(window, data.app, data.codeplug, data.messages);
    grid->SetChannelEditor([&window, &data, grid](int row, int column) {
        OpenChannelEditor(&window, data.app, data.codeplug, data.messages, row, column,
                          [grid](int number) { grid->ReShowGrid(0, number); });
    });
    FileCommands* files = InstallFileCommands(window, data.context, paths.InitFolder());
    InstallRadioCommands(
        window, data.context, paths.MySetupIni(), [files] { return files->DataModified(); },
        [files] { return files->FileSave(); }, [] {});
}

} // namespace krv

#include "program_parts.h"

#include "ui/main/channel_grid.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"

namespace krv {

void InstallMainWindowParts(frmMain& window, ProgramData& data, const ProgramPaths& paths) {
    data.messages.SetParent(&window);
    InstallChannelGrid(window, data.app, data.codeplug, data.messages);
    InstallFileCommands(window, data.context, paths.InitFolder());
}

} // namespace krv

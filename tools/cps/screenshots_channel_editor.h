#pragma once

#include "app/app_state.h"
#include "app/program_paths.h"

#include <QString>

namespace krv {

// Renders the channel editor in English and in Chinese into PNG files in `folder`: an empty
// channel, a repeater channel, a channel with locked frequencies and the VFO
// ("channel_empty_en.png", ...). Returns the number of pictures that could not be written.
int SaveChannelEditorScreenshots(AppState& app, const ProgramPaths& paths, const QString& folder);

} // namespace krv

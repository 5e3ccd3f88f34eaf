#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/codeplug.h"

#include <string>
#include <vector>

namespace krv {

// One value as the program shows it: a fixed name for scripts, the caption the window gives it
// in the interface language, and the text the window shows.
struct ShownSetting {
    std::string name;
    std::string caption;
    std::string value;
};

struct SettingsSection {
    std::string name;
    std::string caption;
    std::vector<ShownSetting> settings;
};

// The records in memory as the windows show them: the channel table with the grid's and the
// channel editor's columns, then the function settings as their window shows them (every list
// and check box it offers), scan, emergency alarm, DTMF and the contact book.
struct DataReport {
    std::vector<ShownSetting> identity; // model and band
    std::string channelsCaption;
    std::vector<ShownSetting> channelColumns; // name and caption; value unused
    std::vector<std::vector<std::string>> channels;
    std::vector<SettingsSection> sections;
};

// Frequencies that cannot be shown are reported through `messages`, as the grid reports them.
DataReport MakeDataReport(const Codeplug& codeplug, const AppState& app, MessageSink& messages);

} // namespace krv

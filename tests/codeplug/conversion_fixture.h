#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "app/temp_folder.h"

#include <string>
#include <vector>

namespace krv::test {

// Keeps every message the core shows.
class RecordingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// The application state of band 49 with a small language file holding the texts the
// conversions use.
struct ConversionFixture {
    static constexpr const char* kOutOfBand = "Frequency out of band";
    static constexpr const char* kOff = "Off";

    ConversionFixture() {
        TempFolder folder;
        app.texts.Load(folder.Write("english.ini", std::string("[OTHER]\n2001=") + kOutOfBand +
                                                       "\n2436=" + kOff + "\n"));
    }

    AppState app;
    RecordingSink messages;
};

} // namespace krv::test

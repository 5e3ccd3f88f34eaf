#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/channel_record.h"

#include <string>
#include <vector>

namespace krv::test {

// Keeps every message the rules show.
class RecordingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Band 49 (400 to 489.995 MHz) with the shipped English texts.
struct EditingFixture {
    EditingFixture() {
        app.texts.Load(std::string(KRV_SOURCE_DIR) + "/resources/language/english.ini");
    }
    std::string Text(int key) const { return app.texts.GetLanguageText(key); }

    AppState app;
    RecordingSink messages;
};

// A channel in use receiving on `rx` (nine digits), without tones.
inline ChannelRecord UsedChannel(int number, const char* rx = "046256250") {
    ChannelRecord channel = NewChannelRecord(number);
    channel.Valid = 1;
    channel.RxFrequency.Assign(rx);
    channel.RxTone.Assign("FFFF");
    channel.TxTone.Assign("FFFF");
    return channel;
}

} // namespace krv::test

#pragma once

#include "app/app_state.h"
#include "app/frequency_limits.h"
#include "codeplug/codeplug.h"

#include <memory>
#include <string>

namespace krv {

// Every record an edit can change, and the band they belong to, taken whole: a few kilobytes,
// so that one step back puts all of it back and nothing can be half undone. The image is left
// out: it is built from the records before each write.
class RecordSnapshot {
public:
    RecordSnapshot(const Codeplug& codeplug, const AppState& app);

    void RestoreTo(Codeplug& codeplug, AppState& app) const;
    bool operator==(const RecordSnapshot& other) const;

private:
    ChannelTable channels_;
    std::unique_ptr<SettingsRecord> settings_; // the 5-Tone code list makes it large
    EmbeddedMessage embedded_;
    std::array<ContactBookEntry, 128> contactBook_;
    std::uint8_t fiveToneExtra_;
    std::uint8_t option1734_;
    std::uint8_t option1735_;
    std::array<std::uint8_t, 2> reserved_;
    std::string modelText_;
    std::string bandText_;
    std::int16_t bandCode_;
    FrequencyLimits limits_;
};

} // namespace krv

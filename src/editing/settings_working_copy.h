#pragma once

#include "codeplug/codeplug.h"

namespace krv {

// The settings as the 2-Tone and 5-Tone editors edit them: a copy of the whole settings record
// (DTMF, 2-Tone, 5-Tone, options, scan, alert) taken when the editor opens. Store puts the copy
// back as one unit; dropping it (Cancel) leaves every live record as it was, whatever the
// editor corrected or changed meanwhile.
class SettingsWorkingCopy {
public:
    explicit SettingsWorkingCopy(Codeplug& codeplug)
        : codeplug_(codeplug)
        , copy_(codeplug.settings) {}

    SettingsRecord& Edit() { return copy_; }
    const SettingsRecord& Held() const { return copy_; }

    // Copies the working copy over the live records, then moves every 2-Tone and 5-Tone channel
    // whose code is no longer in use to one that is. The caller refreshes the channel list.
    void Store();

private:
    Codeplug& codeplug_;
    SettingsRecord copy_;
};

} // namespace krv

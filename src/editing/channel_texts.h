#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/channel_record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// The channel grid's columns: 0 holds the channel number, 1 to 10 the channel's settings.
inline constexpr int kGridColumnCount = 11;
using ChannelRowTexts = std::array<std::string, kGridColumnCount>;

// The texts a channel shows in the grid's columns 1 to 10 (column 0 is left empty: it is the
// row label). `steps` is the band's step list that StepIndex points into.
ChannelRowTexts ChannelCellTexts(const ChannelRecord& channel,
                                 const std::vector<std::string>& steps, const AppState& app,
                                 MessageSink& messages);

// The channel's name as the grid shows it: cut at its first NUL, without trailing blanks.
std::string ChannelName(const ChannelRecord& channel);

// A channel's optional signalling as one of `prefixes` (DTMF, 2-Tone, 5-Tone) followed by the
// number of its code: the DTMF memory counted from 1, the 2-Tone or 5-Tone code number as
// stored. Nothing for a channel without signalling.
std::optional<std::string> SignallingCodeText(const ChannelRecord& channel,
                                              const std::array<std::string_view, 3>& prefixes);

} // namespace krv

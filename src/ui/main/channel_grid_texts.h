#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/channel_record.h"

#include <array>
#include <string>
#include <vector>

namespace krv {

// The channel grid's columns: 0 holds the channel number, 1 to 10 the channel's settings.
inline constexpr int kGridColumnCount = 11;
using ChannelRowTexts = std::array<std::string, kGridColumnCount>;

// The texts a channel shows in columns 1 to 10 (column 0 is left empty: it is the row label).
// `steps` is the band's step list that StepIndex points into.
ChannelRowTexts ChannelCellTexts(const ChannelRecord& channel,
                                 const std::vector<std::string>& steps, const AppState& app,
                                 MessageSink& messages);

// Column 2: the receive text moved by the offset in the channel's direction ("#.00000"), or the
// receive text itself for a simplex channel or one without an offset.
std::string TransmitFrequencyText(const ChannelRecord& channel, const std::string& receiveText,
                                  const AppState& app, MessageSink& messages);

} // namespace krv

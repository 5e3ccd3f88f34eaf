#pragma once

namespace krv {

// Channel records and the channel table: filled in with the channel codec.
struct ChannelRecord {};
struct ChannelTable {};

} // namespace krv

#pragma once

namespace krv {

// Lowest and highest receive and transmit frequency of the band in memory, in MHz.
struct FrequencyLimits {
    double rxLow = 400.0;
    double rxHigh = 489.995;
    double txLow = 400.0;
    double txHigh = 489.995;
};

} // namespace krv

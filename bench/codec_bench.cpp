// Time of one full codec cycle on a codeplug with every record in use: the image initialised,
// every record encoded, the image decoded into the records, as a write and a read do.

#include "bench_support.h"
#include "codeplug/bulk_codec.h"

#include <cstdio>
#include <memory>

namespace {

constexpr double kGoalMicros = 20;
// Channels 1 to 31, PA, PB and the VFO come back from the image.
constexpr int kChannelsReadBack = 34;

} // namespace

int main(int argc, char** argv) {
    using namespace krv;
    const auto source = std::make_unique<Codeplug>();
    const auto target = std::make_unique<Codeplug>();
    bench::FillCodeplug(*source);

    bool encoded = true;
    const auto encode = [&] {
        InitCommData(source->image);
        encoded = SetCommData(*source).Succeeded() && encoded;
    };
    const auto decode = [&] {
        target->image = source->image;
        GetCommData(target->image, *target);
    };
    encode();
    decode();
    if (!encoded || target->channels.ChannelCount != kChannelsReadBack) {
        std::fprintf(stderr, "the full codeplug did not survive a codec cycle\n");
        return 1;
    }

    const auto cycle = [&] {
        encode();
        decode();
    };
    if (bench::RunOnlyWhenAsked(argc, argv, cycle))
        return encoded ? 0 : 1;
    bench::ReportGoal("codec cycle", bench::TimePerRun(cycle), kGoalMicros);
    // Where the time goes.
    const auto part = [](const char* what, bench::Timing timing) {
        std::printf("  %s: %.2f us\n", what, timing.median);
    };
    part("InitCommData", bench::TimePerRun([&] { InitCommData(source->image); }));
    part("InitCommData + SetCommData", bench::TimePerRun(encode));
    part("image copy + GetCommData", bench::TimePerRun(decode));
    return encoded ? 0 : 1;
}

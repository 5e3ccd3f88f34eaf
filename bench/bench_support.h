#pragma once

// What the benchmarks share: a codeplug with every record in use, the timing loop and the goal
// line each benchmark ends with.

#include "codeplug/codeplug.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace krv::bench {

// Every channel 1 to 200, PA, PB and the VFO in use, and every list full: 16 DTMF memory codes,
// 32 2-Tone codes, 100 5-Tone codes, 8 info codes and 128 contact book entries.
inline void FillCodeplug(Codeplug& codeplug) {
    ChannelTable& table = codeplug.channels;
    for (int n = 1; n <= ChannelTable::kSize; ++n) {
        ChannelRecord r = NewChannelRecord(n);
        char text[16];
        r.Valid = 1;
        std::snprintf(text, sizeof text, "%09d", 40000000 + 1250 * n); // 400.0125 MHz on
        r.RxFrequency.Assign(text);
        r.OffsetFrequency.Assign("000500000");
        std::snprintf(text, sizeof text, "CH%d", n);
        r.Name.Assign(text);
        r.RxTone.Assign("0108");
        r.TxTone.Assign("0205");
        r.OffsetDirection = 2;
        r.SignallingType = 2;
        r.TwoToneIndex = static_cast<std::int16_t>(n % 32);
        r.FiveToneIndex = static_cast<std::int16_t>(n % 100);
        r.DtmfMemoryIndex = static_cast<std::int16_t>(n % 16);
        r.PttIdCode.Assign("12345");
        table.entries[n - 1] = r;
    }
    table.ChannelCount = ChannelTable::kSize;

    DtmfSettings& dtmf = codeplug.settings.dtmf;
    for (DtmfCode<24>& code : dtmf.MemoryCodes)
        code = {FixedText<24>("0123456789ABCDEF"), 16};
    dtmf.BotCode = {FixedText<24>("123456789012345678901234"), 24};
    dtmf.EotCode = {FixedText<24>("EF"), 2};
    dtmf.KillCode = {FixedText<14>("12345678901234"), 14};
    dtmf.StunCode = {FixedText<14>("4321"), 4};

    for (std::size_t n = 0; n < kTwoToneCodeCount; ++n) {
        TwoToneCode& code = codeplug.settings.twoTone.Codes[n];
        code.EmptyFlag = 0;
        code.Tone1.SetValue(static_cast<std::uint16_t>(3000 + n));
        code.Tone2.SetValue(static_cast<std::uint16_t>(9000 + n));
        code.Name.Assign("2T" + std::to_string(n));
    }

    FiveToneSettings& five = codeplug.settings.fiveTone;
    five.OwnIdLength = 5;
    five.OwnId.Assign("12345");
    for (std::size_t k = 0; k < kFiveToneCodeCount; ++k) {
        FiveToneCode& code = five.Codes[k];
        code.EmptyFlag = 0;
        code.DigitCount = 11;
        code.Digits.Assign("12345A67890");
        code.Name.Assign("5T" + std::to_string(k));
    }
    five.PttIdBeginCode.DigitCount = 5;
    five.PttIdBeginCode.Digits.Assign("12345");
    for (FiveToneInfoCode& info : five.InfoCodes) {
        info.DigitCount = 12;
        info.Digits.Assign("0123456789AB");
        info.Name.Assign("Info");
    }

    codeplug.settings.option.PowerOnMessage.Assign("Welcome");
    for (std::size_t k = 0; k < codeplug.contactBook.size(); ++k) {
        ContactBookEntry& entry = codeplug.contactBook[k];
        entry.Index = static_cast<std::int16_t>(k);
        entry.Code.Assign(std::to_string(99999 - 7 * k)); // descending: the first encode sorts
        entry.Name.Assign("Name" + std::to_string(k));
    }
}

// The processor time this process has used (user and system), so that other work on a shared
// machine does not count; file system calls count as system time.
inline double ProcessMicros() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Microseconds of processor time per run of `step`: the best and the median of several
// batches, each long enough for the clock.
struct Timing {
    double best = 0;
    double median = 0;
};

template <class Step> Timing TimePerRun(Step step, int batches = 7) {
    step(); // warm up caches and the first-use paths
    int runs = 1;
    while (true) { // a batch of about 0.1 s
        const double start = ProcessMicros();
        for (int i = 0; i < runs; ++i)
            step();
        if (ProcessMicros() - start >= 100000 || runs >= (1 << 24))
            break;
        runs *= 2;
    }
    std::vector<double> perRun;
    for (int b = 0; b < batches; ++b) {
        const double start = ProcessMicros();
        for (int i = 0; i < runs; ++i)
            step();
        perRun.push_back((ProcessMicros() - start) / runs);
    }
    std::sort(perRun.begin(), perRun.end());
    return {perRun.front(), perRun[perRun.size() / 2]};
}

// "--runs N" runs the cycle N times and nothing else, for a profiler (valgrind
// --tool=callgrind counts the instructions of exactly N cycles); true when it was given.
template <class Step> bool RunOnlyWhenAsked(int argc, char** argv, Step step) {
    if (argc != 3 || std::string_view(argv[1]) != "--runs")
        return false;
    for (int i = std::atoi(argv[2]); i > 0; --i)
        step();
    return true;
}

// Prints the measurement and whether the median meets the goal.
inline void ReportGoal(const char* what, Timing timing, double goalMicros) {
    std::printf("%s: %.2f us per cycle (median processor time), best batch %.2f us\n", what,
                timing.median, timing.best);
    if (timing.median <= goalMicros)
        std::printf("goal met (<= %.0f us)\n", goalMicros);
    else
        std::printf("goal missed by %.2f us (goal %.0f us)\n", timing.median - goalMicros,
                    goalMicros);
}

} // namespace krv::bench

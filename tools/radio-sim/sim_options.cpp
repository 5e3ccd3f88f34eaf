/*
 * Turns the simulator's command line into SimOptions. ParseSimOptions looks each argument up first
 * in a table of flags and then in a table of value options. Each table entry is a small function
 * that checks its text with one of the helpers here (numbers, probabilities, bounded text,
 * delivery names, named faults) and then stores it. A failed check throws OptionError naming the
 * option and the offending text, so parsing stops at the first bad argument.
 */
#include "sim_options.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>

namespace krv::sim {
namespace {

// These match the widths of the model and version fields in the identification block and of the
// password bytes.
constexpr std::size_t kMaxModel = 7;
constexpr std::size_t kMaxVersion = 4;
constexpr std::size_t kMaxPassword = 4;

// Accepts decimal or a 0x/0X hexadecimal prefix, and the whole rest of the text must be digits of
// that base. For example, "0x1F" gives 31, while "0x", "12a", "+5" and " 5" throw, as does any
// value outside low..high.
template <typename T> T Number(const std::string& option, const std::string& text, T low, T high) {
    T value{};
    int base = 10;
    std::string_view digits = text;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        base = 16;
        digits.remove_prefix(2);
    }
    // from_chars reports a number too big for T as an error, so "300" for a uint8_t option fails
    // here instead of wrapping.
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        value < low || value > high)
        throw OptionError(option + " wants a number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not \"" + text + "\"");
    return value;
}

// Uses std::stod, so leading whitespace and forms such as "1e-1" are accepted, but text after the
// number is not: "0.5x" fails because used stops before the x. A conversion exception leads to the
// same OptionError.
double Probability(const std::string& option, const std::string& text) {
    std::size_t used = 0;
    double value = -1;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (used == 0 || used != text.size() || !(value >= 0.0 && value <= 1.0))
        throw OptionError(option + " wants a probability from 0 to 1, not \"" + text + "\"");
    return value;
}

// Counts bytes, not characters, and the limit is inclusive: "KRV660X" (7 bytes) passes --model.
std::string Text(const std::string& option, const std::string& text, std::size_t maxLength) {
    if (text.size() > maxLength)
        throw OptionError(option + " takes at most " + std::to_string(maxLength) +
                          " characters, not \"" + text + "\"");
    return text;
}

// Only the exact lower-case words are known; "Whole" is refused.
Delivery DeliveryOf(const std::string& option, const std::string& text) {
    if (text == "whole")
        return Delivery::Whole;
    if (text == "bytes")
        return Delivery::Bytes;
    if (text == "random")
        return Delivery::RandomSplit;
    throw OptionError(option + " wants whole, bytes or random, not \"" + text + "\"");
}

// ParseNamedFault fills error when it returns no value, and that message is passed on after the
// option name.
NamedFault Fault(const std::string& text) {
    std::string error;
    const auto fault = ParseNamedFault(text, error);
    if (!fault)
        throw OptionError("--fault: " + error);
    return *fault;
}

using ValueSetter =
    std::function<void(SimOptions&, const std::string& option, const std::string& value)>;
using FlagSetter = std::function<void(SimOptions&)>;

// Built once on first use and shared by every later call. Each setter gets the option's name for
// its error message along with the raw value text.
const std::map<std::string, ValueSetter>& ValueOptions() {
    static const std::map<std::string, ValueSetter> options{
        {"--memory", [](SimOptions& o, auto&, auto& v) { o.memoryFile = v; }},
        {"--link", [](SimOptions& o, auto&, auto& v) { o.linkPath = v; }},
        {"--log", [](SimOptions& o, auto&, auto& v) { o.logFile = v; }},
        {"--model",
         [](SimOptions& o, auto& n, auto& v) { o.identity.model = Text(n, v, kMaxModel); }},
        {"--version",
         [](SimOptions& o, auto& n, auto& v) { o.identity.version = Text(n, v, kMaxVersion); }},
        {"--band", [](SimOptions& o, auto& n,
                      auto& v) { o.identity.band = Number<std::uint8_t>(n, v, 0, 255); }},
        {"--options", [](SimOptions& o, auto& n,
                         auto& v) { o.identity.options = Number<std::uint8_t>(n, v, 0, 255); }},
        {"--password",
         [](SimOptions& o, auto& n, auto& v) { o.password = Text(n, v, kMaxPassword); }},
        {"--baud",
         [](SimOptions& o, auto& n, auto& v) { o.line.baud = Number(n, v, 0, 4'000'000); }},
        {"--turnaround",
         [](SimOptions& o, auto& n, auto& v) {
             // The upper limit of 60,000 ms is one minute.
             o.line.turnaround = milliseconds(Number(n, v, 0, 60'000));
         }},
        {"--delivery", [](SimOptions& o, auto& n, auto& v) { o.line.delivery = DeliveryOf(n, v); }},
        {"--seed",
         [](SimOptions& o, auto& n, auto& v) {
             // Sets the fault generator's seed and copies it into the line's split seed, so random
             // delivery cuts follow the same seed; without --seed both keep their defaults.
             o.faults.seed = Number<std::uint64_t>(n, v, 0, UINT64_MAX);
             o.line.splitSeed = o.faults.seed;
         }},
        {"--lose-frame",
         [](SimOptions& o, auto& n, auto& v) { o.faults.lost = Probability(n, v); }},
        {"--drop-reply",
         [](SimOptions& o, auto& n, auto& v) { o.faults.noReply = Probability(n, v); }},
        {"--bad-checksum",
         [](SimOptions& o, auto& n, auto& v) { o.faults.badChecksum = Probability(n, v); }},
        {"--leading-garbage",
         [](SimOptions& o, auto& n, auto& v) { o.faults.garbageBefore = Probability(n, v); }},
        {"--trailing-garbage",
         [](SimOptions& o, auto& n, auto& v) { o.faults.garbageAfter = Probability(n, v); }},
        {"--nak-writes",
         [](SimOptions& o, auto& n, auto& v) { o.faults.refuseWrite = Probability(n, v); }},
        {"--late-reply",
         [](SimOptions& o, auto& n, auto& v) { o.faults.late = Probability(n, v); }},
        {"--duplicate-reply",
         [](SimOptions& o, auto& n, auto& v) { o.faults.duplicate = Probability(n, v); }},
        {"--fault", [](SimOptions& o, auto&, auto& v) { o.namedFaults.push_back(Fault(v)); }},
        {"--silent-after",
         [](SimOptions& o, auto& n, auto& v) { o.line.silentAfter = Number(n, v, 0L, LONG_MAX); }},
        {"--close-after",
         [](SimOptions& o, auto& n, auto& v) { o.line.closeAfter = Number(n, v, 0L, LONG_MAX); }},
    };
    return options;
}

// Flags take no value; --help and -h set the same field.
const std::map<std::string, FlagSetter>& FlagOptions() {
    static const std::map<std::string, FlagSetter> options{
        {"--demo", [](SimOptions& o) { o.demo = true; }},
        {"--killed", [](SimOptions& o) { o.identity.killed = true; }},
        {"--stunned", [](SimOptions& o) { o.identity.stunned = true; }},
        {"--help", [](SimOptions& o) { o.help = true; }},
        {"-h", [](SimOptions& o) { o.help = true; }},
    };
    return options;
}

} // namespace

// Options are applied left to right, so a repeated option keeps its last value, except --fault,
// which appends on each use.
SimOptions ParseSimOptions(std::span<const std::string> args) {
    SimOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only arguments that start with -- are split at the first '='. "--baud=0x2580" gives the
        // name --baud and the value 0x2580, while "-h=1" keeps its whole name and is reported as
        // unknown.
        if (const auto equals = name.find('=');
            name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        // Flags are looked up before value options, and a flag given with =value is refused.
        if (const auto flag = FlagOptions().find(name); flag != FlagOptions().end()) {
            if (value)
                throw OptionError(name + " takes no value");
            flag->second(options);
            continue;
        }
        const auto setter = ValueOptions().find(name);
        if (setter == ValueOptions().end())
            throw OptionError("unknown option \"" + name + "\"");
        // Without '=', the next argument is taken as the value whatever it looks like, so
        // "--memory --demo" sets the memory file to "--demo". A value option at the very end
        // throws.
        if (!value) {
            if (i + 1 == args.size())
                throw OptionError(name + " wants a value");
            value = args[++i];
        }
        // An empty value such as --memory= reaches the setter as an empty string; for --memory
        // that means the memory lives only as long as the process.
        setter->second(options, name, *value);
    }
    return options;
}

// Returns the raw string as it stands; its option list describes the two tables above and has to
// change along with them.
std::string SimUsage() {
    return R"(Usage: krv660-radio-sim [options]

Simulates a KRV660 radio at the end of a programming cable. Opens a pseudo-terminal, prints its
device path on the first line of standard output and answers the programming protocol on it
until SIGTERM or SIGINT.

Memory and identity:
  --memory FILE          the radio's 16,384-byte memory; loaded at start, created when missing,
                         saved after each write session that ends with END and on exit
  --demo                 a memory that has to be created is filled with a few channels
                         (otherwise it starts cleared)
  --password TEXT        put a radio password of up to 4 characters into 0x004C..0x004F
  --model TEXT           model in the identification (up to 7 characters; default KRV660)
  --version TEXT         firmware version (up to 4 characters; default V100)
  --band N               band byte (default 49)
  --options N            option bits: 0x80 5-Tone, 0x40 2-Tone, 0x20 DTMF, 0x10 fourth option
                         (default 0xE0)
  --killed, --stunned    status bits in the identification

Line:
  --link PATH            also make PATH a symbolic link to the terminal (removed on exit)
  --baud N               line speed, 10 bits per byte (default 9600; 0 for no pacing): a frame
                         counts as received once its bytes would have crossed the line, and
                         the reply's bytes cross it at the same pace
  --delivery MODE        how the reply's bytes are handed to the program: bytes (default) each
                         byte on its own as it crosses the line, as a UART does; whole each reply
                         in one piece once its last byte has crossed; random each reply cut at
                         random points, up to 5 ms apart (also drawn from --seed)
  --turnaround MS        pause between a received frame and the reply (default 0)
  --log FILE             log every received frame in hex, with the faults applied to its reply

Faults (probabilities from 0 to 1, drawn per received frame from --seed):
  --seed N               seed of the fault generator (default 1)
  --lose-frame P         the program's frame never reaches the radio (spoilt on the line)
  --drop-reply P         the radio takes the frame but does not answer
  --bad-checksum P       a data frame reply with a wrong checksum
  --leading-garbage P    one stray byte ahead of the reply
  --trailing-garbage P   one stray byte after the reply
  --nak-writes P         a good data frame answered with 0A and not stored
  --late-reply P         the reply comes 450 ms late, after the program's 300 ms
  --duplicate-reply P    the reply goes out twice, back to back
  --fault FAULT          a named fault, repeatable: KIND[=MS]@TARGET[:ADDRESS][*COUNT] with KIND
                         lost, no-reply, bad-checksum, refuse, forget (acknowledged, not stored),
                         late (=MS, default 350), duplicate or garbage, TARGET wakeup, factory-wakeup, ident, read, data or end; for
                         example no-reply@read:0x0040 (the password block), refuse@data:0x0800
  --silent-after N       answer N frames, then nothing more
  --close-after N        answer N frames, then hang up the line and exit

Numbers may be written in decimal or as 0x hexadecimal; every option also takes --name=value.
)";
}

} // namespace krv::sim

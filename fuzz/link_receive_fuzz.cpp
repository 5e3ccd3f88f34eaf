// The link's receive path: a whole read or a whole write against the radio model on the virtual
// port and clock, with the input choosing, reply by reply, what the line does to the radio's
// answer (nothing, silence, a lost frame, a repeat, a delay, stray bytes before and after, a
// flipped byte, a refused block) and where the answer is cut into pieces. The connection must
// end with one result; a success must carry exactly the radio's memory (a read) or leave exactly
// the image in it (a write); nothing outside the written ranges may change.
//
// No byte the line adds or flips is 57, and no block of either memory holds or sums to it: every
// data frame that can be taken whole then starts at a header the radio sent. A checksum of one
// byte cannot tell one invented frame from the radio's, so the line does not invent any.

#include "fuzz_support.h"
#include "link/link_engine.h"
#include "radio-sim/harness/virtual_line.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace krv::fuzz {
namespace {

constexpr std::uint8_t kDataMark = 0x57;

// The input, read from the front; an exhausted input reads as zeros, a line without faults.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes)
        : bytes(bytes) {}
    std::uint8_t Next() { return at < bytes.size() ? bytes[at++] : 0; }
    // A byte the line may add: anything but the data frame mark.
    std::uint8_t Stray() {
        const std::uint8_t byte = Next();
        return byte == kDataMark ? static_cast<std::uint8_t>(byte + 1) : byte;
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

class InputFaults final : public sim::FaultSource {
public:
    explicit InputFaults(Input& input)
        : input(input) {}

    sim::FaultDecision Decide(const sim::ReceivedFrame&) override {
        sim::FaultDecision decision;
        const std::uint8_t control = input.Next();
        switch (control & 0x07) {
        case 1:
            decision.noReply = true;
            break;
        case 2:
            decision.lost = true;
            break;
        case 3:
            decision.refuseWrite = true;
            break;
        case 4:
            decision.badChecksum = true;
            break;
        default:
            break;
        }
        decision.duplicate = (control & 0x08) != 0;
        if (control & 0x10)
            AddStray(decision.garbageBefore);
        if (control & 0x20)
            AddStray(decision.garbageAfter);
        if (control & 0x40)
            decision.delay = sim::milliseconds(input.Next() * 4);
        if (control & 0x80) {
            std::vector<std::size_t> cuts;
            for (int n = input.Next() % 4; n > 0; --n)
                cuts.push_back(1 + input.Next() % 40);
            std::sort(cuts.begin(), cuts.end());
            decision.cuts = cuts;
        }
        return decision;
    }

private:
    void AddStray(Bytes& bytes) {
        for (int n = 1 + input.Next() % 3; n > 0; --n)
            bytes.push_back(input.Stray());
    }

    Input& input;
};

class AutoUser final : public LinkUser {
public:
    explicit AutoUser(int retries)
        : retries(retries) {}
    void Notify(LinkNotice, const RadioIdentity&) override {}
    bool AskRetry() override { return retries-- > 0; }
    bool Confirm(LinkOperation) override { return true; }
    std::optional<std::string> AskPassword(const std::string&) override { return std::nullopt; }
    void Progress(int) override {}
    void OptionFlagsChanged() override {}
    void Finished(const LinkResult& finished) override {
        ++finishedCount;
        result = finished;
    }

    int retries;
    int finishedCount = 0;
    LinkResult result;
};

class FuzzData final : public LinkData {
public:
    explicit FuzzData(const CodeplugImage& image)
        : image(image) {}
    void InitCommData() override {}
    bool SetCommData() override { return true; }
    void TakeOverRead(const RadioIdentity&) override { taken = image; }
    void DecodeEmbeddedMessage() override {}
    std::string BandDescription(int) const override { return {}; }
    std::array<std::uint8_t, 16> GetFactoryTestData() const override { return testData; }
    void SetFactoryTestData(const std::array<std::uint8_t, 16>& bytes) override {
        testData = bytes;
    }

    const CodeplugImage& image;
    std::optional<CodeplugImage> taken;
    std::array<std::uint8_t, 16> testData{};
};

// The checksum a block's data frame carries.
std::uint8_t BlockSum(int address, std::span<const std::uint8_t> block) {
    unsigned sum = (address >> 8) + (address & 0xFF) + 16;
    for (const std::uint8_t byte : block)
        sum += byte;
    return static_cast<std::uint8_t>(sum);
}

// Neither the checksum nor one more than it (a spoilt checksum) is the data frame mark.
bool SafeSum(std::uint8_t sum) {
    return sum != kDataMark && sum != kDataMark - 1;
}

// A memory of `seed`'s bytes in which no byte is 57 and no block's checksum comes near it,
// without a radio password.
CodeplugImage Memory(std::uint8_t seed) {
    CodeplugImage memory;
    for (std::size_t i = 0; i < memory.bytes.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(i * 13 + i / 16 + seed);
        memory.bytes[i] = byte == kDataMark ? static_cast<std::uint8_t>(byte + 1) : byte;
    }
    std::fill_n(memory.bytes.begin() + 0x4C, 4, 0xFF);
    for (int block = 0; block < static_cast<int>(memory.bytes.size()); block += 16) {
        auto bytes = memory.Range(block, 16);
        while (!SafeSum(BlockSum(block, bytes)))
            bytes[15] = bytes[15] == 0x60 ? 0x61 : 0x60;
    }
    return memory;
}

bool Same(const CodeplugImage& a, const CodeplugImage& b, int from, int to) {
    return std::equal(a.bytes.begin() + from, a.bytes.begin() + to, b.bytes.begin() + from);
}

} // namespace
} // namespace krv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace krv;
    using fuzz::Require;
    fuzz::Input input({data, size});
    const std::uint8_t setup = input.Next();
    const LinkOperation operation = setup & 0x01 ? LinkOperation::Write : LinkOperation::Read;
    const bool factory = (setup & 0x02) != 0;
    sim::LineSettings settings;
    settings.baud = setup & 0x04 ? 9600 : 0;
    settings.delivery = static_cast<sim::Delivery>((setup >> 3) % 3);
    settings.splitSeed = setup;

    const CodeplugImage radioBefore = fuzz::Memory(1);
    sim::VirtualClock clock;
    AppState app;
    app.FactoryMode = factory;
    CodeplugImage image = operation == LinkOperation::Write ? fuzz::Memory(2) : CodeplugImage{};
    sim::VirtualPort port(clock);
    sim::VirtualTimer timer(clock);
    fuzz::AutoUser user((setup >> 5) & 0x03);
    fuzz::FuzzData records(image);
    // The program's tuning bytes, from a block that neither holds nor sums to 57 either way.
    const CodeplugImage tuning = fuzz::Memory(3);
    std::copy_n(tuning.bytes.begin(), 16, records.testData.begin());
    std::array<std::uint8_t, 16> merged = records.testData; // as the radio will hold them
    for (const std::size_t kept : {0u, 1u, 14u, 15u})
        merged[kept] = radioBefore.bytes[kept];
    while (!fuzz::SafeSum(fuzz::BlockSum(0, merged)))
        records.testData[2] = merged[2] = merged[2] == 0x60 ? 0x61 : 0x60;
    sim::SimulatedRadio radio({}, radioBefore);
    fuzz::InputFaults faults(input);
    sim::RadioLine line(radio, settings, faults);
    port.AttachLine(&line);
    sim::VirtualLoop loop(clock, port, timer, &line);
    LinkEngine engine(app, image, port, timer, user, records);
    app.comDevice = port.Device();

    Require(engine.Open(operation), "the virtual port did not open");
    engine.Start();
    Require(loop.RunWhile([&] { return engine.Busy(); }, 2'000'000), "the connection never ended");
    Require(user.finishedCount == 1, "a connection did not end with exactly one result");

    const CodeplugImage& after = radio.Memory();
    Require(fuzz::Same(after, radioBefore, 0x0010, 0x0100) &&
                fuzz::Same(after, radioBefore, 0x0150, 0x0170) &&
                fuzz::Same(after, radioBefore, 0x23F0, 0x4000),
            "the radio changed outside the written ranges");
    if (!factory || operation == LinkOperation::Read)
        Require(fuzz::Same(after, radioBefore, 0x0000, 0x0010), "the tuning bytes changed");
    if (!user.result.Succeeded())
        return 0;
    if (operation == LinkOperation::Read) {
        Require(records.taken && fuzz::Same(*records.taken, radioBefore, 0x0010, 0x23F0),
                "a read succeeded without exactly the radio's memory");
        if (factory)
            Require(std::equal(records.testData.begin(), records.testData.end(),
                               radioBefore.bytes.begin()),
                    "a factory read succeeded without the radio's tuning bytes");
        return 0;
    }
    Require(fuzz::Same(after, image, 0x0100, 0x0150) && fuzz::Same(after, image, 0x0170, 0x23F0),
            "a write succeeded without every block in the radio");
    if (factory) {
        Require(std::equal(merged.begin(), merged.end(), after.bytes.begin()),
                "a factory write succeeded without the tuning bytes in the radio");
    }
    return 0;
}

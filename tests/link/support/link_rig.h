#pragma once
// The link engine in process against the radio model: a virtual port and timer at the near end
// of the radio's line, a user whose answers the test scripts, and the records' side as a fake.

#include "codeplug/codeplug_image.h"
#include "link/link_engine.h"
#include "link/link_interfaces.h"
#include "radio-sim/harness/virtual_line.h"
#include "radio-sim/model/fault_injector.h"
#include "radio-sim/model/radio_line.h"
#include "radio-sim/model/simulated_radio.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace krv::test {

class ScriptedUser : public LinkUser {
public:
    void Notify(LinkNotice notice, const RadioIdentity& radio) override;
    bool AskRetry() override;
    bool Confirm(LinkOperation operation) override;
    std::optional<std::string> AskPassword(const std::string& current) override;
    void Progress(int percent) override;
    void OptionFlagsChanged() override { ++optionChanges; }
    void Finished(const LinkResult& result) override;

    // Answers, taken in order; when they run out: Cancel.
    std::deque<bool> retryAnswers;
    std::deque<std::optional<std::string>> passwordAnswers;
    bool confirm = true;
    std::function<void()> duringQuestion; // runs while a question is on screen
    std::function<void(int)> onProgress;

    std::vector<LinkNotice> notices;
    std::vector<std::string> noticeModels; // the radio's model with each notice
    int retryQuestions = 0;
    std::vector<LinkOperation> confirmations;
    std::vector<std::string> passwordShown; // the text the password dialog opened with
    std::vector<int> progress;
    int optionChanges = 0;
    int finishedCount = 0;
    LinkResult result;
};

class FakeData : public LinkData {
public:
    explicit FakeData(CodeplugImage& image)
        : image(image) {}
    void InitCommData() override;
    bool SetCommData() override;
    void TakeOverRead(const RadioIdentity& radio) override;
    void DecodeEmbeddedMessage() override { ++messageDecodes; }
    std::string BandDescription(int bandCode) const override;
    std::array<std::uint8_t, 16> GetFactoryTestData() const override { return testData; }
    void SetFactoryTestData(const std::array<std::uint8_t, 16>& bytes) override;

    CodeplugImage& image;
    bool encodes = true;
    int inits = 0;
    int encodeCalls = 0;
    int takeOvers = 0;
    int messageDecodes = 0;
    RadioIdentity takenOver;
    CodeplugImage imageAtTakeOver;
    std::array<std::uint8_t, 16> testData{};
    int testDataSets = 0;
};

// A line at 9600 baud handing each reply over whole; the link takes it for a real line.
sim::LineSettings PacedLine(sim::Delivery delivery = sim::Delivery::Whole);
// A line without pacing, as fast as a pseudo-terminal.
sim::LineSettings UnpacedLine(sim::Delivery delivery = sim::Delivery::Whole);

// A radio memory whose every block differs, without a password (0x004C..0x004F all FF).
CodeplugImage PatternMemory();

// An engine on the virtual port, its timer and the radio model.
struct LinkRig {
    explicit LinkRig(const sim::LineSettings& settings = PacedLine(),
                     const sim::RandomFaults& random = {}, std::vector<sim::NamedFault> named = {});

    // Opens the link for the operation and sends its wake-up.
    void Start(LinkOperation operation);
    // Lets the radio answer until the connection ends.
    void Run();
    // The radio answers the first `frames` frames; the link then waits for the answer to the
    // next one, which only the test gives (port.Arrive) or the timer replaces (timer.Fire):
    // 0 awaits the wake-up acknowledge, 1 the identification, 2 the password block, 3 the first
    // block's reply.
    void AnswerFrames(std::size_t frames);

    // Time passes without an event: long enough for a frame and its reply to cross the line.
    void Wait(std::chrono::milliseconds time = std::chrono::milliseconds(30));

    // The frames sent so far, of the given first byte.
    std::vector<Bytes> SentFrames(std::uint8_t command) const;
    const Bytes& LastSent() const { return port.sent.back(); }
    // The radio's data frame for the block at `address`, as it holds it now.
    Bytes RadioBlock(int address) const;

    sim::VirtualClock clock;
    AppState app;
    CodeplugImage image;
    sim::VirtualPort port{clock};
    sim::VirtualTimer timer{clock};
    ScriptedUser user;
    FakeData data{image};
    sim::SimulatedRadio radio{{}, PatternMemory()};
    sim::FaultInjector faults;
    sim::RadioLine line;
    sim::VirtualLoop loop{clock, port, timer, &line};
    LinkEngine engine{app, image, port, timer, user, data};
};

// A data frame for the given address carrying these bytes, built byte by byte.
Bytes FrameOf(int address, const std::vector<std::uint8_t>& data);
int AddressOf(const Bytes& frame);

} // namespace krv::test

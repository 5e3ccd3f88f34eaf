#pragma once

#include "link/link_engine.h"
#include "link/link_frames.h"
#include "link/link_interfaces.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace krv::test {

// Records what the engine writes and delivers the radio's bytes with the receive threshold
// honoured, as the real port does.
class FakePort : public SerialPort {
public:
    bool Open(int, const std::string&) override;
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    void ClearBuffers() override { input.clear(); }
    void SetReceiveThreshold(std::size_t count) override { threshold = count; }
    bool Write(const Bytes& bytes) override;
    Bytes TakeAllInput() override;

    // Bytes arriving from the radio; the receive event fires once the threshold is waiting.
    void Arrive(const Bytes& bytes);
    // The adapter vanished: closed, then reported.
    void Vanish();

    bool open = false;
    bool openable = true;
    bool writable = true;
    int opens = 0;
    std::size_t threshold = 1;
    Bytes input;
    std::vector<Bytes> sent;
};

class FakeTimer : public ReplyTimer {
public:
    void Start(int ms) override;
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }
    // The reply did not come in time.
    void Fire();

    bool active = false;
    int lastMs = 0;
};

class ScriptedUser : public LinkUser {
public:
    void ShowMessage(const std::string& text, LinkIcon icon) override;
    bool AskRetryCancel(const std::string& text) override;
    bool AskOkCancel(const std::string& text) override;
    std::optional<std::string> AskPassword(const std::string& current) override;
    void Progress(int percent) override { progress.push_back(percent); }
    void OptionFlagsChanged() override { ++optionChanges; }
    void Finished(LinkOperation operation, bool success, const std::string& text) override;

    // Answers, taken in order; when they run out: Cancel.
    std::deque<bool> retryAnswers;
    std::deque<std::optional<std::string>> passwordAnswers;
    bool confirm = true;
    std::function<void()> duringQuestion; // runs while a question is on screen

    std::vector<std::string> messages;
    std::vector<LinkIcon> icons;
    std::vector<std::string> questions;
    std::vector<std::string> passwordShown; // the text the password dialog opened with
    std::vector<int> progress;
    int optionChanges = 0;
    int finishedCount = 0;
    LinkOperation finishedOperation = kOperationNone;
    bool finishedSuccess = false;
    std::string finishedText;
};

class FakeData : public LinkData {
public:
    explicit FakeData(Codeplug& codeplug)
        : codeplug(codeplug) {}
    void InitCommData() override;
    bool SetCommData() override;
    void TakeOverRead(const RadioIdentity& radio) override;
    void DecodeEmbeddedMessage() override { ++messageDecodes; }
    std::string BandDescription(int bandCode) const override;
    std::array<std::uint8_t, 16> GetFactoryTestData() const override { return testData; }
    void SetFactoryTestData(const std::array<std::uint8_t, 16>& bytes) override;

    Codeplug& codeplug;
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

// A radio on the other end of the line, answering each frame as the KRV660 does.
struct FakeRadio {
    FakeRadio();
    // The radio's answer to a frame, or nothing.
    std::optional<Bytes> Answer(const Bytes& frame);
    Bytes IdentificationBlock() const;

    std::array<std::uint8_t, CodeplugImage::kSize> memory{};
    std::string model = "KRV660";
    std::uint8_t band = 49;
    std::string version = "V100";
    std::uint8_t options = 0;
    std::uint8_t status = 0;
    std::vector<int> writtenAddresses;
};

// Shared texts of the language file, so that the tests can tell the messages apart.
inline constexpr const char* kPortError = "Port error";
inline constexpr const char* kNoAnswer = "No answer";
inline constexpr const char* kReadDone = "Read done";
inline constexpr const char* kWriteDone = "Write done";
inline constexpr const char* kReadFailed = "Read failed";
inline constexpr const char* kWriteFailed = "Write failed";
inline constexpr const char* kMessageFailed = "Message read failed";

// An engine on fakes, with a radio that answers through Pump.
struct LinkRig {
    LinkRig();

    // Sets the Operation, opens the link and sends the wake-up (the factory one for a factory
    // write).
    void Start(LinkOperation operation);
    // Lets the radio answer the frame last sent (or the timer fire when it has nothing to
    // say) until the connection ends. `answer` may change or drop each answer.
    void Pump(const std::function<std::optional<Bytes>(const Bytes& frame,
                                                       std::optional<Bytes> reply)>& answer = {});
    // One step of Pump: answers the last frame sent, if it is new.
    bool AnswerLast();

    // The frames sent so far, of the given first byte.
    std::vector<Bytes> SentFrames(std::uint8_t command) const;

    AppState app;
    Codeplug codeplug;
    FakePort port;
    FakeTimer timer;
    ScriptedUser user;
    FakeData data{codeplug};
    FakeRadio radio;
    LinkEngine engine{app, codeplug, port, timer, user, data};
    std::size_t answered = 0;
};

// A data frame for the given address carrying these bytes.
Bytes FrameOf(int address, const std::vector<std::uint8_t>& data);
Bytes Repeat(std::uint8_t value, std::size_t count);

} // namespace krv::test

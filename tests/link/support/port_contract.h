#pragma once
// One contract for every serial port the link runs on: the in-process virtual port of the
// tests, the POSIX port of the command line and the Qt port of the windows. A harness gives each
// a far end that plays the radio and a way to let its events happen:
//
//   struct Harness {
//       SerialPort& Port();
//       std::string Device();                 // what Open takes
//       void RadioSends(const Bytes& bytes);   // bytes onto the line towards the port
//       Bytes RadioReceived();                 // what has reached the far end so far
//       void HangUp();                         // the far end goes away
//       void Pump(std::chrono::milliseconds time, const std::function<bool()>& done);
//   };

#include "link/link_interfaces.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace krv::test {

// Records the port's events and takes the input as the link engine does.
struct PortEvents : LinkEvents {
    explicit PortEvents(SerialPort& port)
        : port(port) {}
    void OnLinkReceive() override { received.push_back(port.TakeAllInput()); }
    void OnReplyTimeout() override {}
    void OnPortError(const std::string& reason) override { errors.push_back(reason); }

    SerialPort& port;
    std::vector<Bytes> received;
    std::vector<std::string> errors;
};

template <typename Harness> class SerialPortContract : public testing::Test {
protected:
    void SetUp() override {
        port().SetEventHandler(&events);
        ASSERT_TRUE(port().Open(0, harness.Device()));
    }
    void TearDown() override { port().SetEventHandler(nullptr); }

    SerialPort& port() { return harness.Port(); }
    void Pump(
        std::chrono::milliseconds time, const std::function<bool()>& done = [] { return false; }) {
        harness.Pump(time, done);
    }
    void PumpUntilReceived(std::size_t events) {
        Pump(std::chrono::seconds(2), [&] { return this->events.received.size() >= events; });
    }

    Harness harness;
    PortEvents events{port()};
};

TYPED_TEST_SUITE_P(SerialPortContract);

TYPED_TEST_P(SerialPortContract, OpensItsDeviceAndNoOther) {
    EXPECT_TRUE(this->port().IsOpen());
    this->port().Close();
    EXPECT_FALSE(this->port().IsOpen());
    EXPECT_FALSE(this->port().Open(0, "/dev/krv-no-such-device"));
    EXPECT_FALSE(this->port().IsOpen());
    EXPECT_TRUE(this->port().Open(0, this->harness.Device()));
}

TYPED_TEST_P(SerialPortContract, ReceiveEventWaitsForTheThresholdAndHandsOverEverything) {
    this->port().SetReceiveThreshold(22);
    this->harness.RadioSends(Bytes(10, 0x57));
    this->Pump(std::chrono::milliseconds(100));
    EXPECT_TRUE(this->events.received.empty()) << "ten bytes are not enough";
    this->harness.RadioSends(Bytes(13, 0x06));
    this->PumpUntilReceived(1);
    ASSERT_EQ(this->events.received.size(), 1u);
    EXPECT_EQ(this->events.received[0].size(), 23u); // the whole buffer, the extra byte included
    EXPECT_TRUE(this->port().TakeAllInput().empty());
}

TYPED_TEST_P(SerialPortContract, EveryArrivalAtThresholdOneIsAnEvent) {
    this->port().SetReceiveThreshold(1);
    this->harness.RadioSends({0x51});
    this->PumpUntilReceived(1);
    this->harness.RadioSends({0x58});
    this->PumpUntilReceived(2);
    ASSERT_EQ(this->events.received.size(), 2u);
    EXPECT_EQ(this->events.received[0], Bytes{0x51});
    EXPECT_EQ(this->events.received[1], Bytes{0x58});
}

TYPED_TEST_P(SerialPortContract, WrittenFramesReachTheRadioWholeAndInOrder) {
    const Bytes first{0x52, 0x00, 0x40, 0x10};
    const Bytes second{0x45, 0x4E, 0x44};
    ASSERT_TRUE(this->port().Write(first));
    // Nothing written is thrown away: the next frame follows the first once it has left.
    this->port().Drain();
    ASSERT_TRUE(this->port().Write(second));
    this->port().Drain();
    Bytes expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    Bytes received;
    this->Pump(std::chrono::seconds(2), [&] {
        const Bytes more = this->harness.RadioReceived();
        received.insert(received.end(), more.begin(), more.end());
        return received.size() >= expected.size();
    });
    EXPECT_EQ(received, expected);
}

TYPED_TEST_P(SerialPortContract, HangUpClosesThePortAfterWhatCameBeforeAndIsReportedOnce) {
    this->harness.RadioSends({0x06});
    this->PumpUntilReceived(1);
    this->harness.HangUp();
    this->Pump(std::chrono::seconds(2), [&] { return !this->events.errors.empty(); });
    this->Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(this->events.received, std::vector<Bytes>{{0x06}});
    EXPECT_EQ(this->events.errors.size(), 1u);
    EXPECT_FALSE(this->port().IsOpen());
    EXPECT_FALSE(this->port().Write({0x02}));
}

TYPED_TEST_P(SerialPortContract, ClosedPortIsSilentAndReopensEmpty) {
    this->port().SetReceiveThreshold(5);
    this->port().Close();
    EXPECT_FALSE(this->port().Write({0x02}));
    this->harness.RadioSends({0x06});
    this->Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(this->events.received.empty());
    // Reopened: nothing old waits, and every byte is an event again.
    ASSERT_TRUE(this->port().Open(0, this->harness.Device()));
    this->harness.RadioSends({0x0A});
    this->PumpUntilReceived(1);
    ASSERT_EQ(this->events.received.size(), 1u);
    EXPECT_EQ(this->events.received[0], Bytes{0x0A});
}

REGISTER_TYPED_TEST_SUITE_P(SerialPortContract, OpensItsDeviceAndNoOther,
                            ReceiveEventWaitsForTheThresholdAndHandsOverEverything,
                            EveryArrivalAtThresholdOneIsAnEvent,
                            WrittenFramesReachTheRadioWholeAndInOrder,
                            HangUpClosesThePortAfterWhatCameBeforeAndIsReportedOnce,
                            ClosedPortIsSilentAndReopensEmpty);

} // namespace krv::test

#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "link/link_engine.h"
#include "link/link_session.h"
#include "platform/posix/posix_reply_timer.h"
#include "platform/posix/posix_serial_port.h"
#include "serial_terminal_user.h"

namespace krv {

// One connection to the radio from the command line: the link engine on a POSIX port and
// timer, driven until the connection ends.
class SerialLink {
public:
    SerialLink(AppState& app, Codeplug& codeplug, LinkData& data, TerminalLinkUser& user);

    // Runs one of LinkSession's commands (Read, Write, ReadRMGDataFromRadio) to its end; true
    // when it succeeded. Why it failed has been printed.
    bool Run(bool (LinkSession::*command)());
    // Read back every write (the default), or only one during which something went wrong.
    void VerifyEveryWrite(bool every) { engine.SetVerifyEveryWrite(every); }

    // The memory as the radio sent it, kept before a successful read is decoded (the decoders
    // correct some bytes in the image itself).
    const CodeplugImage& ReceivedImage() const { return data.received; }

private:
    // The program's data, passed through, keeping the received image on the way.
    class KeepingData final : public LinkData {
    public:
        KeepingData(LinkData& data, const Codeplug& codeplug)
            : data(data)
            , codeplug(codeplug) {}
        void InitCommData() override { data.InitCommData(); }
        bool SetCommData() override { return data.SetCommData(); }
        void TakeOverRead(const RadioIdentity& radio) override {
            received = codeplug.image;
            data.TakeOverRead(radio);
        }
        void DecodeEmbeddedMessage() override {
            received = codeplug.image;
            data.DecodeEmbeddedMessage();
        }
        std::string BandDescription(int bandCode) const override {
            return data.BandDescription(bandCode);
        }
        std::array<std::uint8_t, 16> GetFactoryTestData() const override {
            return data.GetFactoryTestData();
        }
        void SetFactoryTestData(const std::array<std::uint8_t, 16>& bytes) override {
            data.SetFactoryTestData(bytes);
        }

        CodeplugImage received;

    private:
        LinkData& data;
        const Codeplug& codeplug;
    };

    PosixSerialPort port;
    PosixReplyTimer timer;
    TerminalLinkUser& user;
    KeepingData data;
    LinkEngine engine;
    LinkSession session;
};

} // namespace krv

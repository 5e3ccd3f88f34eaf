#pragma once

#include "link/link_interfaces.h"
#include "radio-sim/model/pseudo_terminal.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace krv::test {

// The radio's end of a pseudo-terminal, for the ports that open a real device.
struct PtyFarEnd {
    PtyFarEnd() { EXPECT_EQ(terminal.Open(), ""); }

    std::string Device() const { return terminal.DevicePath(); }
    void RadioSends(const Bytes& bytes) {
        ASSERT_EQ(write(terminal.MasterFd(), bytes.data(), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
    }
    Bytes RadioReceived() {
        Bytes bytes(256);
        const ssize_t count = read(terminal.MasterFd(), bytes.data(), bytes.size());
        bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
        return bytes;
    }
    void HangUp() { terminal.HangUp(); }

    sim::PseudoTerminal terminal;
};

} // namespace krv::test

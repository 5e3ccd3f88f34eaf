#pragma once

#include <string>

namespace krv::sim {

// The radio's end of the cable: the master side of a pseudo-terminal in raw mode. The program
// opens the slave device like a serial port.
class PseudoTerminal {
public:
    PseudoTerminal() = default;
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal() { HangUp(); }

    // Creates the terminal; on failure returns the reason.
    std::string Open();
    // Closes both ends: whoever holds the slave device sees the line go dead.
    void HangUp();

    int MasterFd() const { return master; }
    const std::string& DevicePath() const { return devicePath; }

private:
    int master = -1;
    // Our own descriptor of the slave side keeps the terminal (and its raw settings) alive while
    // the program has it closed; without it the master reports a hang-up between connections.
    int slave = -1;
    std::string devicePath;
};

// A symbolic link to the terminal for programs that want a fixed name; removed on destruction
// if it still points to the same device.
class DeviceLink {
public:
    DeviceLink() = default;
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;
    ~DeviceLink() { Remove(); }

    // Makes `linkPath` point to `target`; an old symbolic link there is replaced, anything else
    // is left alone and reported.
    std::string Create(const std::string& linkPath, const std::string& target);
    void Remove();

private:
    std::string linkPath;
    std::string target;
};

} // namespace krv::sim

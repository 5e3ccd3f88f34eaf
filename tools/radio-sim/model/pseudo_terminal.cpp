/*
 * Sets up the pseudo-terminal the simulated radio talks through, and an optional symbolic link to
 * its device. Open creates and unlocks a non-blocking master, opens the slave itself and puts it
 * in raw mode. HangUp releases both descriptors, and every failed step of Open falls back on it,
 * as does the destructor.
 */
#include "pseudo_terminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace krv::sim {
namespace {

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

} // namespace

std::string PseudoTerminal::Open() {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0)
        return SystemError("cannot create a pseudo-terminal");
    if (grantpt(master) != 0 || unlockpt(master) != 0) {
        // The message is built before HangUp because its close calls could change the errno it
        // reports.
        const std::string error = SystemError("cannot unlock the pseudo-terminal");
        HangUp();
        return error;
    }
    const char* name = ptsname(master);
    if (name == nullptr) {
        const std::string error = SystemError("cannot name the pseudo-terminal");
        HangUp();
        return error;
    }
    devicePath = name;
    slave = ::open(name, O_RDWR | O_NOCTTY);
    termios settings{};
    if (slave < 0 || tcgetattr(slave, &settings) != 0) {
        const std::string error = SystemError("cannot open " + devicePath);
        HangUp();
        return error;
    }
    // Raw bytes both ways: no echo, no line editing, no character translation.
    cfmakeraw(&settings);
    cfsetspeed(&settings, B9600);
    if (tcsetattr(slave, TCSANOW, &settings) != 0) {
        const std::string error = SystemError("cannot set raw mode on " + devicePath);
        HangUp();
        return error;
    }
    return {};
}

void PseudoTerminal::HangUp() {
    if (slave >= 0)
        ::close(slave);
    if (master >= 0)
        ::close(master);
    // Both reset to -1 so a later HangUp, such as the destructor's, closes nothing twice.
    slave = master = -1;
}

std::string DeviceLink::Create(const std::string& path, const std::string& device) {
    namespace fs = std::filesystem;
    std::error_code error;
    // symlink_status does not follow a link, so a link to a vanished device still counts as
    // existing and is replaced.
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status)) {
        if (!fs::is_symlink(status))
            return path + " exists and is not a symbolic link";
        fs::remove(path, error);
    }
    fs::create_symlink(device, path, error);
    if (error)
        return "cannot create the link " + path + ": " + error.message();
    linkPath = path;
    target = device;
    return {};
}

void DeviceLink::Remove() {
    if (linkPath.empty())
        return;
    std::error_code error;
    // Deleted only while it still points at this device; a link pointed elsewhere meanwhile is
    // left in place. Clearing the path makes the destructor's call do nothing.
    if (std::filesystem::read_symlink(linkPath, error) == target && !error)
        std::filesystem::remove(linkPath, error);
    linkPath.clear();
}

} // namespace krv::sim

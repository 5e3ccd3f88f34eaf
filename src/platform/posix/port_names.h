#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Serial devices get COM numbers by a fixed rule, so that the port number kept in "mysetup.ini"
// names the same device whatever else is plugged in:
//
//   /dev/ttyS0..31    COM1..32      (on-board ports)
//   /dev/ttyUSB0..31  COM33..64     (USB serial adapters)
//   /dev/ttyACM0..31  COM65..96     (USB modem-class adapters)
//   /dev/rfcomm0..31  COM97..128    (Bluetooth serial)
//   /dev/ttyAMA0..31  COM129..160   (ARM on-chip ports)
//   /dev/ttymxc0..31  COM161..192   (i.MX on-chip ports)
//
// Any other device, and an index above 31, has no COM number; such a device can still be used
// by giving its path.

// The COM number of a device given as "/dev/ttyUSB0" or "ttyUSB0"; 0 when it has none.
int ComNumberOfDevice(std::string_view device);

// The device path of a COM number ("/dev/ttyUSB0" for 33); empty when no rule gives it.
std::string DeviceOfComNumber(int number);

// The port list entry of a device: "COM33 (/dev/ttyUSB0)".
std::string PortEntryText(int number, std::string_view devicePath);

// The number of a port list entry ("COM33 (/dev/ttyUSB0)" or "COM33"); 0 when the entry does
// not start with COM and a number.
int PortNumberOfEntry(std::string_view entry);

// Empties `list` and adds one entry per device that has a COM number, in the order given
// (a device named twice is listed once). Returns the first port's number, 0 when there is none.
int ListPorts(std::vector<std::string>& list, const std::vector<std::string>& devices);

// True when one of the devices has this COM number.
bool PortExists(int number, const std::vector<std::string>& devices);

// The COM number of the first listed port, 0 when there is none.
int FirstPort(const std::vector<std::string>& devices);

// The entry the port dialog selects for a wanted port: the one with that number, else the
// first; -1 for an empty list.
int EntryIndexForPort(const std::vector<std::string>& list, int number);

} // namespace krv

#pragma once

#include "radio-sim/model/pseudo_terminal.h"
#include "radio-sim/model/radio_line.h"

#include <csignal>
#include <string>

namespace krv::sim {

// Serves the radio's line on the terminal: what the program writes goes into the line, and every
// piece of the radio's answer is written to the terminal on its own when its time has come.
// Returns when `stop` is set (by a signal delivered only inside the wait, with `waitMask`) or the
// radio hangs up; the result is an error text, empty on a normal end.
std::string RunOnTerminal(RadioLine& line, PseudoTerminal& terminal,
                          const volatile std::sig_atomic_t& stop, const sigset_t& waitMask);

} // namespace krv::sim

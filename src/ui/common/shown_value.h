#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace krv {

// The value a control shows, as the printout prints it: a text box's text, a list's selected
// text, a check box as "OFF" or "ON" in the language of LanguageIndex; empty for other controls.
QString ShownValueOf(const QWidget& control, std::int16_t LanguageIndex);

} // namespace krv

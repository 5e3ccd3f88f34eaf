#pragma once

#include <functional>

class QWidget;

namespace krv {

// Runs `hook` each time the field receives (or loses) the focus, just before the field itself
// handles that.
void OnFocusIn(QWidget& field, std::function<void()> hook);
void OnFocusOut(QWidget& field, std::function<void()> hook);

} // namespace krv

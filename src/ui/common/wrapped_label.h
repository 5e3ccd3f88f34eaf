#pragma once

class QLabel;
class QWidget;

namespace krv {

// A label named `name` whose text breaks into lines where the window is narrower than it.
QLabel* AddWrappedLabel(QWidget* parent, const char* name);

} // namespace krv

#pragma once

namespace krv {

// The application's title: the start of the main window's caption, the About window's title and
// the name of the per-user settings store.
inline constexpr char kApplicationTitle[] = "KRV660";

} // namespace krv

#pragma once

// Filling and choosing in a drop-down list without its change signals firing, as an editor does
// while it shows the records.

#include "codeplug/list_helpers.h"

#include <QComboBox>

#include <string>

namespace krv {

// Replaces the list's items by `items`.
void FillComboQuietly(QComboBox& box, const TextList& items);

// Selects the entry showing `text`, the first one when none does; no selection in an empty list.
void SelectComboTextQuietly(QComboBox& box, const std::string& text);

} // namespace krv

#pragma once

#include "files/data_document.h"

namespace krv {

// The saved copy := the records in memory, with the model text and the current band; in factory
// mode the tuning bytes too.
void TakeSavedCopy(const DataContext& context);
// The records in memory := the saved copy, its band becoming the current band.
void ApplySavedCopy(const DataContext& context);
// Whether the records differ from the saved copy. Texts compare without their trailing blanks
// and whatever follows a NUL; digit strings only over their stated length; channels are matched
// by number.
bool IsDataModified(const DataContext& context);

// The saved copy the records would give now.
SavedData CurrentSavedData(const DataContext& context);

} // namespace krv

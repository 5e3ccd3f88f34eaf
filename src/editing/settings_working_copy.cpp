/*
 * Writes an editor's copy of the settings back into the codeplug, then repairs the signalling
 * references.
 */
#include "editing/settings_working_copy.h"

#include "codeplug/signalling_references.h"

namespace krv {

void SettingsWorkingCopy::Store() {
    codeplug_.settings = copy_;
    RepairSignallingReferences(codeplug_);
}

} // namespace krv

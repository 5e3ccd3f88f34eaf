/*
 * Fills and selects in combo boxes while a QSignalBlocker holds back their signals, so an editor
 * loading records does not take these changes for the user's edits.
 */
#include "ui/common/combo_lists.h"

#include <QSignalBlocker>

namespace krv {

void FillComboQuietly(QComboBox& box, const TextList& items) {
    const QSignalBlocker quiet(&box);
    box.clear();
    for (const std::string& item : items)
        box.addItem(QString::fromStdString(item));
}

void SelectComboTextQuietly(QComboBox& box, const std::string& text) {
    const QSignalBlocker quiet(&box);
    const int found = box.findText(QString::fromStdString(text));
    // A text that is not found falls back to the first item; the index is -1 only when the list is
    // empty.
    box.setCurrentIndex(found >= 0 ? found : (box.count() > 0 ? 0 : -1));
}

} // namespace krv

/*
 * Creates a named, word-wrapping label owned by the given parent.
 */
#include "ui/common/wrapped_label.h"

#include <QLabel>

namespace krv {

QLabel* AddWrappedLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace krv

/*
 * Reads what a control displays, for the printout. Line edits, combo boxes and check boxes are
 * told apart by qobject_cast, and a check box becomes the built-in CheckOn or CheckOff text in the
 * given language.
 */
#include "ui/common/shown_value.h"

#include "app/built_in_messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace krv {

QString ShownValueOf(const QWidget& control, std::int16_t LanguageIndex) {
    if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        return box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&control))
        return list->currentText();
    if (const auto* check = qobject_cast<const QCheckBox*>(&control))
        return QString::fromStdString(
            BuiltInMessages(check->isChecked() ? BuiltInMessage::CheckOn : BuiltInMessage::CheckOff,
                            LanguageIndex));
    // Any other kind of widget gives an empty string.
    return {};
}

} // namespace krv

#pragma once

#include <QString>

#include <cstddef>

class QLineEdit;
class QWidget;

namespace krv {

// The text boxes of the DTMF editor and its special call composer. Each takes only its own
// characters, however they come (typing, the clipboard keys, the edit menu, a drop or the
// selection's middle-button paste are refused), selects its text on focus and moves on with
// Enter.

// A code box of `length` characters: 0-9, A-D (a-d typed become capitals), "*" and "#".
QLineEdit* NewDtmfCodeBox(QWidget& parent, const QString& name, std::size_t length);

// A three-digit ID box: digits only, zero-filled to three when it loses the focus.
QLineEdit* NewDtmfIdBox(QWidget& parent, const QString& name);

} // namespace krv

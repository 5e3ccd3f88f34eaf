#pragma once

#include <QString>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace krv {

// The key rules the editors' fields share.

// Enter (either key) moves the focus to the next field in tab order, as Tab does, and goes no
// further; a text box also selects its whole text when it receives the focus.
void InstallEditorKeys(QWidget& field);

// Moves the focus on as a Tab key would.
void MoveFocusOn(QWidget& field);
// Copy, cut and paste in any of their forms: the code and number boxes refuse them.
bool IsClipboardKey(const QKeyEvent& key);

// What a code or number box does after it took a character.
enum class AfterCharacter { kStay, kMoveOn };

// A code or number box: the editor keys above, plus: copy, cut and paste keys are discarded, and
// so is every character above code 127. Of the printable characters only those in `accepted`
// are taken; a lower-case letter whose capital is accepted becomes that capital. Backspace and
// other control characters pass unchanged. With kMoveOn, the focus moves on after each character
// taken, so a text is typed straight through a row of one-character boxes.
void InstallCodeBoxKeys(QLineEdit& box, const QString& accepted,
                        AfterCharacter after = AfterCharacter::kStay);

// Character sets of the usual boxes.
inline const QString kDigits = QStringLiteral("0123456789");
inline const QString kFrequencyCharacters = QStringLiteral("0123456789.");
inline const QString kNameCharacters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

} // namespace krv

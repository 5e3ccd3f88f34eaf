#pragma once

#include "editing/typed_characters.h"

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace krv {

// Copy, cut and paste in any of their forms: the code and number boxes refuse them.
bool IsClipboardKey(const QKeyEvent& key);

// Moves the focus on as a Tab key would.
void MoveFocusOn(QWidget& field);

// What a text box does with each character typed into it.
using CharacterRule = std::function<TypedCharacter(char32_t typed)>;

// The box takes typed characters by `rule`, judging each as it is typed, so a text already in
// the box stays whatever it holds. Copy, cut and paste keys are discarded, and so are drops,
// which would pass by the rule. Other keys (Enter, the arrows) are left to the box.
void InstallCharacterFilter(QLineEdit& box, CharacterRule rule);

} // namespace krv

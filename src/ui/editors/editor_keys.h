#pragma once

#include "editing/typed_characters.h"
#include "ui/common/character_filter.h"

#include <string_view>

class QLineEdit;
class QWidget;

namespace krv {

// The key rules the editors' fields share.

// Enter (either key) moves the focus to the next field in tab order, as Tab does, and goes no
// further; a text box also selects its whole text when it receives the focus.
void InstallEditorKeys(QWidget& field);

// A text box with the editor keys above that takes typed characters by `rule`. Copy, cut and
// paste keys are discarded, and so are drops and the box's edit menu, which would pass by the
// rule.
void InstallCharacterRule(QLineEdit& box, CharacterRule rule);

// What a code or number box does after it took a character.
enum class AfterCharacter { kStay, kMoveOn };

// A code or number box: characters by CodeBoxCharacter with the `accepted` set.
void InstallCodeBoxKeys(QLineEdit& box, std::string_view accepted,
                        AfterCharacter after = AfterCharacter::kStay);

// One box of the power-on message: characters by MessageBoxCharacter.
void InstallMessageBoxKeys(QLineEdit& box);

} // namespace krv

#pragma once

#include "app/language_texts.h"
#include "ui/main/main_commands.h"

#include <QString>

#include <string>

namespace krv {

// What an undo step is called, kept as language keys so that its text follows a language
// change: the text of `key` in `section`, without access key or closing "...", then `suffix`
// ("Edit channel" "12"). A step without a key is called by `suffix` alone.
struct StepName {
    std::string section = "OTHER";
    std::string key;
    std::string suffix;
};

// The step a main window command makes when it changes the records; a command not listed here
// is called by its menu entry's `caption` as it stood.
StepName CommandStepName(MainCommand command, const QString& caption);
// "Edit channel 12".
StepName ChannelEditStepName(int row);
// A change that came about outside any command (a read that ended while the window was in use).
StepName OutsideChangeStepName();

QString StepText(const StepName& name, const LanguageTexts& texts);

} // namespace krv

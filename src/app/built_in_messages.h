#pragma once

#include <cstdint>
#include <string>

namespace krv {

// The texts the program carries itself, in both languages, instead of taking them from the
// language file.
enum class BuiltInMessage {
    ReadTitle,         // title of the progress window while reading the radio
    WriteTitle,        // ... while writing it
    ProgressLabel,     // label beside its percentage
    ReadConfirmation,  // question before a read
    WriteConfirmation, // question before a write
    WrongModel,        // the radio's identification does not match
    RadioKilled,
    RadioStunned,
    WrongVersion,
    WrongBand,
    NewData,        // question before clearing all data
    FileError,      // any data or contact book file that cannot be read or written
    OverwriteFile,  // question before saving over an existing file
    UnsavedChanges, // question before discarding modified data
    DataFileType,   // file type name in the Open and Save dialogs
    FrequencyDataCleared,
    WarningTitle,
    CloseButton, // caption of every button named CommandClose
    PrintButton,
    HelpButton, // caption of every button named CommandHelp
    CheckOff,   // a check box that is clear, as the printout shows it
    CheckOn,    // ... that is set
};

// The entry's text for LanguageIndex 2 (Chinese); any other index gives the English text.
// Line breaks are CR LF.
std::string BuiltInMessages(BuiltInMessage entry, std::int16_t LanguageIndex);

} // namespace krv

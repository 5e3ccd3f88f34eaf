#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace krv {

// The print selection dialog's ten check boxes; the sections print in this order. The VHF and
// radio channel boxes are hidden and print nothing.
enum class PrintSection {
    Channels = 0,
    VhfChannels = 1,
    RadioChannels = 2,
    Option = 3,
    Dtmf = 4,
    TwoTone = 5,
    FiveTone = 6,
    ContactBook = 7,
    Embedded = 8,
    Alarm = 9,
};
inline constexpr int kPrintSectionCount = 10;

// Which check boxes are ticked, by PrintSection.
using PrintSelection = std::array<bool, kPrintSectionCount>;

bool IsHiddenSection(PrintSection section);

// A check box's caption; the alarm's is language text 2600, given as `alarmCaption`.
QString SectionCaption(PrintSection section, std::int16_t LanguageIndex,
                       const QString& alarmCaption);

// The command line's names: "channels", "option", "dtmf", "2tone", "5tone", "book", "embedded",
// "alarm"; nothing for an unknown name.
std::optional<PrintSection> SectionOfName(std::string_view name);
// The printed sections (the hidden ones left out), all ticked.
PrintSelection AllPrintedSections();
// A comma-separated list of names; sets `error` for an unknown or empty one.
PrintSelection SelectionOfNames(std::string_view names, std::string& error);

} // namespace krv

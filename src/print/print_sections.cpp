/*
 * Maps each PrintSection to its captions and command-line name through one table indexed by the
 * enum's value. Hidden sections, captions and the parsing of name lists all derive from that
 * table.
 */
#include "print/print_sections.h"

namespace krv {

namespace {

struct SectionEntry {
    const char* english;
    const char* chinese;
    const char* name; // on the command line; none for the hidden boxes
};

// In PrintSection order.
constexpr std::array<SectionEntry, kPrintSectionCount> kSections = {{
    {"Channel Infomation", "信道信息", "channels"},
    {"VHF Channel Infomation", "VHF信道信息", nullptr},
    {"Radio Channel Infomation", "Radio信道信息", nullptr},
    {"Option", "功能设定", "option"},
    {"DTMF", "DTMF", "dtmf"},
    {"2Tone", "2Tone", "2tone"},
    {"5Tone", "5Tone", "5tone"},
    {"Communication Book", "通信簿", "book"},
    {"Embedded Message", "嵌入信息", "embedded"},
    {nullptr, nullptr, "alarm"},
}};

} // namespace

bool IsHiddenSection(PrintSection section) {
    // A null name marks a hidden box. The alarm has no captions but does have a name, so it is not
    // hidden.
    return kSections[static_cast<std::size_t>(section)].name == nullptr;
}

QString SectionCaption(PrintSection section, std::int16_t LanguageIndex,
                       const QString& alarmCaption) {
    const SectionEntry& entry = kSections[static_cast<std::size_t>(section)];
    if (!entry.english)
        return alarmCaption;
    // Language index 2 takes the Chinese caption; any other index takes the English one.
    return QString::fromUtf8(LanguageIndex == 2 ? entry.chinese : entry.english);
}

std::optional<PrintSection> SectionOfName(std::string_view name) {
    // Entries without a name are skipped. "2tone" gives TwoTone; an unknown name gives nothing.
    for (std::size_t i = 0; i < kSections.size(); ++i)
        if (kSections[i].name && name == kSections[i].name)
            return static_cast<PrintSection>(i);
    return std::nullopt;
}

PrintSelection AllPrintedSections() {
    PrintSelection selection{};
    // Eight of the ten sections come out ticked.
    for (int i = 0; i < kPrintSectionCount; ++i)
        selection[i] = !IsHiddenSection(static_cast<PrintSection>(i));
    return selection;
}

PrintSelection SelectionOfNames(std::string_view names, std::string& error) {
    PrintSelection selection{};
    // For "dtmf,book", Dtmf is set, then "book" has no comma after it, so substr takes the rest
    // and the loop returns. An empty list or a trailing comma yields an empty name, which fails
    // and returns nothing ticked. Repeated names only tick again.
    while (true) {
        const std::size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        const auto section = SectionOfName(name);
        if (!section) {
            error = "unknown section \"" + std::string(name) +
                    "\" (channels, option, dtmf, 2tone, 5tone, book, embedded, alarm)";
            return {};
        }
        selection[static_cast<std::size_t>(*section)] = true;
        if (comma == std::string_view::npos)
            return selection;
        names.remove_prefix(comma + 1);
    }
}

} // namespace krv

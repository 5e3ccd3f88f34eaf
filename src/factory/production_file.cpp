#include "factory/production_file.h"

#include "app/atomic_file.h"
#include "codeplug/bulk_codec.h"

#include <optional>

namespace krv {

namespace {

constexpr std::array<std::optional<CodecSection>, kProductionBoxCount> kBoxSections{
    CodecSection::Frequency,
    std::nullopt,
    std::nullopt,
    std::nullopt,
    CodecSection::Option,
    std::nullopt,
    CodecSection::Dtmf,
    CodecSection::TwoTone,
    CodecSection::FiveTone,
    CodecSection::Alert,
    CodecSection::DtmfContactBook,
    CodecSection::Scan,
};

constexpr std::string_view kLineEnd = "\r\n";

} // namespace

std::string ProductionFileText(const ChannelSheet& sheet, const CodeplugImage& image) {
    std::string text;
    text += std::to_string(sheet.Rows().size()) + "," + std::to_string(ChannelSheet::kColumns);
    text += kLineEnd;
    for (const ChannelSheet::Row& row : sheet.Rows()) {
        for (const std::string& cell : row)
            text.append("\"").append(cell).append("\"").append(kLineEnd);
    }
    for (const std::uint8_t mark : sheet.marks())
        text.append(std::to_string(mark)).append(kLineEnd);
    for (const std::uint8_t byte : image.bytes)
        text.append(std::to_string(byte)).append(kLineEnd);
    return text;
}

bool ExportProductionFile(const std::filesystem::path& path, const ChannelSheet& sheet,
                          const CodeplugImage& image) {
    return WriteFileAtomically(path, ProductionFileText(sheet, image));
}

std::set<CodecSection> SelectedSections(const ProductionSections& boxes) {
    std::set<CodecSection> sections;
    for (std::size_t k = 0; k < kProductionBoxCount; ++k) {
        if (boxes[k] && kBoxSections[k])
            sections.insert(*kBoxSections[k]);
    }
    return sections;
}

bool RunProductionExport(Codeplug& codeplug, const AppState& app, MessageSink& messages,
                         const ProductionSections& boxes, const std::filesystem::path& path) {
    ChannelSheet sheet(app, messages, SelectedSections(boxes));
    InitCommData(codeplug.image, &sheet);
    SetCommData(codeplug, CodecEnv{app, messages, &sheet});
    if (!ExportProductionFile(path, sheet, codeplug.image)) {
        messages.ShowMessage(std::string(kProductionFileError));
        return false;
    }
    return true;
}

} // namespace krv

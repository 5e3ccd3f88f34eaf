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

std::string ProductionFileText(const ChannelSheet& sheet, const ChangeMarks& marks,
                               const CodeplugImage& image) {
    std::string text;
    text += std::to_string(sheet.rows.size()) + "," + std::to_string(ChannelSheet::kColumns);
    text += kLineEnd;
    for (const ChannelSheet::Row& row : sheet.rows) {
        for (const std::string& cell : row)
            text.append("\"").append(cell).append("\"").append(kLineEnd);
    }
    for (const std::uint8_t mark : marks)
        text.append(std::to_string(mark)).append(kLineEnd);
    for (const std::uint8_t byte : image.bytes)
        text.append(std::to_string(byte)).append(kLineEnd);
    return text;
}

bool ExportProductionFile(const std::filesystem::path& path, const ChannelSheet& sheet,
                          const ChangeMarks& marks, const CodeplugImage& image) {
    return WriteFileAtomically(path, ProductionFileText(sheet, marks, image));
}

CodecSections SelectedSections(const ProductionSections& boxes) {
    CodecSections sections;
    for (std::size_t k = 0; k < kProductionBoxCount; ++k) {
        if (boxes[k] && kBoxSections[k])
            sections.Add(*kBoxSections[k]);
    }
    return sections;
}

bool RunProductionExport(Codeplug& codeplug, const AppState& app, MessageSink& messages,
                         const ProductionSections& boxes, const std::filesystem::path& path) {
    InitCommData(codeplug.image);
    const EncodeOutcome outcome = SetCommData(codeplug);
    if (!outcome.Succeeded()) {
        messages.ShowMessage(EncodeFailureText(*outcome.failure));
        return false;
    }
    const CodecSections selected = SelectedSections(boxes);
    ChannelSheet sheet;
    if (selected.Contains(CodecSection::Frequency))
        sheet = BuildChannelSheet(codeplug.channels, app, messages);
    if (!ExportProductionFile(path, sheet, codeplug.image.written.MarksOf(selected),
                              codeplug.image)) {
        messages.ShowMessage(std::string(kProductionFileError));
        return false;
    }
    return true;
}

} // namespace krv

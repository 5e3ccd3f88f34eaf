/*
 * Writes the production station's export: a channel sheet, the change marks of the selected
 * sections and the full encoded image, one decimal or quoted item per line. kBoxes ties each
 * dialog box to an encoder section. SelectedSections turns ticks into sections, and
 * ProductionSectionsNamed builds the ticks from a command-line list. RunProductionExport encodes a
 * copy of the codeplug, takes the marks, builds the sheet and writes the file, in that order.
 */
#include "factory/production_file.h"

#include "app/atomic_file.h"
#include "codeplug/bulk_codec.h"

#include <algorithm>
#include <memory>

namespace krv {

namespace {

// The order must match the dialog's boxes and the ProductionSections indices. Only box 0 is always
// ticked.
constexpr std::array<ProductionBox, kProductionBoxCount> kBoxes{{
    {"信道", true, true, "", CodecSection::Frequency},
    {"收音机", false, false, "", std::nullopt},
    {"AM", false, false, "", std::nullopt},
    {"MSK", false, false, "", std::nullopt},
    {"整机功能", true, false, "option", CodecSection::Option},
    {"组信道", false, false, "", std::nullopt},
    {"DTMF", true, false, "dtmf", CodecSection::Dtmf},
    {"2Tone", true, false, "2tone", CodecSection::TwoTone},
    {"5Tone", true, false, "5tone", CodecSection::FiveTone},
    {"紧急报警", true, false, "alert", CodecSection::Alert},
    {"通讯簿", true, false, "book", CodecSection::DtmfContactBook},
    // Hidden, so never ticked: the scan block is never marked.
    {"信道扫描信息", false, false, "", CodecSection::Scan},
}};

constexpr std::string_view kLineEnd = "\r\n";

// The empty-name check keeps a blank list item from matching a box whose optionName is "". The
// hidden scan box has such a name, so it can never be named.
std::optional<std::size_t> BoxNamed(std::string_view name) {
    for (std::size_t k = 0; k < kProductionBoxCount; ++k)
        if (!name.empty() && kBoxes[k].optionName == name)
            return k;
    return std::nullopt;
}

} // namespace

std::string ProductionFileText(const ChannelSheet& sheet, const ChangeMarks& marks,
                               const CodeplugImage& image) {
    std::string text;
    // A sheet of 2 rows starts "2,9", followed by 18 quoted cells, then one line per mark and one
    // per image byte.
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
        // A ticked box without a section, such as box 1, is accepted and adds nothing.
        if (boxes[k] && kBoxes[k].section)
            sections.Add(*kBoxes[k].section);
    }
    return sections;
}

const std::array<ProductionBox, kProductionBoxCount>& ProductionBoxes() {
    return kBoxes;
}

ProductionSections DefaultProductionSections() {
    ProductionSections boxes{};
    for (std::size_t k = 0; k < kProductionBoxCount; ++k)
        boxes[k] = kBoxes[k].alwaysTicked;
    return boxes;
}

std::optional<ProductionSections> ProductionSectionsNamed(std::string_view names,
                                                          std::string& error) {
    ProductionSections boxes = DefaultProductionSections();
    if (names.empty())
        return boxes;
    // Example "option,dtmf": the first pass takes "option" up to the comma at 6. The second pass
    // finds no comma, so min gives the size and "dtmf" is taken; start then passes the size and
    // the loop ends. A trailing comma leaves an empty last name, which fails.
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t comma = std::min(names.find(',', start), names.size());
        const std::string_view name = names.substr(start, comma - start);
        const auto box = BoxNamed(name);
        if (!box) {
            error = "unknown section \"" + std::string(name) +
                    "\" (option, dtmf, 2tone, 5tone, alert, book)";
            return std::nullopt;
        }
        boxes[*box] = true;
        start = comma + 1;
    }
    return boxes;
}

ProductionExportResult RunProductionExport(const Codeplug& codeplug, const AppState& app,
                                           MessageSink& messages, const ProductionSections& boxes,
                                           const std::filesystem::path& path) {
    // Encoding works on a heap copy, so the InitCommData reset or a failed encode leaves the
    // caller's codeplug as it was.
    auto encoded = std::make_unique<Codeplug>(codeplug);
    InitCommData(encoded->image);
    const EncodeOutcome outcome = SetCommData(*encoded);
    if (!outcome.Succeeded()) {
        messages.ShowMessage(EncodeFailureText(*outcome.failure));
        // Nothing is written after an encode failure, so an existing file keeps its contents.
        return ProductionExportResult::EncodeFailed;
    }
    const CodecSections selected = SelectedSections(boxes);
    ChannelSheet sheet;
    // Without the channel box the sheet stays empty and the file starts "0,9".
    if (selected.Contains(CodecSection::Frequency))
        sheet = BuildChannelSheet(encoded->channels, app, messages);
    // Only the selected sections' marks go out, but the image is always written whole.
    if (!ExportProductionFile(path, sheet, encoded->image.written.MarksOf(selected),
                              encoded->image))
        return ProductionExportResult::FileNotWritten;
    return ProductionExportResult::Written;
}

} // namespace krv

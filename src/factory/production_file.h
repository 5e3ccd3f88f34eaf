#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/codeplug.h"
#include "factory/channel_sheet.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace krv {

// The production station's file (".EPM"), one item per line, CR LF: "R,9"; the 9R sheet cells
// row by row, each in double quotes; the 1,024 change marks; the 16,384 image bytes; numbers in
// decimal.
std::string ProductionFileText(const ChannelSheet& sheet, const ChangeMarks& marks,
                               const CodeplugImage& image);

// Writes the file in one step; false when it cannot be written (an old file then stays).
bool ExportProductionFile(const std::filesystem::path& path, const ChannelSheet& sheet,
                          const ChangeMarks& marks, const CodeplugImage& image);

// The export dialog's twelve section boxes, in order; box k ticked selects the encoder whose
// written blocks are marked (boxes 1, 2, 3 and 5 have none; box 0 also lists the channels).
inline constexpr std::size_t kProductionBoxCount = 12;
using ProductionSections = std::array<bool, kProductionBoxCount>;
CodecSections SelectedSections(const ProductionSections& boxes);

// One box as the dialog shows it. The captions are the production line's own, in Chinese
// whatever the program's language.
struct ProductionBox {
    std::string_view caption;
    bool shown;
    bool alwaysTicked;                   // ticked and cannot be cleared: the channels
    std::string_view optionName;         // its name in the command line's --sections; "" for none
    std::optional<CodecSection> section; // the encoder whose written blocks it marks
};
const std::array<ProductionBox, kProductionBoxCount>& ProductionBoxes();

// The boxes a new dialog starts with: the channels alone.
ProductionSections DefaultProductionSections();
// The default boxes plus those a comma-separated list of option names ticks ("option,dtmf").
// An empty list ticks no more; an unknown or empty name sets `error` and gives nothing.
std::optional<ProductionSections> ProductionSectionsNamed(std::string_view names,
                                                          std::string& error);

inline constexpr std::string_view kProductionFileError = "错误！文件无法操作！";

// What an export came to.
enum class ProductionExportResult { Written, EncodeFailed, FileNotWritten };

// The whole export, the same for the dialog and the command line: the records encoded into a
// fresh image (a copy; neither the records nor the program's image change), the blocks the
// selected sections wrote marked, the channel sheet when the channel box is ticked, then the
// file. An encoder that fails shows its message ("<encoder>Error") and nothing is written, so
// the station never gets a half-encoded image. A file that cannot be written is left to the
// caller to report (the window with kProductionFileError); an old file stays as it was.
ProductionExportResult RunProductionExport(const Codeplug& codeplug, const AppState& app,
                                           MessageSink& messages, const ProductionSections& boxes,
                                           const std::filesystem::path& path);

} // namespace krv

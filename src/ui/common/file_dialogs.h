#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace krv {

// Where a window asks for a file's name: the chosen path, or nothing when the box was cancelled.
// Tests answer in place of the user.
struct FileDialogPair {
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& filter)>
        openFile;
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& proposed,
                                                       const QString& filter)>
        saveFile;
};

// The file Open and Save boxes. A name typed into the Save box without an extension gets
// `defaultSuffix`; saving over a file is not questioned, as the window's own command says what
// it writes.
FileDialogPair StandardFileDialogPair(const QString& defaultSuffix);

} // namespace krv

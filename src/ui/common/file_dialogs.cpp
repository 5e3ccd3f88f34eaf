/*
 * Builds the pair of file-choosing functions a window uses. Open goes through QFileDialog's static
 * helper, and save through a dialog object set up for saving. Both turn a cancelled or empty
 * choice into an empty optional through ChosenPath.
 */
#include "ui/common/file_dialogs.h"

#include <QFileDialog>

namespace krv {

namespace {

std::optional<std::filesystem::path> ChosenPath(const QString& name) {
    // The dialogs give an empty name when the user cancels.
    if (name.isEmpty())
        return std::nullopt;
    return std::filesystem::path(name.toStdString());
}

} // namespace

FileDialogPair StandardFileDialogPair(const QString& defaultSuffix) {
    FileDialogPair dialogs;
    dialogs.openFile = [](QWidget* parent, const QString& filter) {
        return ChosenPath(QFileDialog::getOpenFileName(parent, QString(), QString(), filter));
    };
    // defaultSuffix is captured by value, so the returned function still works after the argument
    // is gone.
    dialogs.saveFile = [defaultSuffix](QWidget* parent, const QString& proposed,
                                       const QString& filter) {
        QFileDialog dialog(parent, QString(), proposed, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // A rejected dialog, or one with no selected file, gives no path.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::optional<std::filesystem::path>();
        return ChosenPath(dialog.selectedFiles().constFirst());
    };
    return dialogs;
}

} // namespace krv

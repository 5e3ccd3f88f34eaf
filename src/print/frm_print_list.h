#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "print/print_sections.h"

#include <QDialog>
#include <QPrinter>

#include <array>
#include <filesystem>

class QCheckBox;

namespace krv {

// The print selection: which sections to print, then a print preview from which the user
// prints, or a PDF file of the same pages. The dialog closes once the pages went to the printer
// or into the file; a cancelled or failed job leaves it open.
class FrmPrintList : public QDialog {
    Q_OBJECT

public:
    FrmPrintList(const AppState& app, const Codeplug& codeplug,
                 const std::filesystem::path& dataFile, QWidget* parent = nullptr);

    PrintSelection Selection() const;
    // Writes the ticked sections to a PDF file; closes the dialog when it was written. Warns and
    // writes nothing when no section is ticked; shows why when the file cannot be written.
    void SaveAsPdf(const QString& file);

private:
    bool AnySelected();
    void SelectAll(bool ticked);
    void OnSet();
    void OnOk();
    void OnSaveAsPdf();
    void ShowFailure(const QString& text);

    const AppState& app_;
    const Codeplug& codeplug_;
    std::filesystem::path dataFile_;
    std::array<QCheckBox*, kPrintSectionCount> boxes_{};
    QPrinter printer_;
};

// Opens the print selection modally over the main window.
void OpenPrintList(QWidget* parent, const AppState& app, const Codeplug& codeplug,
                   const std::filesystem::path& dataFile);

} // namespace krv

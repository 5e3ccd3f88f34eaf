#pragma once

#include "factory/tuning_fields.h"
#include "files/data_document.h"
#include "ui/common/file_dialogs.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace krv {

// The factory's test data window: the radio's tuning bytes in hexadecimal, loaded from and saved
// to test data files (".ted"). It works on a copy; OK makes the copy the tuning bytes, Cancel
// leaves them as they were. Its title, labels and file buttons are the program's own texts in
// both languages.
class FrmTestData : public QDialog {
    Q_OBJECT

public:
    FrmTestData(const DataContext& context, QWidget* parent = nullptr);

    void SetFileDialogs(FileDialogPair dialogs);

    // The box of a position; nullptr for the positions without a visible box.
    QLineEdit* Field(int position) const;

private:
    void ShowWorkingCopy();
    // The boxes made into the working copy. A box without a byte value is named in a message
    // and takes the focus; the copy then stays as it was and the result is false.
    bool TakeFields();
    void ShowFileError();
    void OnLoad();
    void OnSave();
    void OnOk();

    DataContext context_;
    FactoryTestBlock workingCopy_;
    std::array<QLineEdit*, kTuningPositions> fields_{};
    FileDialogPair dialogs_ = StandardFileDialogPair("ted");
};

// Shows the window modally; true when OK replaced the tuning bytes.
bool OpenTestData(QWidget* parent, const DataContext& context);

} // namespace krv

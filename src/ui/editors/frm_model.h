#pragma once

#include "files/data_document.h"

#include <QDialog>
#include <QString>

#include <filesystem>
#include <functional>

class QComboBox;

namespace krv {

// Shows the warning before a band change wipes the data; true when the user answers OK. Tests
// answer in place of the user.
using BandChangeWarning =
    std::function<bool(QWidget* parent, const QString& title, const QString& text)>;

// The warning as a message box with an exclamation mark and OK and Cancel.
bool AskBandChange(QWidget* parent, const QString& title, const QString& text);

// The model and band window: shows the model and the band of the data in memory; OK applies a
// band that differs from the current one, after a warning, by making new data for it.
class FrmModel : public QDialog {
    Q_OBJECT

public:
    FrmModel(const DataContext& context, std::filesystem::path initFolder,
             QWidget* parent = nullptr);

    void SetBandChangeWarning(BandChangeWarning warning);
    // True once OK has changed the band.
    bool BandChanged() const { return bandChanged_; }

private:
    void OnOk();

    DataContext context_;
    std::filesystem::path initFolder_;
    BandChangeWarning warning_ = AskBandChange;
    QComboBox* bands_ = nullptr;
    bool bandChanged_ = false;
};

// Opens the window modally; true when the band was changed and new data made, which the main
// window then shows and for which the link forgets the last radio's status.
bool OpenModelSetup(QWidget* parent, const DataContext& context,
                    const std::filesystem::path& initFolder);

} // namespace krv

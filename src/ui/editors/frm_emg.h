#pragma once

#include "app/app_state.h"
#include "codeplug/function_settings.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;

namespace krv {

// The embedded information viewer: the factory and dealer information read from the radio, every
// field disabled. Its texts are the program's own in both languages, not the language file's.
class FrmEMG : public QDialog {
    Q_OBJECT

public:
    // Loading fills every field, so the window serves the printout without being shown.
    FrmEMG(const AppState& app, const EmbeddedMessage& message, QWidget* parent = nullptr);

    // Fills every field from the record.
    void ShowByData();

private:
    const AppState& app_;
    const EmbeddedMessage& message_;
    QComboBox* model_ = nullptr;
    QComboBox* band_ = nullptr;
    QPlainTextEdit* repairReason_ = nullptr;
};

// Shows the viewer modally.
void OpenEmbeddedInfo(QWidget* parent, const AppState& app, const EmbeddedMessage& message);

} // namespace krv

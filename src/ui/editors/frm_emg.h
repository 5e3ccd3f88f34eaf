#pragma once

#include "app/app_state.h"
#include "codeplug/function_settings.h"
#include "ui/common/shown_rows.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;

namespace krv {

// The embedded information viewer: the factory and dealer information read from the radio, every
// field disabled. Its texts are the program's own in both languages, not the language file's.
class FrmEMG : public QDialog, public ShownRowsSource {
    Q_OBJECT

public:
    // Loading fills every field, so the window serves the printout without being shown.
    FrmEMG(const AppState& app, const EmbeddedMessage& message, QWidget* parent = nullptr);

    // Fills every field from the record.
    void ShowByData();

    QString ShownTitle() const override;
    // The main column, the repair reason, then the dealer frame.
    std::vector<ShownRow> ShownRows() const override;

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

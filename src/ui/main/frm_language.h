#pragma once

#include "app/app_state.h"
#include "app/program_paths.h"

#include <QDialog>

class QComboBox;

namespace krv {

// The language dialog: English or Chinese for the rest of the run (the choice is not stored;
// the next start takes the language from the system locale again). OK makes the chosen language
// current; the caller then translates its windows again.
class FrmLanguage : public QDialog {
    Q_OBJECT

public:
    FrmLanguage(AppState& app, const ProgramPaths& paths, QWidget* parent = nullptr);

    void accept() override;

private:
    AppState& app_;
    const ProgramPaths& paths_;
    QComboBox* Combo1 = nullptr;
};

} // namespace krv

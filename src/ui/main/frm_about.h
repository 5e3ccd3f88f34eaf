#pragma once

#include "app/app_state.h"

#include <QDialog>

namespace krv {

// The About window: title, program version, description, the Qt and system versions and the
// disclaimer; OK closes it.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(const AppState& app, QWidget* parent = nullptr);
};

// "major.minor.revision" of this build.
QString ProgramVersion();

} // namespace krv

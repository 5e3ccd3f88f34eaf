#pragma once

#include "app/app_state.h"

#include <QDialog>

namespace krv {

// The About window: title, program version, disclaimer and description; OK closes it.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(const AppState& app, QWidget* parent = nullptr);

private:
    void ShowSystemInfo();
};

// "major.minor.revision" of this build.
QString ProgramVersion();

} // namespace krv

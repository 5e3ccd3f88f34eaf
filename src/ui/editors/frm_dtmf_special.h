#pragma once

#include "app/app_state.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace krv {

class FrmDTMF;

// The DTMF special call composer, over the DTMF settings editor: it builds a call code from the
// editor's separator and own ID (and, for ANI, the three-digit code of the radio called) and
// writes it into the editor's code box that last had the focus. It stores nothing itself.
class FrmDTMFSpecial : public QDialog {
    Q_OBJECT

public:
    FrmDTMFSpecial(FrmDTMF& editor, const AppState& app);

private:
    void ShowPeerCode();
    void OnOk();

    FrmDTMF& editor_;
    QComboBox* callType_ = nullptr;
    QLabel* peerCaption_ = nullptr;
    QLineEdit* peerCode_ = nullptr;
};

// Opens the composer modally over the editor.
void OpenDtmfSpecialCall(FrmDTMF& editor, const AppState& app);

} // namespace krv

#pragma once

#include "app/app_state.h"
#include "ui/editors/frm_5tone.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace krv {

// The special call editor over the 5-Tone editor: composes a data call, an ANI call or a PTT ID
// and puts it into a code list entry or a PTT ID code box of the 5-Tone editor, whose own OK or
// Cancel decides whether it lasts. The ANI separator chosen at OK is kept in the 5-Tone editor's
// working copy, so it is offered again while that editor stays open.
class FrmSpecial : public QDialog {
    Q_OBJECT

public:
    FrmSpecial(Frm5Tone& editor, const AppState& app, SpecialCallTarget target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* NewIdBox(QWidget& parent, const char* name);
    void ShowCallType();
    void OnOk();
    std::string Text(const char* section, const char* key) const;

    Frm5Tone& editor_;
    const AppState& app_;
    SpecialCallTarget target_;
    QComboBox* entry_ = nullptr;
    QComboBox* callType_ = nullptr;
    QGroupBox* dataFrame_ = nullptr;
    QLineEdit* dataId_ = nullptr;
    QLineEdit* message_ = nullptr;
    QGroupBox* aniFrame_ = nullptr;
    QLineEdit* aniId_ = nullptr;
    QComboBox* separator_ = nullptr;
};

} // namespace krv

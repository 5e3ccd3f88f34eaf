#pragma once

#include "app/app_state.h"

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;

namespace krv {

// The radio password dialog: up to four characters, each shown as "*". The radio keeps one byte
// per character, so only characters of one byte (U+0001..U+00FE) can be typed. Asked for by a
// transfer, it says why above the field (`explanation`, "lblExplanation").
class FrmPassWord : public QDialog {
    Q_OBJECT

public:
    FrmPassWord(const AppState& app, const std::string& current, QWidget* parent = nullptr,
                const QString& explanation = {});

    // The text of Text1 as the link compares it: cut at a NUL, trailing blanks removed, one byte
    // per character.
    std::string Password() const;

private:
    QLineEdit* Text1 = nullptr;
};

// Shows the dialog with `current` and the explanation; the entered password after OK, nothing
// after Cancel.
std::optional<std::string> AskRadioPassword(const AppState& app, const std::string& current,
                                            QWidget* parent, const QString& explanation = {});

// Why a transfer asks: the radio is protected (no password given yet), or the one given does not
// match the radio's.
QString PasswordExplanation(const AppState& app, const std::string& current);

// The menu entry: the password to use for the following transfers.
void EnterRadioPassword(AppState& app, QWidget* parent);

} // namespace krv

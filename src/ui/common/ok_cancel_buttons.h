#pragma once

class QDialog;
class QDialogButtonBox;

namespace krv {

// The dialog's OK and Cancel buttons, named CommandOK and CommandCancel and captioned with
// OTHER/101 and OTHER/102 when the dialog is translated; they accept and reject the dialog.
QDialogButtonBox* SetOkCancelCaptions(QDialog& dialog);

} // namespace krv

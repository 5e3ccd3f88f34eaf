#include "ui/common/ok_cancel_buttons.h"

#include "ui/common/apply_language.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace krv {

QDialogButtonBox* SetOkCancelCaptions(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(&dialog);
    TextKey(buttons->addButton(QDialogButtonBox::Ok), 101)->setObjectName("CommandOK");
    TextKey(buttons->addButton(QDialogButtonBox::Cancel), 102)->setObjectName("CommandCancel");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace krv

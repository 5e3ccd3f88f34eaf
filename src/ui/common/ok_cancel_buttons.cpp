/*
 * Gives dialogs their OK and Cancel buttons in two forms. One is a standard button box wired
 * straight to accept and reject. The other uses hand-made buttons, where OK runs the caller's
 * check instead. In both forms the buttons get text keys 101 and 102 through TextKey, and the
 * object names CommandOK and CommandCancel.
 */
#include "ui/common/ok_cancel_buttons.h"

#include "ui/common/apply_language.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace krv {

QDialogButtonBox* SetOkCancelCaptions(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(&dialog);
    TextKey(buttons->addButton(QDialogButtonBox::Ok), 101)->setObjectName("CommandOK");
    TextKey(buttons->addButton(QDialogButtonBox::Cancel), 102)->setObjectName("CommandCancel");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The box is returned without a place in any layout; the caller adds it to its own.
    return buttons;
}

void LayOutAboveOkCancel(QDialog& dialog, QLayout* fields, std::function<void()> onOk) {
    auto* ok = TextKey(new QPushButton(&dialog), 101);
    ok->setObjectName("CommandOK");
    ok->setDefault(true);
    auto* cancel = TextKey(new QPushButton(&dialog), 102);
    cancel->setObjectName("CommandCancel");
    // OK does not accept by itself: onOk must call accept. The dialog is the context object, so
    // the connection ends when the dialog is destroyed.
    QObject::connect(ok, &QPushButton::clicked, &dialog, std::move(onOk));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    // Building the layout on the dialog installs it as the dialog's layout, and it takes over
    // fields and row as they are added.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(row);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace krv

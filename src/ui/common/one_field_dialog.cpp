/*
 * Lays out a dialog with one right-aligned caption beside one field above the standard OK and
 * Cancel box. The dialog is translated, then widened for its title, then fixed in size, in that
 * order.
 */
#include "ui/common/one_field_dialog.h"

#include "ui/common/apply_language.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/common/title_width.h"
#include "ui/common/twips.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace krv {

void LayOutOneFieldDialog(QDialog& dialog, int titleKey, int captionKey, QWidget& field,
                          int gapTwips, const LanguageTexts& texts) {
    TextKey(&dialog, titleKey);
    auto* label = TextKey(new QLabel(&dialog), captionKey);
    label->setObjectName("Label1");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buddy lets a mnemonic in the caption send the focus to the field.
    label->setBuddy(&field);
    auto* row = new QHBoxLayout;
    row->setSpacing(TwipsToPixelsX(dialog, gapTwips));
    row->addWidget(label);
    // Stretch factor 1 gives the field all the spare width, while the label keeps its natural
    // width.
    row->addWidget(&field, 1);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(SetOkCancelCaptions(dialog));
    // Translated before ReserveTitleWidth, because the spacer's width is measured from the title
    // as it stands at that moment.
    ApplyLanguage(dialog, texts);
    ReserveTitleWidth(dialog); // a short field must not cut the title
    // Set last, so the fixed size takes in the title spacer.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace krv

#pragma once

#include "app/language_texts.h"

class QDialog;
class QLabel;
class QWidget;

namespace krv {

// Lays out a dialog that asks for one thing: the title and the field's caption ("Label1") from
// their language keys, the caption right-aligned `gapTwips` left of the field, the field taking
// the rest of the row, and the OK and Cancel buttons of SetOkCancelCaptions below. The dialog is
// then translated and keeps the size its contents need.
void LayOutOneFieldDialog(QDialog& dialog, int titleKey, int captionKey, QWidget& field,
                          int gapTwips, const LanguageTexts& texts);

} // namespace krv

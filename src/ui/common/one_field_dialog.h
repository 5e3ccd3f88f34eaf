#pragma once

#include "app/language_texts.h"

class QDialog;
class QLabel;
class QWidget;

namespace krv {

// Lays out a dialog that asks for one thing: its label right-aligned to the field, `gapTwips`
// to the field's left, the field taking the rest of the row, and the OK and Cancel buttons of
// SetOkCancelCaptions below. The dialog is then translated and keeps the size its contents need.
void LayOutOneFieldDialog(QDialog& dialog, QLabel& label, QWidget& field, int gapTwips,
                          const LanguageTexts& texts);

} // namespace krv

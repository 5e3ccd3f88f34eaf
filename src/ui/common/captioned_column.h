#pragma once

#include <string>

class QGridLayout;
class QLabel;
class QString;
class QWidget;

namespace krv {

// A column of captioned controls: each caption stands right-aligned `gapTwips` left of its
// control.
QGridLayout* CaptionedColumn(QWidget& window, int gapTwips);

// The caption of a control, named after it ("cmbBand" gets "lblBand"), which takes the text of
// language key `key` when the window is translated.
QLabel* CaptionOf(QWidget& window, QWidget& control, int key);

// The caption of a control, named after it as above, with a text that stays as given when the
// window is translated (a text from the language file's OPTION section, or a built-in one).
QLabel* FixedCaptionOf(QWidget& window, QWidget& control, const QString& text);
QLabel* FixedCaptionOf(QWidget& window, QWidget& control, const std::string& text);

// Puts a caption and its control on `row` of a captioned column.
void AddCaptionedRow(QGridLayout& column, int row, QLabel& caption, QWidget& control);

} // namespace krv

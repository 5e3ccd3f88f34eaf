/*
 * Builds a two-column grid of right-aligned captions beside their controls, with each caption
 * named and buddied after its control.
 */
#include "ui/common/captioned_column.h"

#include "ui/common/apply_language.h"
#include "ui/common/twips.h"

#include <QGridLayout>
#include <QLabel>

namespace krv {

QGridLayout* CaptionedColumn(QWidget& window, int gapTwips) {
    auto* column = new QGridLayout;
    // The gap is given in twips and converted to pixels for this window.
    column->setHorizontalSpacing(TwipsToPixelsX(window, gapTwips));
    return column;
}

QLabel* CaptionOf(QWidget& window, QWidget& control, int key) {
    auto* caption = TextKey(new QLabel(&window), key);
    // Drops the first three characters of the control's name: "cmbBand" gives "lblBand".
    caption->setObjectName("lbl" + control.objectName().mid(3));
    // The buddy lets the caption's access key focus the control.
    caption->setBuddy(&control);
    return caption;
}

QLabel* FixedCaptionOf(QWidget& window, QWidget& control, const QString& text) {
    auto* caption = new QLabel(text, &window);
    caption->setObjectName("lbl" + control.objectName().mid(3));
    caption->setBuddy(&control);
    return caption;
}

QLabel* FixedCaptionOf(QWidget& window, QWidget& control, const std::string& text) {
    return FixedCaptionOf(window, control, QString::fromStdString(text));
}

void AddCaptionedRow(QGridLayout& column, int row, QLabel& caption, QWidget& control) {
    column.addWidget(&caption, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    column.addWidget(&control, row, 1);
}

} // namespace krv

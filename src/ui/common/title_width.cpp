/*
 * Estimates how wide a title bar must be to show a dialog's title whole. It then adds a
 * fixed-width spacer to the dialog's layout, so a layout that sizes the dialog from its contents
 * cannot make it narrower.
 */
#include "ui/common/title_width.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>

namespace krv {

namespace {

// The window icon, the close button and the margins around them, in title bar heights.
constexpr int kTitleBarParts = 4;

} // namespace

int TitleBarWidth(const QWidget& window, const QString& title) {
    QFont font = window.font();
    font.setBold(true);
    const int barHeight = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    // Example: a title 200 px wide in the bold font with a 30 px bar height needs 200 + 4 × 30 =
    // 320 px.
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarParts * barHeight;
}

void ReserveTitleWidth(QDialog& dialog) {
    QLayout* layout = dialog.layout();
    // Without a layout there is nowhere to put the spacer, so this must be called after the layout
    // is set. Each call adds one more spacer.
    if (!layout)
        return;
    const QMargins margins = layout->contentsMargins();
    // The layout's side margins already add to the window's width, so they are taken off the
    // spacer.
    const int width =
        TitleBarWidth(dialog, dialog.windowTitle()) - margins.left() - margins.right();
    auto* spacer = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // In a grid, the spacer goes in a new row below the others and spans every column, so no
    // existing cell moves.
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(spacer);
}

} // namespace krv

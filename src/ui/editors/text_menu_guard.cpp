/*
 * Keeps a widget's context menu away by installing a named child event filter on it; the name is
 * how the guard is found again, and deleting the guard ends the filtering.
 */
#include "ui/editors/text_menu_guard.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace krv {

namespace {

constexpr char kGuardName[] = "krvTextMenuGuard";

class TextMenuGuard : public QObject {
public:
    explicit TextMenuGuard(QObject* parent)
        : QObject(parent) {
        // GuardOf looks for this name, so a box that already holds a guard does not get a second
        // one.
        setObjectName(kGuardName);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ContextMenu:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Only the right button is swallowed; left and middle presses still reach the box.
            return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        default:
            return false;
        }
    }
};

QObject* GuardOf(QWidget& box) {
    return box.findChild<QObject*>(kGuardName, Qt::FindDirectChildrenOnly);
}

} // namespace

void SuppressTextMenu(QWidget& box) {
    if (!GuardOf(box))
        box.installEventFilter(new TextMenuGuard(&box));
}

void RestoreTextMenu(QWidget& box) {
    delete GuardOf(box); // removes itself from the box's filters
}

} // namespace krv

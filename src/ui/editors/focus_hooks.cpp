/*
 * Installs a filter object on a widget that calls a stored callback each time the widget receives
 * one chosen event type, here focus in or focus out. The filter is made a child of the widget, so
 * it is deleted along with it.
 */
#include "ui/editors/focus_hooks.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace krv {

namespace {

class FocusHook : public QObject {
public:
    FocusHook(QWidget& field, QEvent::Type type, std::function<void()> hook)
        : QObject(&field)
        , type_(type)
        , hook_(std::move(hook)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_)
            hook_();
        // Returning false never consumes the event, so the field still handles it after the hook
        // ran.
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> hook_;
};

void Install(QWidget& field, QEvent::Type type, std::function<void()> hook) {
    field.installEventFilter(new FocusHook(field, type, std::move(hook)));
}

} // namespace

void OnFocusIn(QWidget& field, std::function<void()> hook) {
    Install(field, QEvent::FocusIn, std::move(hook));
}

void OnFocusOut(QWidget& field, std::function<void()> hook) {
    Install(field, QEvent::FocusOut, std::move(hook));
}

} // namespace krv

#pragma once

#include "app/language_texts.h"

#include <QObject>
#include <QString>

class QWidget;

namespace krv {

// The dynamic property that holds a control's language key, as the window designer's Tag does.
inline constexpr char kTagProperty[] = "Tag";
// A tooltip's key, kept beside the tooltip so the next translation still finds it.
inline constexpr char kToolTipKeyProperty[] = "ToolTipKey";

// Gives a control, tab page or toolbar action the language key of its caption (for a toolbar
// button, which shows only its picture: its tooltip). Returns the target for chaining.
template <class Target> Target* TextKey(Target* target, int key) {
    target->setProperty(kTagProperty, QString::number(key));
    return target;
}

// Gives a control or tab page the language key of its tooltip.
template <class Target> Target* ToolTipKey(Target* target, int key) {
    target->setProperty(kToolTipKeyProperty, QString::number(key));
    return target;
}

// Translates a window and its controls from their keys:
// - the window's caption from its Tag, without access key or closing "..."; its font from
//   OTHER/20 (name) and OTHER/21 (size), which every control and menu takes;
// - a label's caption from its Tag;
// - a menu entry's caption from its Tag; a menu entry designed with a number as caption has that
//   number moved into its Tag first, so later translations find it there;
// - a tab page's tab caption from its Tag and tab tooltip from its tooltip key;
// - a toolbar button's tooltip from its Tag, without access key or closing "...";
// - any other button or frame: caption from a Tag above 0, tooltip from a tooltip key above 0.
// A control without a key, or whose key is not a number, keeps what it shows.
void ApplyLanguage(QWidget& window, const LanguageTexts& texts);

} // namespace krv

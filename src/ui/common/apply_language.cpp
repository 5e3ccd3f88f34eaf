/*
 * Translates a window and its control tree from language keys kept in dynamic properties.
 * ApplyLanguage sets the window title and font, then TranslateChildren walks the widgets
 * depth-first. TranslateControl sends each widget by type to the label, menu, toolbar, tab or
 * general handler. The font is worked out once and passed down because menus do not inherit it.
 * Keys are read from properties on every call, so the same window can be translated again for
 * another language.
 */
#include "ui/common/apply_language.h"

#include "app/text_utils.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

#include <cstdint>
#include <limits>
#include <optional>

namespace krv {

namespace {

QString LanguageText(const LanguageTexts& texts, int key) {
    return QString::fromStdString(texts.GetLanguageText(key));
}

// A caption shown where no access key works (tooltips, window titles), often a menu caption.
QString PlainText(const LanguageTexts& texts, int key) {
    return QString::fromStdString(PlainCaption(texts.GetLanguageText(key)));
}

// A key is a whole 16-bit number.
std::optional<int> KeyOf(const QString& text) {
    const auto number = ParseDecimal(text.toStdString(), std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max());
    // The bounds given to ParseDecimal are those of int16, -32768 to 32767.
    return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
}

std::optional<int> PropertyKey(const QObject& object, const char* property) {
    const QVariant value = object.property(property);
    // A control without the property has an invalid variant and so no key.
    return value.isValid() ? KeyOf(value.toString()) : std::nullopt;
}

std::optional<int> PositiveKey(const QObject& object, const char* property) {
    const auto key = PropertyKey(object, property);
    // Zero and negative keys count as none here, so only the general handler lets a Tag of 0 mean
    // no translation.
    return key && *key > 0 ? key : std::nullopt;
}

QFont LanguageFont(const QFont& current, const LanguageTexts& texts) {
    QFont font = current;
    const std::string name = texts.GetLanguageText(20);
    // An empty name or a size outside 1 to 200 keeps the current font's setting.
    if (!name.empty())
        font.setFamily(QString::fromStdString(name));
    if (const auto size = ParseDecimal(texts.GetLanguageText(21), 1, 200))
        font.setPointSize(static_cast<int>(*size));
    return font;
}

void TranslateMenuEntry(QAction& entry, const LanguageTexts& texts) {
    auto key = PropertyKey(entry, kTagProperty);
    if (!key) {
        key = KeyOf(entry.text());
        if (!key)
            return;
        // The number is stored before the caption is replaced, since the translated text is no
        // longer a number.
        entry.setProperty(kTagProperty, QString::number(*key));
    }
    entry.setText(LanguageText(texts, *key));
}

void TranslateMenu(QWidget& menu, const QFont& font, const LanguageTexts& texts) {
    menu.setFont(font); // a drop-down is a window of its own and does not inherit the font
    for (QAction* entry : menu.actions()) {
        TranslateMenuEntry(*entry, texts);
        // Submenus are walked recursively with the same font.
        if (QMenu* subMenu = entry->menu())
            TranslateMenu(*subMenu, font, texts);
    }
}

void TranslateToolBar(QToolBar& toolBar, const LanguageTexts& texts) {
    // Buttons without a Tag keep their tooltip.
    for (QAction* button : toolBar.actions())
        if (const auto key = PropertyKey(*button, kTagProperty))
            button->setToolTip(PlainText(texts, *key));
}

void TranslateTabs(QTabWidget& tabs, const LanguageTexts& texts) {
    for (int i = 0; i < tabs.count(); ++i) {
        const QWidget& page = *tabs.widget(i);
        if (const auto key = PropertyKey(page, kTagProperty))
            tabs.setTabText(i, LanguageText(texts, *key));
        if (const auto key = PropertyKey(page, kToolTipKeyProperty))
            tabs.setTabToolTip(i, LanguageText(texts, *key));
    }
}

void TranslateOther(QWidget& control, const LanguageTexts& texts) {
    // Only buttons and group boxes take a caption; any widget may take a tooltip.
    if (const auto key = PositiveKey(control, kTagProperty)) {
        const QString text = LanguageText(texts, *key);
        if (auto* button = qobject_cast<QAbstractButton*>(&control))
            button->setText(text);
        else if (auto* frame = qobject_cast<QGroupBox*>(&control))
            frame->setTitle(text);
    }
    if (const auto key = PositiveKey(control, kToolTipKeyProperty))
        control.setToolTip(LanguageText(texts, *key));
}

void TranslateControl(QWidget& control, const QFont& font, const LanguageTexts& texts) {
    // Labels get only their caption here, never a tooltip from a tooltip key.
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        if (const auto key = PropertyKey(*label, kTagProperty))
            label->setText(LanguageText(texts, *key));
    } else if (auto* menuBar = qobject_cast<QMenuBar*>(&control)) {
        TranslateMenu(*menuBar, font, texts);
    } else if (auto* toolBar = qobject_cast<QToolBar*>(&control)) {
        TranslateToolBar(*toolBar, texts);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(&control)) {
        TranslateTabs(*tabs, texts);
    } else {
        TranslateOther(control, texts);
    }
}

// The window's own controls in creation order; windows of their own (dialogs, drop-downs)
// translate themselves.
void TranslateChildren(QWidget& parent, const QFont& font, const LanguageTexts& texts) {
    for (QObject* child : parent.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // A widget that is a window is skipped together with everything it holds.
        if (!control || control->isWindow())
            continue;
        TranslateControl(*control, font, texts);
        // Depth-first: a control's own children follow it before its next sibling.
        TranslateChildren(*control, font, texts);
    }
}

} // namespace

void ApplyLanguage(QWidget& window, const LanguageTexts& texts) {
    if (const auto key = PropertyKey(window, kTagProperty))
        window.setWindowTitle(PlainText(texts, *key));
    const QFont font = LanguageFont(window.font(), texts);
    window.setFont(font); // the controls inherit it
    TranslateChildren(window, font, texts);
}

} // namespace krv

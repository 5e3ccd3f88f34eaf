/*
 * Builds the DTMF editor's code and ID line edits, each guarded in layers. There is a key rule
 * from InstallCodeBoxKeys, SuppressTextMenu for the edit menu, and a filter that swallows the
 * middle mouse button. A regular-expression validator checks the text last of all. Widths come
 * from the width of a "0", and the ID box zero-fills itself when it loses the focus.
 */
#include "ui/editors/dtmf_boxes.h"

#include "editing/dtmf_codes.h"
#include "ui/editors/editor_keys.h"
#include "ui/editors/focus_hooks.h"
#include "ui/editors/text_menu_guard.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace krv {

namespace {

// The middle button pastes the selection on X11 and Wayland, past every key rule.
class NoMiddleButtonPaste : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override {
        const bool mouse = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonRelease ||
                           event->type() == QEvent::MouseButtonDblClick;
        // Press, release and double click of the middle button are all swallowed; other buttons
        // and events go on to the box.
        return mouse && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    }
};

QLineEdit* NewBox(QWidget& parent, const QString& name, std::size_t length,
                  std::string_view accepted, const QString& pattern) {
    auto* box = new QLineEdit(&parent);
    box->setObjectName(name);
    // The maximum length holds however the characters arrive.
    box->setMaxLength(static_cast<int>(length));
    InstallCodeBoxKeys(*box, accepted);
    SuppressTextMenu(*box);
    box->installEventFilter(new NoMiddleButtonPaste(box));
    // Whatever way past the key rule remains, the box holds nothing but its characters.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    const int digit = box->fontMetrics().horizontalAdvance('0');
    // Two spare character widths leave room for the frame and cursor. Example: length 16 with a 7
    // px digit gives 7 × 18 = 126 px.
    box->setMinimumWidth(digit * static_cast<int>(length + 2));
    return box;
}

} // namespace

QLineEdit* NewDtmfCodeBox(QWidget& parent, const QString& name, std::size_t length) {
    // The pattern admits only capital A-D, so a lower-case letter typed into the box is accepted
    // only after the key rule turns it into a capital.
    return NewBox(parent, name, length, kDtmfCharacters, "[0-9A-D*#]*");
}

QLineEdit* NewDtmfIdBox(QWidget& parent, const QString& name) {
    QLineEdit* box = NewBox(parent, name, kOwnIdLength, kDigits, "[0-9]*");
    // Capped at eight digit widths, which keeps the ID box small however wide its layout is.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance('0') * 8);
    OnFocusOut(*box, [box] {
        const QString filled = QString::fromStdString(ZeroFilledId(box->text().toStdString()));
        // The text is set only when zero-filling changes it, so the box does not get a needless
        // textChanged signal or a moved cursor.
        if (box->text() != filled)
            box->setText(filled);
    });
    return box;
}

} // namespace krv

/*
 * Filters key presses on each power-on message box. It consumes clipboard keys, backslash and
 * tilde, inserts every other printable ASCII character itself and moves the focus on. Keys with no
 * text and characters outside codes 32 to 126 go to the box's own handling.
 */
#include "ui/editors/frm_option_keys.h"

#include "ui/editors/editor_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace krv {

namespace {

constexpr char16_t kFirstPrintable = 32;
constexpr char16_t kLastPrintable = 126;

class MessageBoxFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        // The filter is installed only by InstallMessageBoxKeys on a QLineEdit, so this cast
        // holds.
        auto& box = static_cast<QLineEdit&>(*watched);
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (IsClipboardKey(key))
            return true;
        const QString text = key.text();
        if (text.isEmpty())
            return false;
        const char16_t code = text.front().unicode();
        if (code < kFirstPrintable || code > kLastPrintable)
            return false; // control characters, and the characters above the printable set
        if (code == u'\\' || code == u'~')
            return true;
        box.insert(text.left(1));
        MoveFocusOn(box);
        return true;
    }
};

} // namespace

void InstallMessageBoxKeys(QLineEdit& box) {
    box.setAcceptDrops(false);
    box.setContextMenuPolicy(Qt::NoContextMenu); // no paste past the character rule
    InstallEditorKeys(box);
    // The filter is a child of the box, so Qt deletes it with the box.
    box.installEventFilter(new MessageBoxFilter(&box));
}

} // namespace krv

#include "ui/editors/frm_option_keys.h"

#include "ui/editors/editor_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace krv {

namespace {

constexpr char16_t kFirstPrintable = 32;
constexpr char16_t kLastPrintable = 126;

bool IsClipboardKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut) ||
        key.matches(QKeySequence::Paste))
        return true;
    const bool control = key.modifiers() & Qt::ControlModifier;
    return control && (key.key() == Qt::Key_C || key.key() == Qt::Key_V || key.key() == Qt::Key_X);
}

class MessageBoxFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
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
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &tab);
        return true;
    }
};

} // namespace

void InstallMessageBoxKeys(QLineEdit& box) {
    box.setAcceptDrops(false);
    box.setContextMenuPolicy(Qt::NoContextMenu); // no paste past the character rule
    InstallEditorKeys(box);
    box.installEventFilter(new MessageBoxFilter(&box));
}

} // namespace krv

#include "ui/editors/editor_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>

#include <utility>

namespace krv {

namespace {

constexpr char16_t kLastAscii = 127;
constexpr char16_t kFirstPrintable = 32;

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Enter moves on; a text box selects all of itself on focus. The selection is made once the
// event that brought the focus has been handled, so a mouse click does not undo it.
class EditorKeyFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* field = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent&>(*event))) {
            MoveFocusOn(*field);
            return true;
        }
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(field))
                QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
};

class CodeBoxFilter : public QObject {
public:
    CodeBoxFilter(QLineEdit& box, QString accepted, AfterCharacter after)
        : QObject(&box)
        , accepted_(std::move(accepted))
        , after_(after) {}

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
        if (code > kLastAscii)
            return true;
        if (code < kFirstPrintable || code == kLastAscii)
            return false; // Backspace and the other control characters
        const QChar taken = Accepted(text.front());
        if (taken.isNull())
            return true;
        if (!box.isReadOnly())
            box.insert(QString(taken));
        if (after_ == AfterCharacter::kMoveOn)
            MoveFocusOn(box);
        return true;
    }

private:
    // The character the box takes for c, or a null character.
    QChar Accepted(QChar c) const {
        if (accepted_.contains(c))
            return c;
        const QChar capital = c.toUpper();
        if (c.isLower() && accepted_.contains(capital))
            return capital;
        return {};
    }

    QString accepted_;
    AfterCharacter after_;
};

} // namespace

void MoveFocusOn(QWidget& field) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &tab);
}

bool IsClipboardKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut) ||
        key.matches(QKeySequence::Paste))
        return true;
    const bool control = key.modifiers() & Qt::ControlModifier;
    return control && (key.key() == Qt::Key_C || key.key() == Qt::Key_V || key.key() == Qt::Key_X);
}

void InstallEditorKeys(QWidget& field) {
    field.installEventFilter(new EditorKeyFilter(&field));
}

void InstallCodeBoxKeys(QLineEdit& box, const QString& accepted, AfterCharacter after) {
    box.setAcceptDrops(false); // a dropped text would pass by the character rules
    InstallEditorKeys(box);
    box.installEventFilter(new CodeBoxFilter(box, accepted, after));
}

} // namespace krv

#include "ui/editors/editor_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>

#include <string>
#include <utility>

namespace krv {

namespace {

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

class CharacterFilter : public QObject {
public:
    CharacterFilter(QLineEdit& box, CharacterRule rule)
        : QObject(&box)
        , rule_(std::move(rule)) {}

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
        const TypedCharacter character = rule_(text.front().unicode());
        switch (character.action) {
        case TypedCharacter::kPass:
            return false;
        case TypedCharacter::kDiscard:
            return true;
        case TypedCharacter::kTake:
            break;
        }
        if (!box.isReadOnly())
            box.insert(QString(QLatin1Char(character.taken)));
        if (character.moveOn)
            MoveFocusOn(box);
        return true;
    }

private:
    CharacterRule rule_;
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

void InstallCharacterRule(QLineEdit& box, CharacterRule rule) {
    box.setAcceptDrops(false);
    InstallEditorKeys(box);
    box.installEventFilter(new CharacterFilter(box, std::move(rule)));
}

void InstallCodeBoxKeys(QLineEdit& box, std::string_view accepted, AfterCharacter after) {
    InstallCharacterRule(box, [accepted = std::string(accepted), after](char32_t typed) {
        return CodeBoxCharacter(typed, accepted, after == AfterCharacter::kMoveOn);
    });
}

void InstallMessageBoxKeys(QLineEdit& box) {
    box.setContextMenuPolicy(Qt::NoContextMenu); // no paste past the character rule
    InstallCharacterRule(box, MessageBoxCharacter);
}

} // namespace krv

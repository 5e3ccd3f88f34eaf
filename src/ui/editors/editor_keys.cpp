#include "ui/editors/editor_keys.h"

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

} // namespace

void InstallEditorKeys(QWidget& field) {
    field.installEventFilter(new EditorKeyFilter(&field));
}

void InstallCharacterRule(QLineEdit& box, CharacterRule rule) {
    InstallEditorKeys(box);
    InstallCharacterFilter(box, std::move(rule));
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

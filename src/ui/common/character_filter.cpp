/*
 * Installs a key-press filter on a line edit that judges each typed character by a caller's rule.
 * A key press reaches the filter first, and clipboard keys are swallowed. Otherwise the first
 * character of the key's text goes to the rule. The rule's answer either lets the box handle the
 * key, drops it, or has the filter insert its own character and, if asked, move the focus on as
 * Tab would.
 */
#include "ui/common/character_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace krv {

namespace {

class CharacterFilter : public QObject {
public:
    // Parented to the box, so Qt deletes the filter with the box and the bare new in
    // InstallCharacterFilter needs no other owner.
    CharacterFilter(QLineEdit& box, CharacterRule rule)
        : QObject(&box)
        , rule_(std::move(rule)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        // The static cast relies on the filter being installed only on the QLineEdit it was built
        // for, as InstallCharacterFilter does.
        auto& box = static_cast<QLineEdit&>(*watched);
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (IsClipboardKey(key))
            return true;
        const QString text = key.text();
        // Keys that produce no text, such as the arrows, go on to the box unjudged.
        if (text.isEmpty())
            return false;
        // Only the first UTF-16 unit of the key's text is judged.
        const TypedCharacter character = rule_(text.front().unicode());
        switch (character.action) {
        case TypedCharacter::kPass:
            return false;
        case TypedCharacter::kDiscard:
            return true;
        case TypedCharacter::kTake:
            break;
        }
        // A read-only box still swallows a taken character, and the focus can still move on.
        if (!box.isReadOnly())
            box.insert(QString(QLatin1Char(character.taken)));
        if (character.moveOn)
            MoveFocusOn(box);
        // Returning true keeps the box from also inserting the original key's character.
        return true;
    }

private:
    CharacterRule rule_;
};

} // namespace

bool IsClipboardKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut) ||
        key.matches(QKeySequence::Paste))
        return true;
    // Only the Control bit is tested, so Ctrl+Shift+V and the like count as clipboard keys too.
    const bool control = key.modifiers() & Qt::ControlModifier;
    return control && (key.key() == Qt::Key_C || key.key() == Qt::Key_V || key.key() == Qt::Key_X);
}

void MoveFocusOn(QWidget& field) {
    // The synthetic Tab goes through the widget's normal key handling, which moves the focus to
    // the next widget in tab order.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &tab);
}

void InstallCharacterFilter(QLineEdit& box, CharacterRule rule) {
    // Drops are refused because dropped text would never pass through the key filter.
    box.setAcceptDrops(false);
    box.installEventFilter(new CharacterFilter(box, std::move(rule)));
}

} // namespace krv

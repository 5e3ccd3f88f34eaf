#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "editing/record_snapshot.h"
#include "ui/main/step_names.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoStack>

#include <memory>

class QAction;

namespace krv {

// The undo history of the records: every change is one step holding the records before and
// after it, taken around a command (Begin .. End).
class RecordHistory : public QObject {
    Q_OBJECT
public:
    RecordHistory(Codeplug& codeplug, AppState& app, QObject* parent = nullptr);
    ~RecordHistory() override;

    // Takes the records as they are before a command.
    void Begin();
    // After the command: a step called `name` when the records changed since Begin. True then.
    bool End(const StepName& name);
    // The same, the step called by a fixed text (a menu entry's caption as it stood).
    bool End(const QString& text);
    // A change the history did not see begin (a read that ended behind the window) becomes a
    // step of its own, so that no undo takes it back unasked. True when there was one.
    bool Adopt(const StepName& name);
    // Forgets every step (new data, another file, a read from the radio).
    void Clear();

    // Edit > Undo and Redo: "Undo" and "Redo" followed by the step they take back or make again.
    void Undo();
    void Redo();
    QAction* CreateUndoAction(QObject* parent);
    QAction* CreateRedoAction(QObject* parent);
    // The steps and the actions in the language now selected.
    void Retranslate();

    QUndoStack& Stack() { return stack_; }

signals:
    // The records were put back to another step: whatever shows them must show them again.
    void Restored();

private:
    friend class RecordStep;
    void Restore(const RecordSnapshot& snapshot);
    void UpdateActions();
    std::unique_ptr<RecordSnapshot> Now() const;

    Codeplug& codeplug_;
    AppState& app_;
    QUndoStack stack_;
    std::unique_ptr<RecordSnapshot> before_;
    // The records as the history last left them: after a step, an undo, a redo or a clear.
    std::unique_ptr<RecordSnapshot> known_;
    // Owned by the menu, which may go first.
    QPointer<QAction> undoAction_;
    QPointer<QAction> redoAction_;
};

} // namespace krv

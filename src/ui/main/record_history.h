#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "editing/record_snapshot.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <memory>

namespace krv {

// The undo history of the records: every change is one step holding the records before and
// after it, taken around a command (Begin .. End).
class RecordHistory : public QObject {
    Q_OBJECT
public:
    RecordHistory(Codeplug& codeplug, AppState& app, QObject* parent = nullptr);

    // Takes the records as they are before a command.
    void Begin();
    // After the command: a step named `text` when the records changed since Begin. True then.
    bool End(const QString& text);
    // Forgets every step (new data, another file, a read from the radio).
    void Clear();

    QUndoStack& Stack() { return stack_; }

signals:
    // The records were put back to another step: whatever shows them must show them again.
    void Restored();

private:
    friend class RecordStep;
    void Restore(const RecordSnapshot& snapshot);

    Codeplug& codeplug_;
    AppState& app_;
    QUndoStack stack_;
    std::unique_ptr<RecordSnapshot> before_;
};

} // namespace krv

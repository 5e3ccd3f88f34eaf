#include "ui/main/record_history.h"

#include <QUndoCommand>

namespace krv {

// One change: the records before and after it.
class RecordStep : public QUndoCommand {
public:
    RecordStep(RecordHistory& history, std::unique_ptr<RecordSnapshot> before,
               std::unique_ptr<RecordSnapshot> after, const QString& text)
        : QUndoCommand(text)
        , history_(history)
        , before_(std::move(before))
        , after_(std::move(after)) {}

    void undo() override { history_.Restore(*before_); }
    void redo() override {
        if (done_) // pushing the step runs redo; the change is made already
            history_.Restore(*after_);
        done_ = true;
    }

private:
    RecordHistory& history_;
    std::unique_ptr<RecordSnapshot> before_;
    std::unique_ptr<RecordSnapshot> after_;
    bool done_ = false;
};

RecordHistory::RecordHistory(Codeplug& codeplug, AppState& app, QObject* parent)
    : QObject(parent)
    , codeplug_(codeplug)
    , app_(app)
    , stack_(this) {}

void RecordHistory::Begin() {
    before_ = std::make_unique<RecordSnapshot>(codeplug_, app_);
}

bool RecordHistory::End(const QString& text) {
    if (!before_)
        return false;
    auto after = std::make_unique<RecordSnapshot>(codeplug_, app_);
    auto before = std::move(before_);
    if (*after == *before)
        return false;
    stack_.push(new RecordStep(*this, std::move(before), std::move(after), text));
    return true;
}

void RecordHistory::Clear() {
    before_.reset();
    stack_.clear();
}

void RecordHistory::Restore(const RecordSnapshot& snapshot) {
    snapshot.RestoreTo(codeplug_, app_);
    emit Restored();
}

} // namespace krv

#include "ui/main/record_history.h"

#include <QAction>
#include <QUndoCommand>

namespace krv {

// One change: the records before and after it, and what the change is called.
class RecordStep : public QUndoCommand {
public:
    RecordStep(RecordHistory& history, std::unique_ptr<RecordSnapshot> before,
               std::unique_ptr<RecordSnapshot> after, StepName name)
        : history_(history)
        , before_(std::move(before))
        , after_(std::move(after))
        , name_(std::move(name)) {
        Retranslate();
    }

    void undo() override { history_.Restore(*before_); }
    void redo() override {
        if (done_) // pushing the step runs redo; the change is made already
            history_.Restore(*after_);
        done_ = true;
    }
    void Retranslate() { setText(StepText(name_, history_.app_.texts)); }

private:
    RecordHistory& history_;
    std::unique_ptr<RecordSnapshot> before_;
    std::unique_ptr<RecordSnapshot> after_;
    StepName name_;
    bool done_ = false;
};

RecordHistory::RecordHistory(Codeplug& codeplug, AppState& app, QObject* parent)
    : QObject(parent)
    , codeplug_(codeplug)
    , app_(app)
    , stack_(this)
    , known_(Now()) {
    connect(&stack_, &QUndoStack::indexChanged, this, &RecordHistory::UpdateActions);
}

// The stack's last signals, sent while it is destroyed, find no one to update.
RecordHistory::~RecordHistory() {
    stack_.disconnect(this);
}

std::unique_ptr<RecordSnapshot> RecordHistory::Now() const {
    return std::make_unique<RecordSnapshot>(codeplug_, app_);
}

void RecordHistory::Begin() {
    Adopt(OutsideChangeStepName());
    before_ = Now();
}

bool RecordHistory::End(const StepName& name) {
    if (!before_)
        return false;
    auto after = Now();
    auto before = std::move(before_);
    if (*after == *before)
        return false;
    known_ = Now();
    stack_.push(new RecordStep(*this, std::move(before), std::move(after), name));
    return true;
}

bool RecordHistory::End(const QString& text) {
    return End(StepName{{}, {}, text.toStdString()});
}

bool RecordHistory::Adopt(const StepName& name) {
    auto now = Now();
    if (*now == *known_)
        return false;
    auto before = std::move(known_);
    known_ = Now();
    stack_.push(new RecordStep(*this, std::move(before), std::move(now), name));
    return true;
}

void RecordHistory::Clear() {
    before_.reset();
    known_ = Now();
    stack_.clear();
}

void RecordHistory::Undo() {
    Adopt(OutsideChangeStepName());
    stack_.undo();
}

void RecordHistory::Redo() {
    // A change made since the last undo starts a new branch: there is nothing left to redo.
    if (!Adopt(OutsideChangeStepName()))
        stack_.redo();
}

void RecordHistory::Restore(const RecordSnapshot& snapshot) {
    snapshot.RestoreTo(codeplug_, app_);
    known_ = Now();
    emit Restored();
}

QAction* RecordHistory::CreateUndoAction(QObject* parent) {
    undoAction_ = new QAction(parent);
    connect(undoAction_, &QAction::triggered, this, &RecordHistory::Undo);
    UpdateActions();
    return undoAction_;
}

QAction* RecordHistory::CreateRedoAction(QObject* parent) {
    redoAction_ = new QAction(parent);
    connect(redoAction_, &QAction::triggered, this, &RecordHistory::Redo);
    UpdateActions();
    return redoAction_;
}

void RecordHistory::Retranslate() {
    // The stack hands out its steps read-only; every one of them is a RecordStep of ours.
    for (int i = 0; i < stack_.count(); ++i)
        const_cast<RecordStep*>(static_cast<const RecordStep*>(stack_.command(i)))->Retranslate();
    UpdateActions();
}

void RecordHistory::UpdateActions() {
    const auto update = [this](QAction* action, int key, bool enabled, const QString& step) {
        if (!action)
            return;
        QString text = QString::fromStdString(app_.texts.GetLanguageText(key));
        if (!step.isEmpty()) // a step's "&" is no access key
            text += ' ' + QString(step).replace('&', "&&");
        action->setText(text);
        action->setEnabled(enabled);
    };
    update(undoAction_, 7460, stack_.canUndo(), stack_.undoText());
    update(redoAction_, 7461, stack_.canRedo(), stack_.redoText());
}

} // namespace krv

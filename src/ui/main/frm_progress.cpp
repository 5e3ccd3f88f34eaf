/*
 * Keeps a modal transfer window open until the link ends it. The link moves the bar and the
 * percentage label together through SetProgressValue, and calls CloseByLink at the end. Before
 * that, Escape, the close box and Cancel all go to RequestStop, which only emits StopRequested.
 * linkEnded_ is what lets reject and closeEvent fall through to QDialog's own closing.
 */
#include "ui/main/frm_progress.h"

#include "app/built_in_messages.h"
#include "ui/common/apply_language.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace krv {

namespace {

// Looks the entry up in the language the program currently uses and converts the std::string
// result to QString.
QString BuiltIn(BuiltInMessage entry, const AppState& app) {
    return QString::fromStdString(BuiltInMessages(entry, app.LanguageIndex));
}

} // namespace

FrmProgress::FrmProgress(const AppState& app, LinkOperation operation, QWidget* parent)
    : QDialog(parent) {
    setObjectName("FrmProgress");
    setModal(true);
    // A caption bar without the help or size buttons: the window only reports.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Write gets the write caption; every other operation, including a message read, gets the read
    // caption.
    setWindowTitle(BuiltIn(operation == LinkOperation::Write ? BuiltInMessage::WriteTitle
                                                             : BuiltInMessage::ReadTitle,
                           app));

    Label1 = new QLabel(BuiltIn(BuiltInMessage::ProgressLabel, app), this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    // Sized for the widest text it can show, so the row does not shift as the value grows from 9%
    // to 100%.
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance("100%"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(320);
    CommandCancel = TextKey(new QPushButton(this), 102);
    CommandCancel->setObjectName("CommandCancel");
    CommandCancel->setAutoDefault(false);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmProgress::RequestStop);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(Label1);
    row->addWidget(Label2);
    row->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(ProgressBar1);
    layout->addLayout(buttons);
    ApplyLanguage(*this, app.texts); // the language's font and the Cancel caption
    // The percentage follows its caption after a blank: "Completion percentage: 9%".
    row->setSpacing(Label1->fontMetrics().horizontalAdvance(' '));
    // Measured again because ApplyLanguage can change the font, and both the blank's width and the
    // earlier minimum belong to the old font.
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance("100%"));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetProgressValue(0);
}

void FrmProgress::SetProgressValue(int percent) {
    // Out-of-range values are pinned: 130 shows a full bar and "100%", and -5 shows an empty bar
    // and "0%".
    percent = std::clamp(percent, 0, 100);
    ProgressBar1->setValue(percent);
    Label2->setText(QString::number(percent) + "%");
}

int FrmProgress::Value() const {
    return ProgressBar1->value();
}

void FrmProgress::CloseByLink() {
    linkEnded_ = true;
    done(QDialog::Accepted);
}

void FrmProgress::reject() {
    if (linkEnded_)
        QDialog::reject();
    else
        RequestStop();
}

void FrmProgress::closeEvent(QCloseEvent* event) {
    if (linkEnded_) {
        QDialog::closeEvent(event);
        return;
    }
    // Ignoring the event keeps the window open while the link still runs.
    event->ignore();
    RequestStop();
}

void FrmProgress::RequestStop() {
    // A second close while the question is open is the same request.
    if (stopping_)
        return;
    // The flag is raised only for the length of the emit. So a request is dropped only if it
    // arrives while a directly connected handler is still answering the first one.
    stopping_ = true;
    emit StopRequested();
    stopping_ = false;
}

} // namespace krv

/*
 * Runs a dialog, owned by a Frm5Tone editor, that composes a special five-tone call of type data
 * call, ANI or PTTID and hands it to that editor. Depending on target, OnOk either puts the call
 * into the code list at the chosen entry or sets a PTT ID code, and only the code list target
 * shows the entry list. The call type list shows the data or ANI frame, the ID boxes warn when
 * left incomplete, and OnOk checks the ID before it touches the editor.
 */
#include "ui/editors/frm_special.h"

#include "codeplug/digits.h"
#include "editing/five_tone_special.h"
#include "ui/common/apply_language.h"
#include "ui/common/captioned_column.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/common/question_box.h"
#include "ui/editors/editor_keys.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace krv {

namespace {

constexpr int kLabelGapTwips = 100;
constexpr int kIdLength = 5;
constexpr int kMessageLength = 16;
constexpr int kSeparatorCount = 7; // none, then A..F

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

FrmSpecial::FrmSpecial(Frm5Tone& editor, const AppState& app, SpecialCallTarget target)
    : QDialog(&editor)
    , editor_(editor)
    , app_(app)
    , target_(target) {
    setObjectName("FrmSpecial");
    QGridLayout* column = CaptionedColumn(*this, kLabelGapTwips);

    entry_ = new QComboBox(this);
    entry_->setObjectName("cboEntry");
    // One entry per five-tone code, numbered from 0, with the editor's current entry preselected.
    for (int n = 0; n < static_cast<int>(kFiveToneCodeCount); ++n)
        entry_->addItem(QString::number(n));
    entry_->setCurrentIndex(editor.CurrentEntry());
    InstallEditorKeys(*entry_);
    // The entry caption's text key depends on the target: the code list, the PTT ID begin, or any
    // other target.
    const char* entryKey = target == SpecialCallTarget::kCodeList     ? "60063"
                           : target == SpecialCallTarget::kPttIdBegin ? "60302"
                                                                      : "60303";
    AddCaptionedRow(*column, 0, *FixedCaptionOf(*this, *entry_, Text("OPTION", entryKey)), *entry_);
    // Only the code list target picks an entry; otherwise the box is hidden and OnOk does not read
    // it.
    if (target != SpecialCallTarget::kCodeList)
        entry_->setVisible(false);

    callType_ = new QComboBox(this);
    callType_->setObjectName("cboCallType");
    // OnOk casts positions 0, 1 and 2 straight to SpecialCallChoice::Type, and ShowCallType
    // compares them with kDataCall and kAni.
    callType_->addItems({FromUtf8(Text("OPTION", "60073")), "ANI", "PTTID"});
    InstallEditorKeys(*callType_);
    AddCaptionedRow(*column, 1, *FixedCaptionOf(*this, *callType_, Text("OPTION", "60064")),
                    *callType_);

    dataFrame_ = new QGroupBox(FromUtf8(Text("OPTION", "60073")), this);
    dataFrame_->setObjectName("fraData");
    dataId_ = NewIdBox(*dataFrame_, "txtDataId");
    message_ = new QLineEdit(dataFrame_);
    message_->setObjectName("txtMessage");
    message_->setMaxLength(kMessageLength);
    message_->setContextMenuPolicy(Qt::NoContextMenu);
    // Message characters are limited to kNameCharacters, and there is no context menu to paste
    // from.
    InstallCodeBoxKeys(*message_, kNameCharacters);
    QGridLayout* data = CaptionedColumn(*this, kLabelGapTwips);
    AddCaptionedRow(*data, 0, *FixedCaptionOf(*dataFrame_, *dataId_, Text("OPTION", "60076")),
                    *dataId_);
    AddCaptionedRow(*data, 1, *FixedCaptionOf(*dataFrame_, *message_, Text("OPTION", "60077")),
                    *message_);
    dataFrame_->setLayout(data);

    aniFrame_ = new QGroupBox("ANI", this);
    aniFrame_->setObjectName("fraAni");
    aniId_ = NewIdBox(*aniFrame_, "txtAniId");
    separator_ = new QComboBox(aniFrame_);
    separator_->setObjectName("cboSeparator");
    separator_->addItem(FromUtf8(Text("OPTION", "60318")));
    // Positions 1 to 6 stand for A to F; OnOk stores 9 plus the position.
    separator_->addItems({"A", "B", "C", "D", "E", "F"});
    InstallEditorKeys(*separator_);
    QGridLayout* ani = CaptionedColumn(*this, kLabelGapTwips);
    AddCaptionedRow(*ani, 0, *FixedCaptionOf(*aniFrame_, *aniId_, Text("OPTION", "60076")),
                    *aniId_);
    AddCaptionedRow(*ani, 1, *FixedCaptionOf(*aniFrame_, *separator_, Text("OPTION", "60313")),
                    *separator_);
    aniFrame_->setLayout(ani);

    auto* fields = new QVBoxLayout;
    fields->addLayout(column);
    fields->addWidget(dataFrame_);
    fields->addWidget(aniFrame_);
    fields->addStretch(1);
    LayOutAboveOkCancel(*this, fields, [this] { OnOk(); });
    // Title and button texts are set after ApplyLanguage, so these texts are the last ones
    // written.
    ApplyLanguage(*this, app.texts);
    setWindowTitle(FromUtf8(Text("OPTION", "60062")));
    findChild<QPushButton*>("CommandOK")->setText(FromUtf8(Text("OPTION", "60024")));
    findChild<QPushButton*>("CommandCancel")->setText(FromUtf8(Text("OPTION", "60025")));
    connect(callType_, &QComboBox::currentIndexChanged, this, [this] { ShowCallType(); });
    // Called once here, since the connection reacts only to later changes.
    ShowCallType();
}

std::string FrmSpecial::Text(const char* section, const char* key) const {
    return app_.texts.GetLanguageText(section, key);
}

QLineEdit* FrmSpecial::NewIdBox(QWidget& parent, const char* name) {
    auto* box = new QLineEdit(&parent);
    box->setObjectName(name);
    box->setMaxLength(kIdLength);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // ID characters are digits and 'A', up to kIdLength of them.
    InstallCodeBoxKeys(*box, "0123456789A");
    box->installEventFilter(this); // leaving an incomplete ID is pointed out
    return box;
}

// One frame at most: the data frame for a data call, the ANI frame for an ANI call; the
// separator shows the one last chosen.
void FrmSpecial::ShowCallType() {
    const int type = callType_->currentIndex();
    dataFrame_->setVisible(type == SpecialCallChoice::kDataCall);
    // A PTTID call shows neither frame.
    aniFrame_->setVisible(type == SpecialCallChoice::kAni);
    aniFrame_->setTitle(callType_->currentText());
    const int shown = separator_->findText(FromUtf8(SeparatorLetter(editor_.AniSeparator())));
    // A letter missing from the list gives -1, which shows entry 0, the none entry.
    separator_->setCurrentIndex(std::max(shown, 0));
    adjustSize();
}

bool FrmSpecial::eventFilter(QObject* watched, QEvent* event) {
    // Only focus leaving while the dialog is visible counts; losing focus to another window or to
    // a popup gives no warning.
    if (event->type() == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* box = qobject_cast<QLineEdit*>(watched);
        // Fewer than kIdLength characters, so an empty box also warns.
        if (box && box->text().size() < kIdLength && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    AskUser(this, FromUtf8(Text("MSG", "900C")), QMessageBox::Ok,
                            QMessageBox::NoIcon);
                },
                Qt::QueuedConnection);
    }
    // The event is never consumed, so the focus change goes ahead.
    return QDialog::eventFilter(watched, event);
}

void FrmSpecial::OnOk() {
    const int position = separator_->currentIndex();
    SpecialCallChoice choice;
    choice.type = static_cast<SpecialCallChoice::Type>(callType_->currentIndex());
    // An ANI call takes its ID from the ANI box; data and PTTID calls take it from the data box.
    choice.id = (choice.type == SpecialCallChoice::kAni ? aniId_ : dataId_)->text().toStdString();
    choice.message = message_->text().toStdString();
    // Example: position 1 (A) stores 10 and position 6 (F) stores 15; position 0 or any position
    // outside 1 to 6 stores 0.
    choice.separator = position >= 1 && position < kSeparatorCount ? 9 + position : 0;
    // With an incomplete ID the dialog stays open after the message, and nothing reaches the
    // editor.
    if (!SpecialCallIdComplete(choice)) {
        AskUser(this, FromUtf8(Text("MSG", "900C")), QMessageBox::Ok, QMessageBox::NoIcon);
        return;
    }
    // Kept only once the call is put in, so a refused OK followed by Cancel changes nothing.
    editor_.SetAniSeparator(choice.separator);
    // Used only by SpecialCallForPttId; the code list branch ignores it.
    const std::string ownId = editor_.OwnIdText().toStdString();
    if (target_ != SpecialCallTarget::kCodeList) {
        editor_.SetPttIdCode(target_, FromUtf8(SpecialCallForPttId(choice, ownId)));
    } else {
        QString description;
        // For a data call the description is the ID, a space, a caption text and the message; for
        // ANI it is the ID followed by the separator letter; a PTTID call gets an empty
        // description.
        if (choice.type == SpecialCallChoice::kDataCall)
            description = FromUtf8(choice.id + " " + Text("OPTION", "60084") + choice.message);
        else if (choice.type == SpecialCallChoice::kAni)
            description = FromUtf8(choice.id + SeparatorLetter(choice.separator));
        editor_.PutSpecialCall(entry_->currentIndex(), choice, callType_->currentText(),
                               description);
    }
    accept();
}

} // namespace krv

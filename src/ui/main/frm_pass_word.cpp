/*
 * Builds the radio password dialog, which limits the field to four one-byte characters and returns
 * the entry as NormalisePassword gives it. AskRadioPassword runs the dialog modally and yields
 * nothing on Cancel. EnterRadioPassword stores an accepted entry in AppState. PasswordExplanation
 * chooses between two wordings by whether a password is already known.
 */
#include "ui/main/frm_pass_word.h"

#include "link/radio_password.h"
#include "ui/common/one_field_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace krv {

namespace {

constexpr int kMaxLength = 4;
// The label's right edge lies this far left of the text box.
constexpr int kLabelGapTwips = 50;

} // namespace

FrmPassWord::FrmPassWord(const AppState& app, const std::string& current, QWidget* parent,
                         const QString& explanation)
    : QDialog(parent) {
    setObjectName("FrmPassWord");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setEchoMode(QLineEdit::Password);
    // The style sheet takes the mask character as its code number, so '*' is written as 42.
    Text1->setStyleSheet(QString("QLineEdit { lineedit-password-character: %1; }").arg(int('*')));
    Text1->setMaxLength(kMaxLength);
    // The validator allows only code points 1 to 254, at most kMaxLength of them, so toLatin1 in
    // Password maps each character to exactly one byte.
    Text1->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString("[\\x{0001}-\\x{00FE}]{0,%1}").arg(kMaxLength)), Text1));
    // The stored password is read one byte per character, the same mapping Password uses back.
    Text1->setText(QString::fromLatin1(current.data(), static_cast<qsizetype>(current.size())));
    Text1->selectAll();
    LayOutOneFieldDialog(*this, 3100, 3101, *Text1, kLabelGapTwips, app.texts);
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QString(12, 'M')));
    if (!explanation.isEmpty()) {
        auto* label = new QLabel(explanation, this);
        label->setObjectName("lblExplanation");
        // Index 0 places the explanation above everything LayOutOneFieldDialog put in the dialog's
        // layout.
        static_cast<QBoxLayout*>(layout())->insertWidget(0, label);
    }
}

std::string FrmPassWord::Password() const {
    const QByteArray bytes = Text1->text().toLatin1();
    return NormalisePassword(std::string_view(bytes.constData(), bytes.size()));
}

std::optional<std::string> AskRadioPassword(const AppState& app, const std::string& current,
                                            QWidget* parent, const QString& explanation) {
    FrmPassWord dialog(app, current, parent, explanation);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Password();
}

QString PasswordExplanation(const AppState& app, const std::string& current) {
    // An empty password selects the first wording; any other selects the second.
    const int key = current.empty() ? LanguageKey(2732) : LanguageKey(2733);
    return QString::fromStdString(app.texts.GetLanguageText(key));
}

void EnterRadioPassword(AppState& app, QWidget* parent) {
    // Cancel leaves RadioPassword unchanged; an accepted entry replaces it, even an empty one.
    if (auto entered = AskRadioPassword(app, app.RadioPassword, parent))
        app.RadioPassword = std::move(*entered);
}

} // namespace krv

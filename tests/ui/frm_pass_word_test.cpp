// The radio password dialog: its captions, what it takes from the keyboard and what OK keeps.

#include "app/language_choice.h"
#include "support/ui_fixture.h"
#include "ui/common/twips.h"
#include "ui/main/frm_pass_word.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using krv::FrmPassWord;

namespace {

// Tests the radio password dialog through its widgets: captions taken from the selected language's
// texts, a masked box of at most four characters, how typed text becomes the byte string
// Password() returns, and that EnterRadioPassword writes AppState::RadioPassword only when OK
// closes the dialog. Each test starts from a fresh AppState in English, and the helpers find the
// box by its object name "Text1".
QString Text(const krv::AppState& app, int key) {
    return QString::fromStdString(app.texts.GetLanguageText(key));
}

QLineEdit* Text1(QWidget& dialog) {
    return dialog.findChild<QLineEdit*>("Text1");
}

// Types each character as its own key press, characters beyond ASCII too.
void Type(QLineEdit* box, const QString& text) {
    // Each event carries the character only as its text, with Qt::Key_unknown as the key, so
    // characters without a Qt key code, such as the CJK one in the data rows, reach the box the
    // same way ASCII does.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class FrmPassWordTest : public QObject {
    Q_OBJECT

    krv::AppState app_;

    void SelectLanguage(std::int16_t index) {
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), index);
    }

private slots:
    void init() {
        // Resetting the whole AppState drops any password or language left by the previous test
        // before English is chosen again.
        app_ = {};
        SelectLanguage(1);
    }

    void loadsCaptionsAndTheCurrentPasswordHidden_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Chinese") << 2;
    }
    void loadsCaptionsAndTheCurrentPasswordHidden() {
        QFETCH(int, language);
        SelectLanguage(static_cast<std::int16_t>(language));
        FrmPassWord dialog(app_, "ab1");
        dialog.show();
        QCOMPARE(dialog.windowTitle(), Text(app_, 3100));
        auto* label = dialog.findChild<QLabel*>("Label1");
        QCOMPARE(label->text(), Text(app_, 3101));
        QCOMPARE(dialog.findChild<QPushButton*>("CommandOK")->text(), Text(app_, 101));
        QCOMPARE(dialog.findChild<QPushButton*>("CommandCancel")->text(), Text(app_, 102));
        QCOMPARE(Text1(dialog)->text(), QString("ab1"));
        QCOMPARE(Text1(dialog)->echoMode(), QLineEdit::Password);
        // Asks the style the box uses which character it draws in Password mode; the dialog must
        // make that '*'.
        QCOMPARE(Text1(dialog)->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                   Text1(dialog)),
                 int('*'));
        QCOMPARE(Text1(dialog)->maxLength(), 4);
        // The label ends 50 twips left of the box and shows its whole text.
        QCOMPARE(Text1(dialog)->geometry().left() - label->geometry().right() - 1,
                 krv::TwipsToPixelsX(dialog, 50));
        // QRect::right() is the last pixel column, which is why the check above subtracts 1: a
        // label ending at column 99 and a box starting at column 110 leave 10 blank columns. The
        // label must also be at least as wide as its size hint, so none of its caption is clipped.
        QVERIFY(label->width() >= label->sizeHint().width());
    }

    void typedTextBecomesThePasswordAsTheRadioComparesIt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("trailing blanks go") << "AB  " << QByteArray("AB");
        QTest::newRow("inner blank stays") << "A B" << QByteArray("A B");
        QTest::newRow("case is kept") << "aBc" << QByteArray("aBc");
        QTest::newRow("four characters at most") << "123456" << QByteArray("1234");
        QTest::newRow("one byte per character") << "\u00e9x" << QByteArray("\xe9x");
        QTest::newRow("wider characters are refused") << "\u5bc6A\u20ac" << QByteArray("A");
        QTest::newRow("empty") << "" << QByteArray();
    }
    void typedTextBecomesThePasswordAsTheRadioComparesIt() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, password);
        FrmPassWord dialog(app_, "");
        Type(Text1(dialog), typed);
        QCOMPARE(QByteArray::fromStdString(dialog.Password()), password);
    }

    void menuEntryKeepsTheEnteredPasswordOnlyAfterOk() {
        app_.RadioPassword = "OLD";
        // The answer must be registered before the call that opens the dialog, because its
        // callback runs on the modal dialog while EnterRadioPassword waits in it; the box opens
        // holding the stored "OLD".
        krv::test::AnswerNextModal([](QWidget& modal) {
            QCOMPARE(Text1(modal)->text(), QString("OLD"));
            Text1(modal)->clear();
            QTest::keyClicks(Text1(modal), "New ");
            QTest::mouseClick(modal.findChild<QPushButton*>("CommandCancel"), Qt::LeftButton);
        });
        krv::EnterRadioPassword(app_, nullptr);
        QCOMPARE(app_.RadioPassword, std::string("OLD"));

        krv::test::AnswerNextModal([](QWidget& modal) {
            Text1(modal)->clear();
            QTest::keyClicks(Text1(modal), "New ");
            QTest::mouseClick(modal.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        });
        krv::EnterRadioPassword(app_, nullptr);
        // OK stores the box through the same conversion: "New " fits the four-character limit and
        // then loses its trailing blank.
        QCOMPARE(app_.RadioPassword, std::string("New"));
    }
};

QTEST_MAIN(FrmPassWordTest)
#include "frm_pass_word_test.moc"

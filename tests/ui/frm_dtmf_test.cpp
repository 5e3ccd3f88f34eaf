// The DTMF settings editor and its special call composer, driven by keys and clicks: the code
// boxes' key rules, how the record is shown and stored, the own ID and separator rewrites, the
// kill/stun check, the composer, and what the editor tells the printout.

#include "app/language_choice.h"
#include "codeplug/dtmf_settings.h"
#include "frm_dialog_checks.h"
#include "support/ui_fixture.h"
#include "ui/common/twips.h"
#include "ui/editors/frm_dtmf.h"
#include "ui/editors/frm_dtmf_special.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

using krv::DtmfSettings;
using krv::FrmDTMF;

namespace {

// Builds a code whose Length can differ from how many digits are given; Code<24>("1E2F", 3), for
// example, is shown as "1*2".
template <std::size_t N> krv::DtmfCode<N> Code(const char* digits, int length) {
    krv::DtmfCode<N> code;
    code.Digits.Assign(digits);
    code.Length = static_cast<std::int16_t>(length);
    return code;
}

// Replaces a box's text as the user does: select all, delete, type.
void Retype(QLineEdit& box, const QString& text) {
    // Focus makes the box take the keys; select-all and Backspace empty it whatever it held, and
    // each character then goes through the box's key filters as if typed.
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
}

// Makes the window active, as a click into it does, so that the focus moves within it (a window
// that comes back after a modal window may wait for that).
void Activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    // Failing to activate only logs a warning, so the test goes on and fails later on whatever
    // depends on the focus.
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("%s is not active", qPrintable(window.objectName()));
}

// Closes every modal window that comes up while it lives and counts them.
class ModalCounter {
public:
    // A zero-interval timer fires whenever the event loop is idle, so a modal window is found and
    // closed soon after it opens.
    ModalCounter() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++count;
                modal->close();
            }
        });
        poll_.start(0);
    }
    int count = 0;

private:
    // The timer stops when the counter is destroyed, so a counter only watches during its own
    // scope.
    QTimer poll_;
};

} // namespace

// init resets the record with own ID "456" before each test and cleanup destroys the dialog after
// it, so no window outlives its test.
class FrmDtmfTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    DtmfSettings settings_;
    std::unique_ptr<FrmDTMF> dialog_;

    // Opens the editor on the record, shown and active so that keys and focus work.
    void Open() {
        dialog_ = std::make_unique<FrmDTMF>(app_, settings_);
        dialog_->show();
        Activate(*dialog_);
    }

    // Returns a reference, so a missing control cannot be reported as null; qFatal aborts the
    // whole run instead.
    template <class T = QLineEdit> T& Find(const QString& name) const {
        auto* control = dialog_->findChild<T*>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return *control;
    }

    // Boxes 0 to 15 show the memory codes M1 to M16, 16 and 17 the BOT and EOT codes, 18 the kill
    // code and 19 the stun code.
    QLineEdit& CodeBox(int box) const { return Find(QString("txtCode%1").arg(box)); }
    QLineEdit& OwnId() const { return Find("txtOwnId"); }
    QComboBox& List(const char* name) const { return Find<QComboBox>(name); }

    // Picks an entry as a click in the drop-down does.
    void Choose(QComboBox& box, const QString& text) {
        // setCurrentIndex alone does not emit activated, which Qt only sends for user choices;
        // emitting it runs whatever is connected to a real pick.
        const int index = box.findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box.setCurrentIndex(index);
        emit box.activated(index);
    }

    void Click(const char* button) {
        QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton);
    }

    // OK, then the deferred store.
    void ClickOkAndWait() {
        Click("CommandOK");
        // OK stores later, from the event loop, so QTRY_VERIFY keeps polling until the dialog has
        // gone.
        QTRY_VERIFY(!dialog_->isVisible());
    }

    // Opens the composer with the Special button, enters into it and confirms. The composer is
    // closed whatever it shows, so a fault fails the test instead of hanging it.
    void Compose(const QString& callType, const QString& peer) {
        // Records whether the peer code box and its caption are visible for the chosen call type;
        // only "ANI" shows them.
        bool peerShown = false;
        krv::test::AnswerNextModal([&](QWidget& composer) {
            Activate(composer);
            auto& type = *composer.findChild<QComboBox*>("cmbCallType");
            type.setCurrentIndex(type.findText(callType));
            peerShown = composer.findChild<QLineEdit*>("txtPeerCode")->isVisible() &&
                        composer.findChild<QLabel*>("lblPeerCode")->isVisible();
            // A null peer leaves the composer's own value, which comes out as "000" for ANI.
            if (!peer.isNull())
                Retype(*composer.findChild<QLineEdit*>("txtPeerCode"), peer);
            QTest::mouseClick(composer.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        });
        Click("cmdSpecial");
        QCOMPARE(peerShown, callType == "ANI");
        // Makes the editor active again after the composer closes, so later focus changes take
        // effect.
        Activate(*dialog_);
    }

private slots:
    void initTestCase() { krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1); }

    void init() {
        // The own ID "456" is the tail that the composed codes in these tests end with.
        settings_ = DtmfSettings{};
        settings_.OwnId.Assign("456");
    }

    void cleanup() { dialog_.reset(); }

    void codeBoxesTakeOnlyDtmfCharacters() {
        Open();
        QLineEdit& m1 = CodeBox(0);
        m1.setFocus();
        // Letters a to d are upper-cased and # and * are kept; e, f, +, space, -, x and anything
        // else are dropped.
        QTest::keyClicks(&m1, "a#b*");
        QCOMPARE(m1.text(), QString("A#B*"));
        QTest::keyClicks(&m1, "eEfF+ -x9dD0");
        QCOMPARE(m1.text(), QString("A#B*9DD0"));

        // The clipboard reaches no code box, by key or by the edit functions.
        QApplication::clipboard()->setText("123");
        // Ctrl+V and Shift+Insert add nothing; Ctrl+X below leaves the text as well.
        QTest::keyClick(&m1, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&m1, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(m1.text(), QString("A#B*9DD0"));
        m1.selectAll();
        QTest::keyClick(&m1, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(m1.text(), QString("A#B*9DD0"));
        QApplication::clipboard()->setText("12x");
        m1.paste();
        QCOMPARE(m1.text(), QString("A#B*9DD0"));

        // Own ID: digits only, three at most.
        OwnId().setFocus();
        OwnId().selectAll();
        // Letters and signs are dropped and a fourth digit is refused, so "a*1#23 4" leaves "123".
        QTest::keyClicks(&OwnId(), "a*1#23 4");
        QCOMPARE(OwnId().text(), QString("123"));

        // At most 24 characters in memory, BOT and EOT codes, 14 in kill and stun codes.
        const QString thirty(30, '1');
        // Boxes 5, 16 and 17 take 24 characters; kill and stun, 18 and 19, take 14.
        for (const int box : {5, 16, 17, 18, 19}) {
            Retype(CodeBox(box), thirty);
            QCOMPARE(CodeBox(box).text().size(), box < 18 ? 24 : 14);
        }
    }

    // Return in a code box and Enter in a list move the focus to the next control instead of
    // pressing OK.
    void enterMovesOn() {
        Open();
        CodeBox(0).setFocus();
        QTest::keyClick(&CodeBox(0), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), &CodeBox(1));
        List("cmbSeparator").setFocus();
        QTest::keyClick(&List("cmbSeparator"), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), &List("cmbGroup"));
        QVERIFY(dialog_->isVisible()); // Enter is no OK
    }

    // The remembered box starts at 0 and follows each focused code box; focusing the own ID box
    // keeps the last code box, here 15.
    void focusedCodeBoxIsRemembered() {
        Open();
        QCOMPARE(dialog_->CurDTMFEditID(), 0);
        for (const int box : {4, 16, 17, 19, 18, 15}) {
            CodeBox(box).setFocus();
            QCOMPARE(dialog_->CurDTMFEditID(), box);
        }
        OwnId().setFocus();
        QCOMPARE(dialog_->CurDTMFEditID(), 15);
    }

    // Stored E and F are shown as * and #, and only Length digits are shown; a 16-digit kill code
    // shows its first 14.
    void codesAreShownAndStoredInTheirForms() {
        settings_.MemoryCodes[1] = Code<24>("1E2F", 3);
        settings_.KillCode = Code<14>("ABCDEF0123456789", 14);
        Open();
        QCOMPARE(CodeBox(1).text(), QString("1*2"));
        QCOMPARE(CodeBox(18).text(), QString("ABCD*#01234567"));

        Retype(CodeBox(0), "1*2#");
        Retype(CodeBox(17), "*#");
        ClickOkAndWait();
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        // On OK, * and # go back to E and F, the digits are padded with spaces to 24, and Length
        // is the digit count.
        QCOMPARE(settings_.MemoryCodes[0].Digits.Raw(), "1E2F" + std::string(20, ' '));
        QCOMPARE(int(settings_.MemoryCodes[0].Length), 4);
        // The untouched box is stored as shown: the F beyond its Length is gone.
        QCOMPARE(settings_.MemoryCodes[1].Digits.Raw(), "1E2" + std::string(21, ' '));
        QCOMPARE(int(settings_.MemoryCodes[1].Length), 3);
        QCOMPARE(settings_.EotCode.Digits.Raw(), "EF" + std::string(22, ' '));
        QCOMPARE(int(settings_.EotCode.Length), 2);
        // The kill code comes back cut to its 14 shown digits.
        QCOMPARE(settings_.KillCode.Digits.Raw(), std::string("ABCDEF01234567"));
        // An empty box stores 14 spaces and Length 0.
        QCOMPARE(settings_.StunCode.Digits.Raw(), std::string(14, ' '));
        QCOMPARE(int(settings_.StunCode.Length), 0);
    }

    // Only equal, non-empty codes are refused; two empty codes and a kill code that is a prefix of
    // the stun code pass.
    void killCodeMustDifferFromStunCode_data() {
        QTest::addColumn<QString>("kill");
        QTest::addColumn<QString>("stun");
        QTest::addColumn<bool>("refused");
        QTest::newRow("equal") << "123"
                               << "123" << true;
        QTest::newRow("equal with signs") << "*1#"
                                          << "*1#" << true;
        QTest::newRow("both empty") << ""
                                    << "" << false;
        QTest::newRow("kill shorter") << "12"
                                      << "123" << false;
        QTest::newRow("kill empty") << ""
                                    << "123" << false;
    }

    void killCodeMustDifferFromStunCode() {
        QFETCH(QString, kill);
        QFETCH(QString, stun);
        QFETCH(bool, refused);
        Open();
        const DtmfSettings before = settings_;
        Retype(CodeBox(18), kill);
        Retype(CodeBox(19), stun);
        // Focus is moved elsewhere first, so the refusal is seen moving it back to the kill box.
        CodeBox(3).setFocus();
        QString shown;
        if (refused)
            krv::test::AnswerNextModal([&shown](QWidget& modal) {
                shown = static_cast<QMessageBox&>(modal).text();
                modal.close();
            });
        Click("CommandOK");
        if (refused) {
            // The refusal shows text 3001 of the chosen language.
            QCOMPARE(shown, QString::fromStdString(app_.texts.GetLanguageText(3001)));
            QCOMPARE(dialog_->focusWidget(), &CodeBox(18));
            // Waiting lets any deferred store run, showing that the refusal cancels it.
            QTest::qWait(20);
            QVERIFY(dialog_->isVisible());
            QVERIFY(settings_ == before);
        } else {
            QTRY_VERIFY(!dialog_->isVisible());
            // Rows that pass hold no * or #, so the stored digits equal what was typed.
            QCOMPARE(settings_.KillCode.Digits.Stripped(), kill.toStdString());
            QCOMPARE(settings_.StunCode.Digits.Stripped(), stun.toStdString());
        }
    }

    // Codes made of something, one separator and the own ID ("123E456", "E456") follow a new own
    // ID; "1234567" has no separator and BOT "555E999" ends in another ID, so they stay.
    void ownIdIsZeroFilledAndComposedCodesFollowIt() {
        settings_.MemoryCodes[0] = Code<24>("123E456", 7);
        settings_.MemoryCodes[1] = Code<24>("E456", 4);
        settings_.MemoryCodes[2] = Code<24>("1234567", 7);
        settings_.BotCode = Code<24>("555E999", 7);
        settings_.KillCode = Code<14>("E456", 4);
        Open();
        QCOMPARE(OwnId().text(), QString("456"));

        // Passing through the box changes nothing.
        OwnId().setFocus();
        // Passing through the own ID box without typing rewrites nothing.
        CodeBox(5).setFocus();
        QCOMPARE(CodeBox(16).text(), QString("555*999"));

        Retype(OwnId(), "789");
        // Leaving the box with a new own ID rewrites the composed codes.
        CodeBox(5).setFocus();
        QCOMPARE(CodeBox(0).text(), QString("123*789"));
        QCOMPARE(CodeBox(1).text(), QString("*789"));
        QCOMPARE(CodeBox(2).text(), QString("1234567"));
        QCOMPARE(CodeBox(16).text(), QString("555*999"));
        QCOMPARE(CodeBox(18).text(), QString("*456")); // kill and stun codes are left alone

        // A short own ID is zero-filled when Tab takes the focus away: "7" becomes "007".
        Retype(OwnId(), "7");
        QTest::keyClick(&OwnId(), Qt::Key_Tab);
        QCOMPARE(OwnId().text(), QString("007"));
        QCOMPARE(CodeBox(0).text(), QString("123*007"));

        // OK fills and follows what the box holds even while it has the focus.
        Retype(OwnId(), "");
        ClickOkAndWait();
        QCOMPARE(settings_.OwnId.Raw(), std::string("000"));
        QCOMPARE(settings_.MemoryCodes[0].Digits.Stripped(), std::string("123E000"));
        QCOMPARE(settings_.MemoryCodes[1].Digits.Stripped(), std::string("E000"));
    }

    // Choosing "#" changes the separator only in codes that end in the own ID: "123E999" ends in
    // 999 and stays, while EOT "A456" becomes "#456".
    void composedCodesFollowTheSeparator() {
        settings_.MemoryCodes[0] = Code<24>("123E456", 7);
        settings_.MemoryCodes[1] = Code<24>("E456", 4);
        settings_.MemoryCodes[2] = Code<24>("123E999", 7);
        settings_.EotCode = Code<24>("A456", 4);
        Open();
        QCOMPARE(List("cmbSeparator").currentText(), QString("*"));
        Choose(List("cmbSeparator"), "#");
        QCOMPARE(CodeBox(0).text(), QString("123#456"));
        QCOMPARE(CodeBox(1).text(), QString("#456"));
        QCOMPARE(CodeBox(2).text(), QString("123*999"));
        QCOMPARE(CodeBox(17).text(), QString("#456"));
        ClickOkAndWait();
        // "#" is stored as separator digit 15, and the codes store F in its place.
        QCOMPARE(int(settings_.SeparatorDigit), 15);
        QCOMPARE(settings_.MemoryCodes[0].Digits.Stripped(), std::string("123F456"));
    }

    // Each stored value as the editor shows it and what OK stores back; values out of range are
    // corrected in the record as the editor opens, and stay corrected after Cancel.
    void storedValuesShowAndStoreBack_data() {
        // Rows give the list's name, the stored value, the text shown, and the value in the record
        // after Cancel and after OK.
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("afterCancel");
        QTest::addColumn<int>("afterOk");
        // Group 9 shows Off and is corrected to 255 even by Cancel; pause 80 shows Off but keeps
        // 80 until OK stores 0; pre-send 0 shows "10" and OK stores 1.
        QTest::newRow("group none") << "cmbGroup" << 255 << "Off" << 255 << 255;
        QTest::newRow("group 9") << "cmbGroup" << 9 << "Off" << 255 << 255;
        QTest::newRow("group A") << "cmbGroup" << 10 << "A" << 10 << 10;
        QTest::newRow("pause 3") << "cmbPauseTime" << 3 << "Off" << 0 << 0;
        QTest::newRow("pause 40") << "cmbPauseTime" << 40 << "40" << 40 << 40;
        QTest::newRow("pause 80") << "cmbPauseTime" << 80 << "Off" << 80 << 0;
        QTest::newRow("pre-send 0") << "cmbPreSendDelay" << 0 << "10" << 0 << 1;
        QTest::newRow("post-send 25") << "cmbPostSendDelay" << 25 << "250" << 25 << 25;
        QTest::newRow("reset 5") << "cmbResetTime" << 5 << "0.5" << 5 << 5;
        QTest::newRow("first delay 251") << "cmbFirstDigitDelay" << 251 << "0" << 0 << 0;
        QTest::newRow("separator 255") << "cmbSeparator" << 255 << "*" << 14 << 14;
        QTest::newRow("tone time 9") << "cmbToneTime" << 9 << "30ms" << 0 << 0;
        QTest::newRow("ANI -1") << "cmbAni" << -1 << "Off" << 0 << 0;
        QTest::newRow("decode 2") << "cmbDecodeResponse" << 2 << "Alert Tone and Transpond" << 2
                                  << 2;
    }

    void storedValuesShowAndStoreBack() {
        QFETCH(QString, list);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, afterCancel);
        QFETCH(int, afterOk);
        // Each row runs twice, Cancel first, with init resetting the record in between.
        for (const bool ok : {false, true}) {
            init();
            const std::string name = list.toStdString();
            // Finds the record field behind the list by its name; QVERIFY fails when no list has
            // that name.
            std::int16_t DtmfSettings::*field = nullptr;
            for (const krv::DtmfList& l : krv::DtmfSettingsLists(app_.texts))
                if (name == l.name)
                    field = l.field;
            QVERIFY(field);
            settings_.*field = static_cast<std::int16_t>(stored);
            Open();
            QCOMPARE(List(name.c_str()).currentText(), shown);
            if (ok) {
                ClickOkAndWait();
                QCOMPARE(int(settings_.*field), afterOk);
            } else {
                Click("CommandCancel");
                QCOMPARE(dialog_->result(), int(QDialog::Rejected));
                QCOMPARE(int(settings_.*field), afterCancel);
            }
        }
    }

    // Own ID "4x" opens as "000" and side tone 3 as unchecked, and both corrections stay in the
    // record after Cancel.
    void ownIdAndSideToneAreCorrectedAsTheEditorOpens() {
        settings_.OwnId.Assign("4x");
        settings_.SideTone = 3;
        settings_.PttIdMode = 2; // its list is hidden; the value passes through
        Open();
        QCOMPARE(OwnId().text(), QString("000"));
        QVERIFY(!Find<QCheckBox>("chkSideTone").isChecked());
        QVERIFY(List("cmbPttIdMode").isHidden());
        Click("CommandCancel");
        QCOMPARE(settings_.OwnId.Raw(), std::string("000"));
        QCOMPARE(int(settings_.SideTone), 0);

        settings_.OwnId.Assign("7");
        Open();
        QCOMPARE(OwnId().text(), QString("007"));
        // Space ticks the box, so OK stores side tone 1, while the hidden PTT ID mode keeps its 2.
        QTest::keyClick(&Find<QCheckBox>("chkSideTone"), Qt::Key_Space);
        ClickOkAndWait();
        QCOMPARE(int(settings_.SideTone), 1);
        QCOMPARE(int(settings_.PttIdMode), 2);
    }

    void cancelStoresNothing() {
        Open();
        const DtmfSettings before = settings_;
        Retype(CodeBox(0), "123");
        Retype(OwnId(), "9");
        Choose(List("cmbGroup"), "B");
        Choose(List("cmbSeparator"), "#");
        QTest::keyClick(&Find<QCheckBox>("chkSideTone"), Qt::Key_Space);
        Click("CommandOK");
        // Escape after OK, before the deferred store runs, rejects the dialog and drops the store.
        QTest::keyClick(dialog_.get(), Qt::Key_Escape); // before the deferred store
        // The wait gives a store time to run, so an unchanged record shows it was dropped.
        QTest::qWait(20);
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        QVERIFY(settings_ == before);
    }

    // ANI with peer "12" writes the zero-filled peer, the separator and the own ID ("012*456");
    // PTTID writes only "*456".
    void composerWritesIntoTheLastFocusedCodeBox() {
        Open();
        CodeBox(2).setFocus();
        Compose("ANI", "12");
        QCOMPARE(CodeBox(2).text(), QString("012*456"));
        CodeBox(16).setFocus();
        Compose("PTTID", QString());
        QCOMPARE(CodeBox(16).text(), QString("*456"));
        // A longer code is replaced whole.
        Retype(CodeBox(15), "1234567890ABCD");
        Compose("ANI", QString());
        QCOMPARE(CodeBox(15).text(), QString("000*456"));

        Retype(OwnId(), "789");
        // Moving the focus off the own ID box rewrites the composed codes with "789".
        CodeBox(0).setFocus();
        QCOMPARE(CodeBox(2).text(), QString("012*789"));
        QCOMPARE(CodeBox(16).text(), QString("*789"));

        // Cancel in the composer leaves every box as it was.
        CodeBox(2).setFocus();
        QStringList before;
        for (int box = 0; box < krv::kDtmfCodeBoxCount; ++box)
            before << CodeBox(box).text();
        krv::test::AnswerNextModal([](QWidget& composer) {
            QTest::mouseClick(composer.findChild<QPushButton*>("CommandCancel"), Qt::LeftButton);
        });
        Click("cmdSpecial");
        for (int box = 0; box < krv::kDtmfCodeBoxCount; ++box)
            QCOMPARE(CodeBox(box).text(), before[box]);
    }

    // The peer box starts at "000", keeps only the digits of "a5*", and is zero-filled to "005"
    // once Return moves the focus away.
    void peerCodeTakesDigitsAndIsZeroFilled() {
        Open();
        CodeBox(0).setFocus();
        QStringList seen;
        krv::test::AnswerNextModal([&seen](QWidget& composer) {
            Activate(composer);
            QLineEdit& peer = *composer.findChild<QLineEdit*>("txtPeerCode");
            seen << peer.text();
            Retype(peer, "a5*");
            seen << peer.text();
            QTest::keyClick(&peer, Qt::Key_Return); // moves on: the box loses the focus
            seen << peer.text();
            QTest::mouseClick(composer.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        });
        Click("cmdSpecial");
        QCOMPARE(seen, (QStringList{"000", "5", "005"}));
        QCOMPARE(CodeBox(0).text(), QString("005*456"));
    }

    // With the kill or stun box focused, Special opens no composer; the counter closes any window
    // that does open, so a fault fails instead of hanging.
    void specialButtonDoesNothingAfterKillOrStun() {
        Open();
        for (const int box : {18, 19}) {
            CodeBox(box).setFocus();
            QCOMPARE(dialog_->CurDTMFEditID(), box);
            ModalCounter modals;
            Click("cmdSpecial");
            // The wait gives the counter's timer the chance to see a composer.
            QTest::qWait(20);
            QCOMPARE(modals.count, 0);
            QCOMPARE(CodeBox(box).text(), QString());
        }
    }

    // The printout's rows: every shown caption with its value, in the dialog's order, from a
    // dialog never shown.
    void tellsWhatItShowsWithoutBeingShown() {
        // The dialog is built but never shown; its 32 rows are the 20 code boxes, then 12 settings
        // rows whose captions come from language texts.
        settings_.MemoryCodes[0] = Code<24>("1E2F", 4);
        settings_.StunCode = Code<14>("99", 2);
        settings_.SideTone = 1;
        settings_.GroupDigit = 255;
        settings_.PauseTime = 40;
        const FrmDTMF dialog(app_, settings_);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.ShownTitle(), QString("DTMF"));
        const auto rows = dialog.ShownRows();
        QStringList lines;
        for (const krv::ShownRow& row : rows)
            lines << row.caption + "=" + row.value;
        const auto text = [this](int key) {
            return QString::fromStdString(app_.texts.GetLanguageText(key));
        };
        // GroupDigit 255 reads Off, PauseTime 40 reads "40", and side tone 1 reads "ON".
        QCOMPARE(lines.size(), 32);
        QCOMPARE(lines[0], QString("M1=1*2#"));
        QCOMPARE(lines[15], QString("M16="));
        QCOMPARE(lines[16], QString("PTT ID Begin="));
        QCOMPARE(lines[19], QString("Remote Stun=99"));
        const QStringList settingsRows = lines.mid(20);
        QCOMPARE(settingsRows,
                 (QStringList{text(1740) + "=Off", text(1741) + "=50ms", text(3002) + "=456",
                              text(1604) + "=*", text(1605) + "=Off", text(1606) + "=None",
                              text(1607) + "=200", text(1608) + "=200", text(1609) + "=0.0",
                              text(1610) + "=200", text(1611) + "=40", text(1612) + "=ON"}));
    }

    // Every caption fits and stands the gap left of its control, in both languages; the windows
    // are saved as pictures when KRV_SCREENSHOT_DIR names a folder.
    void layoutInBothLanguages() {
        // English (1) and then Chinese (2); Open replaces the dialog on each pass.
        for (const auto& [language, suffix] : {std::pair{1, "en"}, {2, "zh"}}) {
            krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(),
                                static_cast<std::int16_t>(language));
            Open();
            QCOMPARE(dialog_->windowTitle(), QString("DTMF"));
            // Every visible label must have text in both languages.
            for (QLabel* label : dialog_->findChildren<QLabel*>())
                QVERIFY2(!label->isVisible() || !label->text().isEmpty(),
                         qPrintable(label->objectName()));
            // The expected gap is 100 twips, converted to horizontal pixels for this window.
            krv::test::CheckCaptions(*dialog_, krv::TwipsToPixelsX(*dialog_, 100));
            krv::test::SaveScreenshot(*dialog_, QString("dtmf_%1").arg(suffix));

            // The composer is shown without being modal, only to lay it out, and is destroyed at
            // the end of each pass.
            krv::FrmDTMFSpecial composer(*dialog_, app_);
            composer.show();
            QVERIFY(QTest::qWaitForWindowExposed(&composer));
            QCOMPARE(composer.windowTitle(), QString("DTMF Special Call"));
            krv::test::CheckCaptions(composer, krv::TwipsToPixelsX(composer, 100));
            krv::test::SaveScreenshot(composer, QString("dtmf_special_%1").arg(suffix));
        }
        // The language stays in app_, so language 1 is selected again for the tests that follow.
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1);
    }
};

QTEST_MAIN(FrmDtmfTest)
#include "frm_dtmf_test.moc"

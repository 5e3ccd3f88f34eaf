// The 5-Tone editor as a user meets it: the own ID check, the info codes and their decode
// functions, the kill, stun and wake check, the settings lists, the code list edited in place,
// the special call editor and its separator, OK and Cancel on the working copy, and what the
// printout asks of it.

#include "app/language_choice.h"
#include "codeplug/codeplug.h"
#include "codeplug/digits.h"
#include "frm_dialog_checks.h"
#include "support/ui_fixture.h"
#include "ui/common/cell_grid_model.h"
#include "ui/common/cell_grid_view.h"
#include "ui/common/twips.h"
#include "ui/editors/frm_5tone.h"
#include "ui/editors/frm_special.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using krv::FiveToneCode;
using krv::FiveToneSettings;
using krv::Frm5Tone;
using krv::GridCell;

namespace {

enum Column { kNumber, kType, kCode, kStandard, kDuration, kName };

FiveToneCode InUse(const char* digits) {
    FiveToneCode code;
    code.EmptyFlag = 0;
    code.Digits.Assign(digits);
    code.DigitCount = static_cast<std::uint8_t>(std::string(digits).size());
    return code;
}

} // namespace

class Frm5ToneTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    std::unique_ptr<krv::Codeplug> codeplug_;
    std::unique_ptr<Frm5Tone> dialog_;

    void Open() { dialog_ = std::make_unique<Frm5Tone>(app_, *codeplug_); }

    void OpenShown() {
        Open();
        dialog_->show();
        QApplication::setActiveWindow(dialog_.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    }

    template <class T = QComboBox> T& Find(const char* name, QWidget* in = nullptr) const {
        auto* control = (in ? in : dialog_.get())->findChild<T*>(name);
        if (!control)
            qFatal("no control %s", name);
        return *control;
    }

    krv::CellGridView& Grid() const { return Find<krv::CellGridView>("grdFiveTone"); }
    QString Cell(int row, int column) const { return Grid().CellText({row, column}); }
    GridCell Current() const { return krv::CellGridModel::CellOf(Grid().currentIndex()); }
    QWidget* Editor() const { return Grid().OpenEditor(); }
    const FiveToneSettings& Work() const { return dialog_->WorkingCopy(); }
    const FiveToneSettings& Live() const { return codeplug_->settings.fiveTone; }
    std::string Text(const char* section, const char* key) const {
        return app_.texts.GetLanguageText(section, key);
    }

    void Page(int page) {
        Find<QTabWidget>("tabPages").setCurrentIndex(page);
        QApplication::processEvents();
    }

    // Goes to page 2 first, because the grid is there, and scrolls the cell into view, because
    // visualRect of a row outside the viewport gives a point the click could not reach, such as
    // row 99.
    void Click(GridCell cell) {
        Page(2);
        Grid().scrollTo(Grid().Model().IndexOf(cell));
        const QRect rect = Grid().visualRect(Grid().Model().IndexOf(cell));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }

    // Fails, and returns from this helper only, when the click opened no line edit, for example on
    // a cell whose editor is a list.
    void TypeInCell(const QString& text) {
        auto* box = qobject_cast<QLineEdit*>(Editor());
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Backspace); // the whole text is selected
        QTest::keyClicks(box, text);
        // Return commits the text; the tests then read where the current cell moved.
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }

    // Selects all and deletes before typing key by key, so the box's own key rules apply: typing
    // "12a345" into the own ID box leaves "12345".
    void ReplaceText(QLineEdit& box, const QString& text) {
        box.setFocus();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
    }

    // Home, then Down until the wanted entry, as the keyboard picks from a drop-down list.
    void Choose(QComboBox& list, int position) {
        // Home first, so `position` counts from the first entry whatever is shown; each Down
        // passes through the entries between, and each entry passed can change other controls on
        // its way.
        QTest::keyClick(&list, Qt::Key_Home);
        for (int k = 0; k < position; ++k)
            QTest::keyClick(&list, Qt::Key_Down);
    }
    // Down or Up from the entry shown, passing by nothing above or below.
    void Step(QComboBox& list, int position) {
        // Unlike Choose there is no Home: going from entry 1 to entry 4 passes only entries 2 and
        // 3.
        while (list.currentIndex() < position)
            QTest::keyClick(&list, Qt::Key_Down);
        while (list.currentIndex() > position)
            QTest::keyClick(&list, Qt::Key_Up);
    }

    // Clicks OK and returns the texts of the message boxes it showed.
    QStringList ClickOkAnswering(QPushButton& ok, int boxes) {
        QStringList shown;
        // The handler queues itself again before closing its box, so each further box that OK
        // raises is answered too, until `boxes` texts are gathered in the order they came up.
        std::function<void(QWidget&)> answer = [&](QWidget& modal) {
            shown << static_cast<QMessageBox&>(modal).text();
            if (shown.size() < boxes)
                krv::test::AnswerNextModal(answer);
            modal.close();
        };
        // With zero boxes nothing is queued, for the case where OK is expected to close the dialog
        // without asking anything.
        if (boxes > 0)
            krv::test::AnswerNextModal(answer);
        QTest::mouseClick(&ok, Qt::LeftButton);
        QApplication::processEvents();
        return shown;
    }
    QStringList ClickOk(int boxes = 0) {
        return ClickOkAnswering(Find<QPushButton>("CommandOK"), boxes);
    }

    // `number` is the info code counted from 1, while Choose counts from 0; `function` is the
    // position in the function list. The digits are typed last, into the box that then shows that
    // info code.
    void SetInfoCode(int number, int function, const QString& digits) {
        Page(1);
        Choose(Find("cboInfoNumber"), number - 1);
        Choose(Find("cboInfoFunction"), function);
        ReplaceText(Find<QLineEdit>("txtInfoDigits"), digits);
    }

    // Opens the special call editor from a button and fills it in through `fill`.
    void Special(const char* button, std::function<void(krv::FrmSpecial&)> fill) {
        // Queued before the click, because the button opens the special call editor as a modal
        // window that this handler must fill in and close.
        krv::test::AnswerNextModal([fill](QWidget& modal) {
            auto& special = static_cast<krv::FrmSpecial&>(modal);
            fill(special);
        });
        QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton);
        QApplication::processEvents();
    }

private slots:
    // Language 1 is set once for the whole run; the screenshot test switches languages and sets 1
    // again when it ends.
    void initTestCase() { krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1); }

    // Own ID 67890; codes 1 and 2 and the PTT ID begin code end with it, which the own ID change
    // test relies on. Code 3 is "55555" named BASE, and FiveToneExtra, which holds the decode
    // time, starts at 7. Codes 0 and 4 onward stay as a new codeplug has them.
    void init() {
        codeplug_ = std::make_unique<krv::Codeplug>();
        FiveToneSettings& stored = codeplug_->settings.fiveTone;
        stored.OwnId.Assign("67890");
        stored.OwnIdLength = 5;
        stored.Codes[1] = InUse("12345A67890");
        stored.Codes[2] = InUse("E667890");
        stored.Codes[3] = InUse("55555");
        stored.Codes[3].Name.Assign("BASE");
        stored.PttIdBeginCode = InUse("E667890");
        codeplug_->FiveToneExtra = 7;
    }

    // Drops the dialog before the next init replaces the codeplug it was made on.
    void cleanup() { dialog_.reset(); }

    // A four-digit own ID is refused at OK with message 900C, the dialog stays open and nothing is
    // written; five digits are stored together with the decode time.
    void ownIdMustHaveFiveDigits() {
        OpenShown();
        const FiveToneSettings before = Live();
        ReplaceText(Find<QLineEdit>("txtOwnId"), "1234");
        const QStringList shown = ClickOk(1);
        QCOMPARE(shown, QStringList{QString::fromStdString(Text("MSG", "900C"))});
        QVERIFY(dialog_->isVisible());
        QVERIFY(Live() == before);

        ReplaceText(Find<QLineEdit>("txtOwnId"), "12a345");
        // The letter is refused as it is typed, so six keys leave five digits.
        QCOMPARE(Find<QLineEdit>("txtOwnId").text(), QString("12345"));
        // Set directly, without keys; OK stores the index, 30, in FiveToneExtra.
        Find<QComboBox>("cboDecodeTime").setCurrentIndex(30);
        ClickOk();
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(Live().OwnId.Stripped(), std::string("12345"));
        QCOMPARE(Live().OwnIdLength, 5);
        QCOMPARE(codeplug_->FiveToneExtra, 30);
    }

    // Function 3 is the kill code and function 5 the wake code, as the comment on info code 3
    // below shows. A kill code with no wake code gives message 60300; a wake code with the kill
    // code's digits gives 60301; distinct digits let OK close the dialog.
    void killStunAndWakeAreChecked() {
        const std::string needsWake = Text("OPTION", "60300");
        const std::string conflict = Text("OPTION", "60301");
        OpenShown();
        // Only a kill code is set: info code 1 with function 3, "111".
        SetInfoCode(1, 3, "111");
        QCOMPARE(ClickOk(1), QStringList{QString::fromStdString(needsWake)});
        QVERIFY(dialog_->isVisible());

        SetInfoCode(2, 4, "456");
        SetInfoCode(3, 5, "111"); // wake equals kill
        QCOMPARE(ClickOk(1), QStringList{QString::fromStdString(conflict)});
        QVERIFY(dialog_->isVisible());
        QCOMPARE(Work().InfoCodes[2].Digits.Stripped(), std::string("111")); // stored while shown

        // Cancel now leaves every live value, the decode time included.
        const krv::SettingsRecord before = codeplug_->settings;
        dialog_->reject();
        QVERIFY(codeplug_->settings == before);
        QCOMPARE(codeplug_->FiveToneExtra, 7);
        // Info code 1's function is back at 0, since the working copy was dropped with Cancel.
        QCOMPARE(Live().InfoCodes[0].DecodeFunction, 0);

        // A new dialog starts again from the stored settings.
        OpenShown();
        SetInfoCode(1, 3, "123");
        SetInfoCode(2, 4, "456");
        SetInfoCode(3, 5, "789");
        QCOMPARE(ClickOk(0), QStringList{});
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(Live().InfoCodes[2].DecodeFunction, 5);
        // No response was ever chosen; function 5 gives the 2 stored here.
        QCOMPARE(Live().InfoCodes[2].DecodeResponse, 2);
        QCOMPARE(Live().InfoCodes[2].Digits.Stripped(), std::string("789"));
        QCOMPARE(Live().InfoCodes[2].DigitCount, 3);
    }

    // The function list reshapes the response list and the name box: function 1 offers two
    // responses, function 4 three with the third fixed and the list locked, and function 6
    // disables and empties the name and resets the response.
    void decodeFunctionsShapeTheResponseAndName() {
        OpenShown();
        Page(1);
        QComboBox& function = Find("cboInfoFunction");
        QComboBox& response = Find("cboInfoResponse");
        QLineEdit& name = Find<QLineEdit>("txtInfoName");
        Choose(function, 1);
        QCOMPARE(response.count(), 2);
        QCOMPARE(response.currentIndex(), 0);
        QVERIFY(response.isEnabled());
        ReplaceText(name, "BOSS");
        // Step passes functions 2 and 3 only; the name typed under function 1 is still there at 4.
        Step(function, 4);
        QCOMPARE(response.count(), 3);
        QCOMPARE(response.currentIndex(), 2);
        QVERIFY(!response.isEnabled());
        QCOMPARE(name.text(), QString("BOSS"));
        Step(function, 6);
        QVERIFY(!name.isEnabled());
        QVERIFY(name.text().isEmpty());
        QCOMPARE(response.currentIndex(), 0);

        // Switching to info code 2 stores info code 1; coming back shows it again.
        Choose(function, 2);
        // A lower-case f is typed; the working copy holds "1A2F", and the box shows it so on
        // returning.
        ReplaceText(Find<QLineEdit>("txtInfoDigits"), "1a2f");
        Choose(Find("cboInfoNumber"), 1);
        // The frame title is the language text followed by the info code number, here 2.
        QCOMPARE(Find<QGroupBox>("fraInfoCode").title(),
                 QString::fromStdString(Text("OTHER", "3005")) + "2");
        QCOMPARE(Work().InfoCodes[0].DecodeFunction, 2);
        QCOMPARE(Work().InfoCodes[0].Digits.Stripped(), std::string("1A2F"));
        // Info code 2 was never set, so its digits box is empty.
        QCOMPARE(Find<QLineEdit>("txtInfoDigits").text(), QString());
        Choose(Find("cboInfoNumber"), 0);
        QCOMPARE(Find<QLineEdit>("txtInfoDigits").text(), QString("1A2F"));
        QCOMPARE(function.currentIndex(), 2);
    }

    // Stored values the lists do not offer: pause digit 14 shows the first entry with the pause
    // time off, Setting60309 value 3 shows entry 0, tone time 0 shows "70", and standard 40
    // selects nothing. The end code holds two digits but a count of 4 and shows "12EE".
    void storedSettingsShowAndStore() {
        FiveToneSettings& stored = codeplug_->settings.fiveTone;
        stored.PauseDigit = 14;
        stored.Setting60309 = 3;
        stored.ToneTime = 0;
        stored.Standard = 40; // beyond the list: no selection, kept at OK
        stored.PttIdEndCode.Digits.Assign("12");
        stored.PttIdEndCode.DigitCount = 4;
        OpenShown();
        QComboBox& pauseTime = Find("cboPauseTime");
        QCOMPARE(Find("cboPauseDigit").currentIndex(), 0);
        QVERIFY(!pauseTime.isEnabled());
        QCOMPARE(Find("cboSetting60309").currentIndex(), 0);
        QCOMPARE(Find("cboToneTime").currentText(), QString("70"));
        QCOMPARE(Find("cboStandard").currentIndex(), -1);
        QCOMPARE(Find<QLineEdit>("txtPttEndCode").text(), QString("12EE"));
        // Entry 1 of the pause digit list, stored below as 11, turns the pause time list on.
        Choose(Find("cboPauseDigit"), 1);
        QVERIFY(pauseTime.isEnabled());
        ClickOk();
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(Live().PauseDigit, 11);
        // The entry shown, 0, is what OK writes back, not the stored 3.
        QCOMPARE(Live().Setting60309, 0);
        // The "70" shown is stored as 7.
        QCOMPARE(Live().ToneTime, 7);
        QCOMPARE(Live().Standard, 40);
        // The count of 4 is kept, though only two digits were assigned.
        QCOMPARE(Live().PttIdEndCode.DigitCount, 4);
    }

    // Choosing a standard sets the duration next to it and puts that standard's table first in the
    // standards text: list position 6 gives duration 100, PTT begin position 12 gives 40, and
    // position 9 in a code list row gives 40 in its duration cell.
    void choosingAStandardSetsItsDurationAndShowsItsTable() {
        OpenShown();
        QPlainTextEdit& standards = Find<QPlainTextEdit>("txtStandards");
        Choose(Find("cboStandard"), 6); // CCIR1
        QCOMPARE(Find("cboToneTime").currentText(), QString("100"));
        QVERIFY(standards.toPlainText().startsWith("CCIR1\n"));
        Page(1);
        Choose(Find("cboPttBeginStandard"), 12); // MODAT
        QCOMPARE(Find("cboPttBeginDuration").currentText(), QString("40"));
        QVERIFY(standards.toPlainText().startsWith("MODAT\n"));

        // In the code list the standard cell fills the duration cell.
        Click({3, kStandard});
        auto* list = qobject_cast<QComboBox*>(Editor());
        QVERIFY(list);
        // Keys go straight to the list editor: Home, then nine Downs, reaches position 9.
        QTest::keyClick(list, Qt::Key_Home);
        for (int k = 0; k < 9; ++k)
            QTest::keyClick(list, Qt::Key_Down); // EEA
        QCOMPARE(Cell(3, kDuration), QString("40"));
        QVERIFY(standards.toPlainText().startsWith("EEA\n"));
        // Clicking another cell closes the list editor and writes the row: standard 9, and the
        // duration cell's 40 stored as 4, just as "70" is stored as 7.
        Click({3, kName});
        QCOMPARE(Work().Codes[3].Standard, 9);
        QCOMPARE(Work().Codes[3].ToneTime, 4);
    }

    // Row 0 shows a new code's standard and duration; rows 1 and 2 show their type, and row 1
    // shows its code without the own ID at its end.
    void codesAreTypedIntoTheList() {
        OpenShown();
        QCOMPARE(Cell(0, kStandard), QString("ZVEI1"));
        QCOMPARE(Cell(0, kDuration), QString("70"));
        QCOMPARE(Cell(1, kType), QString("ANI"));
        QCOMPARE(Cell(1, kCode), QString("12345A"));
        QCOMPARE(Cell(2, kType), QString("PTTID"));

        Click({4, kCode});
        // The x is refused, leaving five digits; Return marks the entry in use and moves on to the
        // standard cell of the same row.
        TypeInCell("12x345");
        QCOMPARE(Work().Codes[4].DigitCount, 5);
        QCOMPARE(Work().Codes[4].EmptyFlag, 0);
        QCOMPARE(Current(), (GridCell{4, kStandard}));
        Click({4, kCode});
        // An empty code marks the entry empty, and Return then moves to the code cell of the next
        // row instead.
        TypeInCell("");
        QCOMPARE(Work().Codes[4].EmptyFlag, 1);
        QCOMPARE(Current(), (GridCell{5, kCode}));

        // Cells of an entry without a code open no editor; an ANI code is not typed over.
        Click({6, kName});
        QVERIFY(!Editor());
        Click({1, kCode});
        // Row 1 holds the ANI code, which the cell does not let one type over.
        QVERIFY(!Editor());
        Click({2, kName});
        // Row 2, a PTT ID code in use, opens its name editor.
        QVERIFY(Editor());

        // Row 99 is the last of the 100 rows; Return there wraps to row 0.
        Click({99, kCode});
        TypeInCell("");
        QCOMPARE(Current(), (GridCell{0, kCode}));
        // Nothing typed reaches the stored codes without OK; code 4 stays as init left it.
        QVERIFY(Live().Codes[4].EmptyFlag == 1);
    }

    // A double click on the ANI code cell asks through a message box; answering OK clears the type
    // and code but leaves the entry in use with no digits.
    void resettingASpecialCallKeepsTheEntryInUse() {
        OpenShown();
        // The single click first makes the cell current.
        Click({1, kCode});
        krv::test::AnswerNextModal([](QWidget& modal) {
            static_cast<QMessageBox&>(modal).button(QMessageBox::Ok)->click();
        });
        const QRect rect = Grid().visualRect(Grid().Model().IndexOf({1, kCode}));
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
        QCOMPARE(Cell(1, kType), QString());
        QCOMPARE(Cell(1, kCode), QString());
        QCOMPARE(Work().Codes[1].EmptyFlag, 0);
        QCOMPARE(Work().Codes[1].DigitCount, 0);
    }

    // When focus leaves the own ID box, the codes ending with the old ID get the new one:
    // "12345A67890" becomes "12345A11111" and "E667890" becomes "E611111", in the working copy and
    // in the PTT begin box alike.
    void ownIdChangeRewritesTheCodes() {
        OpenShown();
        ReplaceText(Find<QLineEdit>("txtOwnId"), "11111");
        Find("cboStandard").setFocus(Qt::TabFocusReason);
        // QTRY_COMPARE waits, since the change follows the focus change through the event loop.
        QTRY_COMPARE(Work().Codes[1].Digits.Stripped(), std::string("12345A11111"));
        QCOMPARE(Work().Codes[2].Digits.Stripped(), std::string("E611111"));
        QCOMPARE(Find<QLineEdit>("txtPttBeginCode").text(), QString("E611111"));
        QCOMPARE(Cell(1, kCode), QString("12345A"));
        // The stored code keeps the old ID until OK.
        QCOMPARE(Live().Codes[1].Digits.Stripped(), std::string("12345A67890"));
        ClickOk();
        // The stored form is compared through SpecialCallDisplay with the new own ID instead of
        // being spelled out.
        QCOMPARE(Live().PttIdBeginCode.Digits.Stripped(),
                 krv::SpecialCallDisplay("E611111", "11111"));
        QCOMPARE(Live().Codes[2].Digits.Stripped(), krv::SpecialCallDisplay("E611111", "11111"));
    }

    // Each button sends its call to its own target: cmdSpecial to the current code list row,
    // cmdPttBeginSpecial and cmdPttEndSpecial to the PTT ID begin and end boxes.
    void specialCallsGoWhereTheButtonSays() {
        OpenShown();
        // Makes row 7 current, so the editor's entry list opens on 7.
        Click({7, kNumber + 2});
        // Target 0: an ANI call with separator A into the entry of the current row.
        Special("cmdSpecial", [this](krv::FrmSpecial& special) {
            QCOMPARE(Find("cboEntry", &special).currentText(), QString("7"));
            QCOMPARE(Find("cboSeparator", &special).currentText(), QString("D")); // new data: 13
            Find("cboCallType", &special).setCurrentIndex(1);
            Find<QLineEdit>("txtAniId", &special).setText("12345");
            // Separator entry 1, "A", is stored below as 10.
            Find("cboSeparator", &special).setCurrentIndex(1);
            QTest::mouseClick(&Find<QPushButton>("CommandOK", &special), Qt::LeftButton);
        });
        QCOMPARE(Cell(7, kType), QString("ANI"));
        QCOMPARE(Cell(7, kCode), QString("12345A"));
        QCOMPARE(Work().Codes[7].Digits.Stripped(),
                 krv::SpecialCallDisplay("12345ASelfID", "67890"));
        QCOMPARE(Work().AniSeparator, 10);

        // Target 1: a data call into the begin code box; an incomplete ID is refused first.
        Page(1);
        Special("cmdPttBeginSpecial", [this](krv::FrmSpecial& special) {
            // With a PTT box as the target there is no entry to choose, so the entry list is
            // hidden.
            QVERIFY(!Find("cboEntry", &special).isVisibleTo(&special));
            // The separator chosen for the code list call is shown again in this second call.
            QCOMPARE(Find("cboSeparator", &special).currentText(), QString("A")); // remembered
            Find<QLineEdit>("txtDataId", &special).setText("1234");
            // The same answering helper works on the special editor's OK, nested inside this
            // handler; a four-digit ID gets the own ID message and the editor stays open.
            QStringList shown = ClickOkAnswering(Find<QPushButton>("CommandOK", &special), 1);
            QCOMPARE(shown, QStringList{QString::fromStdString(Text("MSG", "900C"))});
            QVERIFY(special.isVisible());
            Find<QLineEdit>("txtDataId", &special).setText("12345");
            Find<QLineEdit>("txtMessage", &special).setText("AB");
            QTest::mouseClick(&Find<QPushButton>("CommandOK", &special), Qt::LeftButton);
        });
        QCOMPARE(Find<QLineEdit>("txtPttBeginCode").text().toStdString(),
                 krv::SpecialCallDisplay("E112345E4142", "67890"));

        // Target 2: a PTT ID.
        Special("cmdPttEndSpecial", [this](krv::FrmSpecial& special) {
            // Call type 2 needs no other input; the result is built from the own ID.
            Find("cboCallType", &special).setCurrentIndex(2);
            QTest::mouseClick(&Find<QPushButton>("CommandOK", &special), Qt::LeftButton);
        });
        QCOMPARE(Find<QLineEdit>("txtPttEndCode").text().toStdString(),
                 krv::SpecialCallDisplay("E667890", "67890"));

        // Cancelling the 5-Tone editor keeps the separator it had before.
        dialog_->reject();
        // The working copy's separator, 10, is dropped with Cancel, and row 7 is not stored.
        QCOMPARE(Live().AniSeparator, 13);
        QCOMPARE(Live().Codes[7].EmptyFlag, 1);

        // The reopened dialog shows separator "D" again, so the same ANI call now ends in D and
        // the own ID.
        OpenShown();
        Click({7, kCode});
        Special("cmdSpecial", [this](krv::FrmSpecial& special) {
            Find("cboCallType", &special).setCurrentIndex(1);
            Find<QLineEdit>("txtAniId", &special).setText("12345");
            QTest::mouseClick(&Find<QPushButton>("CommandOK", &special), Qt::LeftButton);
        });
        ClickOk();
        QCOMPARE(Live().Codes[7].Digits.Stripped(),
                 krv::SpecialCallDisplay("12345D67890", "67890"));
        // Five ID digits, the separator and five own ID digits make 11.
        QCOMPARE(Live().Codes[7].DigitCount, 11);
    }

    // Emergency ID code 3 and channel 1's 5-Tone index 3 both hold 3; after code 3 is emptied and
    // OK is pressed, both hold 1.
    void okRepairsChannelsAndTheEmergencyCode() {
        krv::Codeplug& plug = *codeplug_;
        plug.settings.alert.EmergencyIdType = 2;
        plug.settings.alert.EmergencyIdCode = 3;
        plug.channels.entries[0] = krv::NewChannelRecord(1);
        plug.channels.entries[0].Valid = 1;
        plug.channels.entries[0].SignallingType = 3;
        plug.channels.entries[0].FiveToneIndex = 3;
        plug.channels.ChannelCount = 1;
        OpenShown();
        Click({3, kCode});
        TypeInCell("");
        ClickOk();
        QCOMPARE(Live().Codes[3].EmptyFlag, 1);
        QCOMPARE(plug.settings.alert.EmergencyIdCode, 1);
        QCOMPARE(plug.channels.entries[0].FiveToneIndex, 1);
    }

    void printoutReadsWhatTheDialogShows() {
        // ShownRows and ShownTables are read from a dialog that was never shown.
        Open(); // never shown
        const std::vector<krv::ShownRow> rows = dialog_->ShownRows();
        QCOMPARE(rows.front().value, QString("67890"));
        QCOMPARE(rows.front().caption, QString::fromStdString(Text("OPTION", "60072")));
        const std::vector<krv::ShownTable> tables = dialog_->ShownTables();
        QCOMPARE(tables.size(), std::size_t(3));
        // Three tables: one of 8 rows, one of 2 whose first row holds the PTT ID begin code in its
        // fourth cell, and the code list with all 100 rows, showing row 1's code as the grid does,
        // under six headings, as many as Column names.
        QCOMPARE(tables[0].rows.size(), std::size_t(8));
        QCOMPARE(tables[1].rows.size(), std::size_t(2));
        QCOMPARE(tables[1].rows[0][3], QString("E667890"));
        QCOMPARE(tables[2].rows.size(), std::size_t(100));
        QCOMPARE(tables[2].rows[1][2], QString("12345A"));
        QCOMPARE(tables[2].headings.size(), 6);
    }

    // For English and Chinese, each of the three pages has its captions checked, with a margin of
    // 100 twips turned into pixels, and a screenshot saved under the page number and language.
    void pagesLookRightInBothLanguages() {
        for (const auto& [language, suffix] : {std::pair{1, "en"}, {2, "zh"}}) {
            krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(),
                                static_cast<std::int16_t>(language));
            Open();
            dialog_->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
            for (int page = 0; page < 3; ++page) {
                Page(page);
                krv::test::CheckCaptions(*dialog_, krv::TwipsToPixelsX(*dialog_, 100));
                krv::test::SaveScreenshot(*dialog_,
                                          QString("fivetone_%1_%2").arg(page).arg(suffix));
            }
            // Dropped before the language changes, so the next dialog is built in the new
            // language.
            dialog_.reset();
        }
        // Later tests expect language 1, which initTestCase set only once.
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1);
    }
};

QTEST_MAIN(Frm5ToneTest)
#include "frm_5tone_test.moc"

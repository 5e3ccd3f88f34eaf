// The channel editor driven by key presses and clicks: locks by channel number, the empty and
// filled states, the reactions between fields, the key rules of its boxes, and what OK, Cancel
// and closing do to the channel table.

#include "ui/editors/frm_ch_edit.h"
#include "ui/editors/text_menu_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace krv {
namespace {

// Keeps the texts the editor reports so the tests can compare them.
class RecordingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// A valid channel on 462.55000 unless told otherwise, with both tones "FFFF", which the squelch
// data below treats as no tone.
ChannelRecord Channel(int number, const char* rx = "046255000") {
    ChannelRecord channel = NewChannelRecord(number);
    channel.Valid = 1;
    channel.RxFrequency.Assign(rx);
    channel.RxTone.Assign("FFFF");
    channel.TxTone.Assign("FFFF");
    return channel;
}

// What a right click on the box asks for after the press.
void RequestMenu(QWidget& box) {
    // Sent straight to the box, so the menu request is tested apart from the mouse press that the
    // guard filters.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&box, &event);
}

// Each key goes to the field that has the focus at that moment, as a user's typing does.
void TypeWhereTheFocusIs(const char* keys) {
    // The focus widget is read again for each key, so the typing follows the focus when a box
    // moves it on.
    for (const char* key = keys; *key; ++key)
        QTest::keyClick(QApplication::focusWidget(), *key);
}

// A line edit that counts the mouse presses that reach it.
class PressCountingBox : public QLineEdit {
public:
    // Counts the presses that reach the box; a filter that swallows a press keeps it from being
    // counted.
    int presses = 0;

protected:
    // Counts first, then lets QLineEdit handle the press as usual.
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        QLineEdit::mousePressEvent(event);
    }
};

} // namespace

// init gives each test an empty codeplug and the English language file; channels are added with
// Add, and the editor is opened on a channel number with Open.
class FrmCHEditTest : public QObject {
    Q_OBJECT

private:
    AppState app_;
    Codeplug codeplug_;
    RecordingSink messages_;
    std::unique_ptr<FrmCHEdit> dialog_;

    // Appends after the last channel and raises ChannelCount, so the table keeps the order the
    // tests add in, such as 9, 10, 11.
    void Add(const ChannelRecord& channel) {
        ChannelTable& table = codeplug_.channels;
        table.entries[static_cast<std::size_t>(table.ChannelCount++)] = channel;
    }

    // Shows the editor for channel `number`, whether or not the table holds it, and makes it the
    // active window for key presses.
    FrmCHEdit& Open(int number) {
        dialog_ = std::make_unique<FrmCHEdit>(app_, codeplug_, messages_, number);
        dialog_->show();
        QApplication::setActiveWindow(dialog_.get());
        return *dialog_;
    }

    // A missing field stops the whole run through qFatal.
    template <class Field = QWidget> Field& Get(const char* name) {
        auto* field = dialog_->findChild<Field*>(name);
        if (!field)
            qFatal("no field %s", name);
        return *field;
    }
    QLineEdit& Box(const char* name) { return Get<QLineEdit>(name); }
    QComboBox& List(const char* name) { return Get<QComboBox>(name); }
    QCheckBox& Check(const char* name) { return Get<QCheckBox>(name); }

    void ClickOk() { QTest::mouseClick(&Get<QPushButton>("CommandOK"), Qt::LeftButton); }

    // Replaces the receive box's text as the user would.
    void TypeReceive(const QString& text) {
        // Select all and Backspace first, so "" leaves the box empty and any other text replaces
        // what was there.
        QLineEdit& rx = Box("txtRxFreq");
        rx.setFocus();
        rx.selectAll();
        QTest::keyClick(&rx, Qt::Key_Backspace);
        QTest::keyClicks(&rx, text);
    }

    // Finds a channel by number; null when the table has none, and the tests dereference it only
    // where the channel must exist.
    const ChannelRecord* Stored(int number) const {
        const int index = ChannelIndexOf(codeplug_.channels, number);
        return index >= 0 ? &codeplug_.channels.entries[static_cast<std::size_t>(index)] : nullptr;
    }

private slots:
    void init() {
        app_ = AppState{};
        // Captions come from the English file next to the program built in KRV_BIN_DIR.
        app_.texts.Load(std::filesystem::path(KRV_BIN_DIR) / "language" / "english.ini");
        codeplug_ = Codeplug{};
        messages_.shown.clear();
    }
    void cleanup() { dialog_.reset(); }

    // The title is text 1300, a dash and the channel number; the list counts checked here are
    // fixed by the editor.
    void CaptionsAndListsComeFromTheLanguageFile() {
        Add(Channel(20));
        FrmCHEdit& dialog = Open(20);
        // The title names the channel being edited.
        QCOMPARE(dialog.windowTitle().toStdString(), app_.texts.GetLanguageText(1300) + " — 20");
        QCOMPARE(Get<QPushButton>("CommandOK").text().toStdString(),
                 app_.texts.GetLanguageText(101));
        QCOMPARE(Check("chkReverse").text().toStdString(), app_.texts.GetLanguageText(1207));
        QCOMPARE(List("cboRxKind").itemText(0).toStdString(), app_.texts.GetLanguageText(2436));
        QCOMPARE(List("cboRxDcs").count(), 104);
        QCOMPARE(List("cboRxDcs").itemText(1), "2--025N");
        QCOMPARE(List("cboTxCtcss").count(), 38);
        QCOMPARE(List("cboExtraDisplay").count(), 10);
        QCOMPARE(List("cboBandwidth").count(), 2);
        QCOMPARE(List("cboTxRepeater").count(), 16);
    }

    // The step list depends on BandCode: with band 3 it starts at 2.5K and step index 4 shows 10K;
    // with band 49 it starts at 5K and the same index shows 12.5K.
    void StepListDependsOnTheBand_data() {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("shown");
        QTest::newRow("band 3") << 3 << "2.5K"
                                << "10K";
        QTest::newRow("band 49") << 49 << "5K"
                                 << "12.5K";
    }
    void StepListDependsOnTheBand() {
        QFETCH(int, band);
        app_.BandCode = static_cast<std::int16_t>(band);
        Add(Channel(20)); // StepIndex 4
        Open(20);
        // QTEST compares with the data column of that name.
        QTEST(List("cboStep").itemText(0), "first");
        QTEST(List("cboStep").currentText(), "shown");
    }

    void PowerIsLockedAtLowUpToChannel8_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("locked");
        for (int number = 1; number <= 9; ++number)
            QTest::addRow("channel %d", number) << number << (number <= 8);
    }
    void PowerIsLockedAtLowUpToChannel8() {
        QFETCH(int, number);
        QFETCH(bool, locked);
        ChannelRecord channel = Channel(number);
        // Power 0 is stored, yet a locked list shows entry 2.
        channel.Power = 0;
        Add(channel);
        Open(number);
        QCOMPARE(!List("cboPower").isEnabled(), locked);
        if (locked)
            QCOMPARE(List("cboPower").currentIndex(), 2);
        // A new receive frequency lifts the lock for channel 8 only; 1 to 7 cannot take one.
        Box("txtRxFreq").setText("462.6");
        QCOMPARE(!List("cboPower").isEnabled(), number < 8);
    }

    // Typing the frequency unlocks the power list; one Up from the entry shown stores 1.
    void Channel8LosesThePowerLockWhenItsFrequencyIsTyped() {
        Add(Channel(8));
        Open(8);
        TypeReceive("462.6");
        QVERIFY(List("cboPower").isEnabled());
        QTest::keyClick(&List("cboPower"), Qt::Key_Up);
        ClickOk();
        QCOMPARE(int(Stored(8)->Power), 1);
    }

    void FrequenciesAreLockedOutsideChannels8To14_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("exists");
        QTest::newRow("5") << 5 << true;
        QTest::newRow("150") << 150 << true;
        QTest::newRow("VFO") << 203 << true;
        QTest::newRow("5 empty") << 5 << false;
        QTest::newRow("150 empty") << 150 << false;
    }
    // For these channels the frequencies, repeater list and scrambler are locked; name, step and
    // scan skip depend on whether the channel exists, and the PTT ID fields also need a number up
    // to 200, which leaves out the VFO at 203. OK on a channel that does not exist changes
    // nothing.
    void FrequenciesAreLockedOutsideChannels8To14() {
        QFETCH(int, number);
        QFETCH(bool, exists);
        if (exists)
            Add(Channel(number));
        Open(number);
        QVERIFY(!Box("txtRxFreq").isEnabled());
        QVERIFY(!Box("txtTxFreq").isEnabled());
        QVERIFY(List("cboTxRepeater").isHidden());
        QVERIFY(!List("cboScrambler").isEnabled());
        QCOMPARE(Box("txtName1").isEnabled(), exists);
        QCOMPARE(List("cboStep").isEnabled(), exists);
        QCOMPARE(Check("chkScanSkip").isEnabled(), exists);
        // The PTT ID code and decode boxes are for regular channels only.
        QCOMPARE(Box("txtPttIdCode").isEnabled(), exists && number <= 200);
        QCOMPARE(Check("chkPttIdDecode").isEnabled(), exists && number <= 200);
        const ChannelTable before = codeplug_.channels;
        ClickOk();
        if (!exists)
            QVERIFY(codeplug_.channels == before);
    }

    // Channel 12 does not exist: the receive box is open, but the name and repeater list stay off
    // until a frequency is typed.
    void AddingARepeaterChannelTakesTheFirstRepeaterFrequency() {
        codeplug_.settings.scan.PriorityChannel1 = 30; // no such channel
        Open(12);
        QVERIFY(Box("txtRxFreq").isEnabled());
        QVERIFY(!Box("txtName1").isEnabled());
        QVERIFY(!List("cboTxRepeater").isEnabled());
        QVERIFY(List("cboTxRepeater").isVisible());
        QCOMPARE(List("cboTxRepeater").currentIndex(), -1);

        // Typing 462.6 fills the channel and opens the name, repeater and scrambler controls.
        TypeReceive("462.6");
        QVERIFY(dialog_->IsFilled());
        QVERIFY(Box("txtName1").isEnabled());
        QVERIFY(List("cboTxRepeater").isEnabled());
        QVERIFY(!List("cboScrambler").isHidden() && List("cboScrambler").isEnabled());
        ClickOk();

        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        QCOMPARE(codeplug_.channels.ChannelCount, 1);
        const ChannelRecord& added = *Stored(12);
        QCOMPARE(int(added.Valid), 1);
        // 462.60000 minus the first repeater frequency, 462.55000, is 0.05000 MHz, stored as
        // "000005000" with direction 1.
        QCOMPARE(added.RxFrequency.Raw(), "046260000");
        QCOMPARE(int(added.OffsetDirection), 1); // 462.550 below 462.600
        QCOMPARE(added.OffsetFrequency.Raw(), "000005000");
        QCOMPARE(int(codeplug_.settings.scan.PriorityChannel1), 12); // references repaired
    }

    // 462.550 is the first repeater entry; eight Downs reach 467.550, 5 MHz above the receive
    // frequency, stored as direction 2 and offset "000500000".
    void ChoosingARepeaterFrequency() {
        Add(Channel(10)); // 462.55 simplex: the first entry
        Open(10);
        QCOMPARE(List("cboTxRepeater").currentText(), "462.550");
        List("cboTxRepeater").setFocus();
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(&List("cboTxRepeater"), Qt::Key_Down);
        QCOMPARE(List("cboTxRepeater").currentText(), "467.550");
        ClickOk();
        QCOMPARE(int(Stored(10)->OffsetDirection), 2);
        QCOMPARE(Stored(10)->OffsetFrequency.Raw(), "000500000");
    }

    // Values the lists do not offer are shown marked and stored unchanged.
    void UnofferedValuesSurviveAnUntouchedOk() {
        // 462.56250 plus 5.00625 is 467.56875, which the list does not hold, so it is shown with "
        // *" added; bandwidth 1 is likewise added as a third, marked entry.
        ChannelRecord channel = Channel(11, "046256250");
        channel.OffsetDirection = 2;
        channel.OffsetFrequency.Assign("000500625"); // 467.56875 is no repeater frequency
        channel.Bandwidth = 1;                       // 20 kHz is not offered
        Add(channel);
        Open(11);
        QCOMPARE(List("cboTxRepeater").currentText(), "467.56875 *");
        QCOMPARE(List("cboBandwidth").currentText(), "20KHz *");
        QCOMPARE(List("cboBandwidth").count(), 3);
        ClickOk();
        const ChannelRecord& stored = *Stored(11);
        QCOMPARE(stored.RxFrequency.Raw(), "046256250");
        QCOMPARE(int(stored.OffsetDirection), 2);
        QCOMPARE(stored.OffsetFrequency.Raw(), "000500625");
        QCOMPARE(int(stored.Bandwidth), 1);
    }

    // One Up from 12.5KHz stores 0.
    void BandwidthStoresTheMirrorPosition() {
        Add(Channel(20)); // 12.5 kHz
        Open(20);
        QCOMPARE(List("cboBandwidth").currentText(), "12.5KHz");
        List("cboBandwidth").setFocus();
        QTest::keyClick(&List("cboBandwidth"), Qt::Key_Up);
        ClickOk();
        QCOMPARE(int(Stored(20)->Bandwidth), 0);
    }

    // Channels 9, 10 and 11 are named, and priority channel 2 points at 10.
    void ClearingTheReceiveFrequencyDeletesTheChannel() {
        for (int number : {9, 10, 11}) {
            ChannelRecord channel = Channel(number);
            channel.Name.Assign(std::string("CH") + std::to_string(number));
            Add(channel);
        }
        codeplug_.settings.scan.PriorityChannel2 = 10;
        Open(10);
        TypeReceive("");
        QVERIFY(!dialog_->IsFilled());
        QVERIFY(!Box("txtName1").isEnabled());
        ClickOk();
        // Channel 10 is gone and 11 moves up; names are stored padded with spaces to seven
        // characters.
        QCOMPARE(codeplug_.channels.ChannelCount, 2);
        QCOMPARE(int(codeplug_.channels.entries[0].Number), 9);
        QCOMPARE(int(codeplug_.channels.entries[1].Number), 11);
        QCOMPARE(codeplug_.channels.entries[1].Name.Raw(), "CH11   ");
        QCOMPARE(dialog_->result(), int(QDialog::Accepted)); // the row is drawn again
        // The priority channel that pointed at the deleted 10 now points at 11.
        QCOMPARE(int(codeplug_.settings.scan.PriorityChannel2), 11);
    }

    // A VFO whose receive digits are all F counts as empty; OK refuses with the message and keeps
    // the editor open.
    void TheVfoCannotLoseItsFrequency() {
        Add(Channel(203, "FFFFFFFFF"));
        const ChannelTable before = codeplug_.channels;
        FrmCHEdit& dialog = Open(203);
        ClickOk();
        QCOMPARE(messages_.shown, std::vector<std::string>{"VFO can't be null!"});
        QVERIFY(dialog.isVisible());
        QVERIFY(codeplug_.channels == before);
        QVERIFY(dialog_->result() != QDialog::Accepted); // no row to draw again
    }

    // Cancel leaves the table as it was, and so does closing the window after clearing the
    // frequency: closing does not act as OK.
    void CancelAndClosingChangeNothing() {
        Add(Channel(12));
        const ChannelTable before = codeplug_.channels;
        Open(12);
        QTest::keyClicks(&Box("txtName1"), "ab");
        QTest::mouseClick(&Get<QPushButton>("CommandCancel"), Qt::LeftButton);
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        Open(12);
        TypeReceive("");
        dialog_->close();
        QVERIFY(codeplug_.channels == before);
        QVERIFY(dialog_->result() != QDialog::Accepted); // no row to draw again
    }

    // Each name box takes one letter or digit, upper-cased, and moves the focus on: "ax" then "9z"
    // give A, X, 9 and Z. Space, '-', é and a paste with Ctrl+V are refused, and the focus stays
    // in box 3.
    void NamesAreTypedStraightThroughTheBoxes() {
        Add(Channel(12));
        Open(12);
        Box("txtName1").setFocus();
        TypeWhereTheFocusIs("ax");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // refused, stays in box 3
        QTest::keyClick(QApplication::focusWidget(), '-');
        QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key_Eacute,
                            QString::fromUtf8("é"), Qt::NoModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), &Box("txtName3"));
        TypeWhereTheFocusIs("9z");
        QCOMPARE(QApplication::focusWidget(), &Box("txtName5"));
        QCOMPARE(Box("txtName1").text(), "A");
        QCOMPARE(Box("txtName2").text(), "X");
        QCOMPARE(Box("txtName3").text(), "9");
        QCOMPARE(Box("txtName4").text(), "Z");
        // Backspace passes: it empties the box and stays there.
        QTest::keyClick(&Box("txtName4"), Qt::Key_Backspace);
        QCOMPARE(Box("txtName4").text(), "");
        ClickOk();
        // Box 4 was emptied, so the name is "AX9" padded to seven characters.
        QCOMPARE(Stored(12)->Name.Raw(), "AX9    ");
    }

    // Letters, space and comma are dropped, so "4a6 2,.5x5" leaves "462.55"; Ctrl+C and Ctrl+X
    // leave the text as it is.
    void FrequencyBoxesTakeOnlyDigitsAndAPoint() {
        Open(12);
        Box("txtRxFreq").setFocus();
        QTest::keyClicks(&Box("txtRxFreq"), "4a6 2,.5x5");
        QCOMPARE(Box("txtRxFreq").text(), "462.55");
        QTest::keyClick(&Box("txtRxFreq"), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&Box("txtRxFreq"), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Box("txtRxFreq").text(), "462.55");
    }

    // Only digits are taken, so "7a" leaves "7", which is stored padded with zeros to five digits.
    void PttIdCodeTakesDigitsAndIsPadded() {
        Add(Channel(20));
        Open(20);
        QLineEdit& code = Box("txtPttIdCode");
        code.selectAll();
        QTest::keyClicks(&code, "7a");
        QCOMPARE(code.text(), "7");
        ClickOk();
        QCOMPARE(Stored(20)->PttIdCode.Raw(), "70000");
    }

    // Return and Enter move to the next name box without pressing OK; a mouse click into the
    // receive box selects its whole text.
    void EnterMovesOnAndFocusSelectsTheWholeText() {
        Add(Channel(20));
        Open(20);
        QLineEdit& name1 = Box("txtName1");
        name1.setFocus();
        QTest::keyClick(&name1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), &Box("txtName2"));
        QTest::keyClick(&Box("txtName2"), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), &Box("txtName3"));
        QCOMPARE(dialog_->result(), 0); // Enter did not press OK
        QVERIFY(dialog_->isVisible());

        Add(Channel(12));
        Open(12);
        QLineEdit& rx = Box("txtRxFreq");
        QTest::mouseClick(&rx, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(rx.selectedText(), rx.text());
        // Under the repeater list the transmit box is passed over.
        QTest::keyClick(&rx, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), &List("cboTxRepeater"));
    }

    // Ticking one of the two boxes unticks the other; OK stores the last choice.
    void ReverseAndTalkaroundExcludeEachOther() {
        Add(Channel(20));
        Open(20);
        QCheckBox& reverse = Check("chkReverse");
        QCheckBox& talkaround = Check("chkTalkaround");
        QTest::mouseClick(&reverse, Qt::LeftButton);
        QVERIFY(reverse.isChecked());
        QTest::mouseClick(&talkaround, Qt::LeftButton);
        QVERIFY(talkaround.isChecked());
        QVERIFY(!reverse.isChecked());
        QTest::mouseClick(&reverse, Qt::LeftButton);
        QVERIFY(!talkaround.isChecked());
        ClickOk();
        QCOMPARE(int(Stored(20)->Reverse), 1);
        QCOMPARE(int(Stored(20)->Talkaround), 0);
    }

    void SquelchModeFollowsTheGoverningTone_data() {
        QTest::addColumn<QString>("rxTone");
        QTest::addColumn<QString>("txTone");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("squelch");
        QTest::newRow("receive tone") << "0107"
                                      << "FFFF" << false << 1;
        QTest::newRow("no tone") << "FFFF"
                                 << "FFFF" << false << 0;
        QTest::newRow("transmit tone only") << "FFFF"
                                            << "0200" << false << 0;
        // Reverse: the transmit tone governs and the previous choice stays.
        QTest::newRow("reverse, transmit tone") << "FFFF"
                                                << "0107" << true << 0;
    }
    // The stored SquelchMode 3 is replaced at OK by a value derived from the tone that governs: 1
    // with a receive tone, 0 without one.
    void SquelchModeFollowsTheGoverningTone() {
        QFETCH(QString, rxTone);
        QFETCH(QString, txTone);
        QFETCH(bool, reverse);
        ChannelRecord channel = Channel(20);
        channel.RxTone.Assign(rxTone.toStdString());
        channel.TxTone.Assign(txTone.toStdString());
        channel.Reverse = reverse ? 1 : 0;
        channel.SquelchMode = 3; // never shown: the editor derives it
        Add(channel);
        Open(20);
        ClickOk();
        QTEST(int(Stored(20)->SquelchMode), "squelch");
    }

    // A radio may hold no tone at all (blanks): the kind list shows it as off, as the channel
    // list does.
    void ChannelWithoutToneShowsItsKindAsOff() {
        // An empty tone and one of four blanks both show as entry 0.
        ChannelRecord channel = Channel(20);
        channel.RxTone.Assign("");
        channel.TxTone.Assign("    ");
        Add(channel);
        Open(20);
        QCOMPARE(List("cboRxKind").currentIndex(), 0);
        QCOMPARE(List("cboTxKind").currentIndex(), 0);
    }

    // Tone "0107" shows as CTCSS 88.5, and "0267" as DCS "104--526N" with the inverted flag
    // ticked.
    void ToneKindsShowTheirValueList() {
        ChannelRecord channel = Channel(20);
        channel.RxTone.Assign("0107");
        channel.TxTone.Assign("0267");
        channel.TxDcsInverted = 1;
        Add(channel);
        Open(20);
        QVERIFY(List("cboRxCtcss").isVisible());
        QVERIFY(!List("cboRxDcs").isVisible());
        QCOMPARE(List("cboRxCtcss").currentText(), "88.5");
        QVERIFY(List("cboTxDcs").isVisible());
        QCOMPARE(List("cboTxDcs").currentText(), "104--526N");
        QVERIFY(Check("chkTxDcsInverted").isChecked());

        QComboBox& rxKind = List("cboRxKind");
        rxKind.setFocus();
        QTest::keyClick(&rxKind, Qt::Key_Down); // DCS: its first code
        QVERIFY(List("cboRxDcs").isVisible());
        QVERIFY(!List("cboRxCtcss").isVisible());
        QCOMPARE(List("cboRxDcs").currentIndex(), 0);
        QComboBox& txKind = List("cboTxKind");
        txKind.setFocus();
        QTest::keyClick(&txKind, Qt::Key_Home); // off
        QVERIFY(!List("cboTxDcs").isVisible());
        ClickOk();
        const ChannelRecord& stored = *Stored(20);
        // The first DCS code is stored as "0200", and a tone switched off as "FFFF".
        QCOMPARE(stored.RxTone.Raw(), "0200");
        QCOMPARE(stored.TxTone.Raw(), "FFFF");
        QCOMPARE(int(stored.TxDcsInverted), 1); // modifying keeps the flag
        // A receive tone is set, so squelch mode becomes 1.
        QCOMPARE(int(stored.SquelchMode), 1);
    }

    // The stored signalling is shown in its hidden code selector; the signalling list offers
    // only "none", so OK stores type 0 and keeps the code numbers.
    void SignallingCodesFromTheCodesInUse() {
        // 2-Tone codes 3 and 7 are in use; the code list offers 0 and the codes in use.
        codeplug_.settings.twoTone.Codes[3].EmptyFlag = 0;
        codeplug_.settings.twoTone.Codes[7].EmptyFlag = 0;
        ChannelRecord channel = Channel(20);
        channel.SignallingType = 2;
        channel.TwoToneIndex = 7;
        channel.DtmfPttId = 2;
        Add(channel);
        Open(20);
        QComboBox& twoTone = List("cboTwoToneCode");
        QStringList entries;
        for (int i = 0; i < twoTone.count(); ++i)
            entries << twoTone.itemText(i);
        QCOMPARE(entries, QStringList({"0", "3", "7"}));
        QVERIFY(!twoTone.isHidden());
        QCOMPARE(twoTone.currentText(), "7");
        QCOMPARE(List("cboSignalling").count(), 1);
        ClickOk();
        QCOMPARE(int(Stored(20)->SignallingType), 0);
        QCOMPARE(int(Stored(20)->TwoToneIndex), 7);
        QCOMPARE(int(Stored(20)->DtmfPttId), 2);
    }

    // Choosing a 5-Tone PTT ID puts the DTMF PTT ID list back on entry 0.
    void PttIdListsExcludeEachOther() {
        ChannelRecord channel = Channel(20);
        channel.DtmfPttId = 1;
        Add(channel);
        Open(20);
        // The key goes to the list without focusing it first.
        QTest::keyClick(&List("cboFiveTonePttId"), Qt::Key_Down);
        QCOMPARE(List("cboFiveTonePttId").currentIndex(), 1);
        QCOMPARE(List("cboDtmfPttId").currentIndex(), 0);
    }

    // Receive 462.56250 with direction 1 and a 5 MHz offset shows transmit 457.56250.
    void StoredValuesAreShown() {
        ChannelRecord channel = Channel(20, "046256250");
        channel.OffsetDirection = 1;
        channel.OffsetFrequency.Assign("000500000");
        // The name holds a NUL after "AB", and only "AB" is shown.
        channel.Name.Assign(std::string("AB\0CD", 5));
        channel.Power = 3;
        channel.ExtraDisplay = 4;
        channel.BusyLock = 2;
        channel.Scrambler = 1;
        channel.PttIdCode.Assign("123  ");
        Add(channel);
        FrmCHEdit& dialog = Open(20);
        QCOMPARE(Box("txtRxFreq").text(), "462.56250");
        QCOMPARE(Box("txtTxFreq").text(), "457.56250");
        QCOMPARE(Box("txtOffset").text(), "5.00000");
        QCOMPARE(Box("txtName1").text() + Box("txtName2").text() + Box("txtName3").text(), "AB");
        QCOMPARE(List("cboPower").currentIndex(), 2);
        // A stored power of 3 shows entry 2, and the edit buffer already holds 2.
        QCOMPARE(int(dialog.ChannelEditBuffer().Power), 2);
        QCOMPARE(List("cboExtraDisplay").currentIndex(), 3);
        QCOMPARE(List("cboBusyLock").currentText(), "Busy");
        QCOMPARE(List("cboScrambler").currentIndex(), 1);
        // The PTT ID code's trailing blanks are not shown.
        QCOMPARE(Box("txtPttIdCode").text(), "123");
        QVERIFY(messages_.shown.empty());
    }

    // While the dialog is open the edit menu of three boxes cannot be called up.
    void TextMenuIsSuppressedWhileOpen() {
        Add(Channel(12));
        Open(12);
        int requests = 0;
        // Gives the box a custom menu policy and counts its menu requests; a suppressed box lets
        // none through.
        const auto askForMenu = [&](QWidget& box) {
            box.setContextMenuPolicy(Qt::CustomContextMenu);
            connect(&box, &QWidget::customContextMenuRequested, this, [&] { ++requests; });
            RequestMenu(box);
        };
        for (const char* name : {"txtRxFreq", "txtOffset", "txtName1"})
            askForMenu(Box(name));
        QCOMPARE(requests, 0);
        // The second name box is not suppressed.
        askForMenu(Box("txtName2"));
        QCOMPARE(requests, 1);
        dialog_->reject();
        // Closing the dialog lifts the suppression; the box keeps the custom policy and connection
        // from before, so the count goes to 2.
        RequestMenu(Box("txtRxFreq"));
        QCOMPARE(requests, 2);
    }

    // Suppressing twice and restoring twice each act as once; right presses are swallowed while
    // suppressed, and left presses always pass.
    void TextMenuGuardSwallowsOnlyRightPresses() {
        PressCountingBox box;
        box.show();
        SuppressTextMenu(box);
        SuppressTextMenu(box); // twice is once
        QTest::mouseClick(&box, Qt::RightButton);
        QCOMPARE(box.presses, 0);
        QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(box.presses, 1);
        RestoreTextMenu(box);
        RestoreTextMenu(box);
        // NoContextMenu keeps the right press after restoring from opening the box's own menu.
        box.setContextMenuPolicy(Qt::NoContextMenu);
        QTest::mouseClick(&box, Qt::RightButton);
        QCOMPARE(box.presses, 2);
    }
};

} // namespace krv

QTEST_MAIN(krv::FrmCHEditTest)
#include "frm_ch_edit_test.moc"

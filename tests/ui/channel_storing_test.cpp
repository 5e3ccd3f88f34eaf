// Storing an edited channel into the channel table from the editor's field values: what each of
// the two operations writes, frequency normalisation and its warnings.

#include "ui/editors/channel_storing.h"

#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

namespace krv {
namespace {

class RecordingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// A simplex channel on 462.55 MHz as the editor shows it, without tones.
ChannelEditFields SimplexFields() {
    ChannelEditFields fields;
    fields.rxText = "462.55000";
    fields.txText = "462.55000";
    fields.offsetText = "0.00000";
    fields.stepIndex = 4;
    fields.rxKind = 0;
    fields.txKind = 0;
    fields.pttIdCode = "00000";
    fields.signallingText = "None";
    return fields;
}

} // namespace

// Each test stores into table_ through AddNewUFreData or ModifyUFreData and then reads the record
// back. QtTest runs init before every test function and every data row, so messages and entries
// never carry over from one to the next.
class ChannelStoringTest : public QObject {
    Q_OBJECT

private:
    AppState app_;
    RecordingSink messages_;
    ChannelTable table_;

    // Built anew on each call from app_ and messages_, so any warning raised while storing ends up
    // in messages_.shown.
    ChannelStoreContext Context() { return {app_, messages_}; }

    // Adds channel `number` from the fields and returns what was stored.
    ChannelRecord Added(int number, ChannelEditFields fields) {
        // The table is cleared first, so the added channel always lands in entries[0], whatever an
        // earlier call in the same test stored. The return value of AddNewUFreData is not checked
        // here.
        table_ = ChannelTable{};
        AddNewUFreData(table_, number, fields, Context());
        return table_.entries[0];
    }

private slots:
    void init() {
        app_ = AppState{};
        // Loads the English texts from the build's bin folder so warnings carry real wording; the
        // band test compares each warning with language text 2001.
        app_.texts.Load(std::filesystem::path(KRV_BIN_DIR) / "language" / "english.ini");
        messages_.shown.clear();
        table_ = ChannelTable{};
    }

    // Raw frequencies are nine digits in units of 10 Hz. For example, 462.55 MHz is "046255000"
    // and a 5 MHz offset is "000500000". Direction 0 means the two are equal, 2 means transmit is
    // above receive and 1 means it is below.
    void DirectionAndOffsetFollowTheTwoFrequencies_data() {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("offset");
        QTest::newRow("equal") << "462.55000"
                               << "462.55000" << 0 << "000000000";
        QTest::newRow("tx above") << "462.55000"
                                  << "467.55000" << 2 << "000500000";
        QTest::newRow("tx below") << "467.55000"
                                  << "462.55000" << 1 << "000500000";
        // Transmit 500 MHz is first brought down to the band top of 489.995 MHz. The offset is
        // then 489.995 − 462.55 = 27.445 MHz, stored as "002744500".
        QTest::newRow("tx above band") << "462.55000"
                                       << "500" << 2 << "002744500";
    }
    void DirectionAndOffsetFollowTheTwoFrequencies() {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        ChannelEditFields fields = SimplexFields();
        fields.rxText = rx.toStdString();
        fields.txText = tx.toStdString();
        fields.offsetDirection = 1; // whatever the hidden list held before
        const ChannelRecord stored = Added(20, fields);
        // The direction must follow from comparing the two frequencies, not from offsetDirection
        // set to 1 above; the "equal" row shows this by expecting 0.
        QTEST(int(stored.OffsetDirection), "direction");
        QTEST(QString::fromStdString(stored.OffsetFrequency.Raw()), "offset");
    }

    // Receive is 462.60 MHz in every row. Channel 12 ends at 462.55, 50 kHz below; channel 8 takes
    // 467.650, 5.05 MHz above; channel 14 takes 462.60625, 6.25 kHz above. Channel 15 ignores the
    // repeater text and uses the transmit box's 462.59, 10 kHz below.
    void RepeaterChannelsTakeTheRepeaterFrequency_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("repeater");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("offset");
        // The transmit box's own text (462.55) counts only outside channels 8 to 14.
        QTest::newRow("12, nothing chosen: first entry") << 12 << "" << 1 << "000005000";
        QTest::newRow("8, chosen") << 8 << "467.650" << 2 << "000505000";
        QTest::newRow("14, stored value kept") << 14 << "462.60625" << 2 << "000000625";
        QTest::newRow("15, transmit box") << 15 << "467.650" << 1 << "000001000";
    }
    void RepeaterChannelsTakeTheRepeaterFrequency() {
        QFETCH(int, number);
        QFETCH(QString, repeater);
        ChannelEditFields fields = SimplexFields();
        fields.rxText = "462.60000";
        fields.txText = "462.59000";
        fields.repeaterText = repeater.toStdString();
        const ChannelRecord stored = Added(number, fields);
        // The receive frequency is stored as typed, whatever the repeater choice.
        QCOMPARE(stored.RxFrequency.Raw(), "046260000");
        QTEST(int(stored.OffsetDirection), "direction");
        QTEST(QString::fromStdString(stored.OffsetFrequency.Raw()), "offset");
    }

    // The band runs from 400 MHz ("040000000") to 489.995 MHz ("048999500"). Text below or above
    // it is replaced by the nearer limit, and text that does not parse ends at the lower limit. A
    // value inside the band changes without a warning: 462.5612 becomes 462.56.
    void FrequenciesOutsideTheBandBecomeItsLimitsAfterAWarning_data() {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("warnings");
        QTest::newRow("below") << "390"
                               << "040000000" << 1;
        QTest::newRow("above") << "495.5"
                               << "048999500" << 1;
        QTest::newRow("not a number") << "4.6.2"
                                      << "040000000" << 1;
        QTest::newRow("inside, snapped") << "462.5612"
                                         << "046256000" << 0;
    }
    void FrequenciesOutsideTheBandBecomeItsLimitsAfterAWarning() {
        QFETCH(QString, rx);
        QFETCH(int, warnings);
        ChannelEditFields fields = SimplexFields();
        fields.rxText = rx.toStdString();
        fields.txText = "462.55000";
        const ChannelRecord stored = Added(20, fields);
        QTEST(QString::fromStdString(stored.RxFrequency.Raw()), "stored");
        // Only the receive text is ever out of range and transmit 462.55 is inside the band, so
        // each failing row expects exactly one warning.
        QCOMPARE(int(messages_.shown.size()), warnings);
        for (const std::string& shown : messages_.shown)
            QCOMPARE(shown, app_.texts.GetLanguageText(2001));
    }

    // Seven boxes make a seven-character name, and each empty box adds one blank. So "A","B" plus
    // five empty boxes gives "AB" and five blanks, and "A","","C",…,"7" gives "A C   7".
    void NameBoxesJoinWithABlankForEachEmptyBox() {
        ChannelEditFields fields = SimplexFields();
        fields.nameBoxes = {"A", "B", "", "", "", "", ""};
        QCOMPARE(Added(20, fields).Name.Raw(), "AB     ");
        fields.nameBoxes = {"A", "", "C", "", "", "", "7"};
        QCOMPARE(Added(20, fields).Name.Raw(), "A C   7");
    }

    // The kind on each side picks which text is used. Kinds 0 and -1 store "FFFF" whatever the
    // tone texts hold, kind 1 converts the CTCSS text and kind 2 converts the DCS text to the raw
    // codes listed.
    void TonesComeFromTheListOfTheirKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::newRow("off") << 0 << "FFFF";
        QTest::newRow("CTCSS 88.5") << 1 << "0107";
        QTest::newRow("DCS 2--025N") << 2 << "0201";
        QTest::newRow("no kind") << -1 << "FFFF";
    }
    void TonesComeFromTheListOfTheirKind() {
        QFETCH(int, kind);
        ChannelEditFields fields = SimplexFields();
        // Both sides get the same kind and the same texts, so the receive and transmit tones must
        // come out the same.
        fields.rxKind = fields.txKind = kind;
        fields.rxCtcssText = fields.txCtcssText = "88.5";
        fields.rxDcsText = fields.txDcsText = "2--025N";
        const ChannelRecord stored = Added(20, fields);
        QTEST(QString::fromStdString(stored.RxTone.Raw()), "code");
        QTEST(QString::fromStdString(stored.TxTone.Raw()), "code");
    }

    // The stored value equals the list position up to 2. From position 3 on it is one higher, so 3
    // stores 4, 9 stores 10, and the value 3 itself is never stored.
    void ExtraDisplaySkipsTheValueThree_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 4;
        QTest::newRow("9") << 9 << 10;
    }
    void ExtraDisplaySkipsTheValueThree() {
        QFETCH(int, position);
        ChannelEditFields fields = SimplexFields();
        fields.extraDisplay = position;
        QTEST(int(Added(20, fields).ExtraDisplay), "stored");
    }

    void SignallingAndCodeSelectors() {
        ChannelEditFields fields = SimplexFields();
        fields.dtmfCode = 5;
        fields.twoToneCode = "7";
        fields.fiveToneCode = "42";
        // The signalling text maps to types 0 to 3. The three selector indexes are stored whatever
        // type is chosen, so all of them must survive every pass. The 2-tone and 5-tone codes
        // arrive as text and are stored as numbers.
        for (const auto& [text, type] :
             {std::pair{"None", 0}, {"DTMF", 1}, {"2Tone", 2}, {"5Tone", 3}}) {
            fields.signallingText = text;
            const ChannelRecord stored = Added(20, fields);
            QCOMPARE(int(stored.SignallingType), type);
            QCOMPARE(int(stored.DtmfMemoryIndex), 5);
            QCOMPARE(int(stored.TwoToneIndex), 7);
            QCOMPARE(int(stored.FiveToneIndex), 42);
        }
        fields.dtmfCode = -1; // selectors without a selection store 0
        fields.twoToneCode.clear();
        fields.fiveToneCode.clear();
        const ChannelRecord stored = Added(20, fields);
        QCOMPARE(int(stored.DtmfMemoryIndex), 0);
        QCOMPARE(int(stored.TwoToneIndex), 0);
        QCOMPARE(int(stored.FiveToneIndex), 0);
    }

    // PadPttIdCode fills on the right with '0' up to five characters. An empty entry becomes
    // "00000" and a five-digit entry is kept unchanged.
    void PttIdCodeIsPaddedWithZeros_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("padded");
        QTest::newRow("7") << "7"
                           << "70000";
        QTest::newRow("12") << "12"
                            << "12000";
        QTest::newRow("empty") << ""
                               << "00000";
        QTest::newRow("full") << "12345"
                              << "12345";
    }
    void PttIdCodeIsPaddedWithZeros() {
        QFETCH(QString, typed);
        QTEST(QString::fromStdString(PadPttIdCode(typed.toStdString())), "padded");
    }

    // Modifying keeps what the dialog cannot show; adding takes it from the hidden fields.
    void ModifyKeepsHiddenFlagsWhileAddTakesThem() {
        // Channel 9 sits at index 1 behind channel 3, so ModifyUFreData has to find it by Number
        // rather than by position.
        ChannelRecord existing = NewChannelRecord(9);
        existing.Valid = 1;
        existing.RxDcsInverted = 1;
        existing.TxDcsInverted = 1;
        existing.RxCtcssIndex = 11;
        existing.TxCtcssIndex = 12;
        existing.RxDcsIndex = 13;
        existing.TxDcsIndex = 14;
        existing.PttId = 1;
        // These values have no counterpart in the fields, so they show whether modifying leaves
        // stored data alone.
        existing.flagA = 2;
        existing.reservedBusyByte = 7;
        table_.entries[0] = NewChannelRecord(3);
        table_.entries[1] = existing;
        table_.ChannelCount = 2;

        ChannelEditFields fields = SimplexFields();
        fields.rxCtcssIndex = 3;
        fields.rxDcsIndex = -1;
        fields.txCtcssIndex = 4;
        fields.txDcsIndex = 5;
        fields.nameBoxes = {"N", "E", "W", "", "", "", ""};
        // Modify returns true and replaces the record in place, leaving ChannelCount at 2. It
        // takes the name and frequency from the fields but keeps Number, Valid and the values set
        // above.
        QVERIFY(ModifyUFreData(table_, 9, fields, Context()));
        ChannelRecord modified = table_.entries[1];
        QCOMPARE(table_.ChannelCount, 2);
        QCOMPARE(modified.Name.Raw(), "NEW    ");
        QCOMPARE(modified.RxFrequency.Raw(), "046255000");
        QCOMPARE(int(modified.Number), 9);
        QCOMPARE(int(modified.Valid), 1);
        QCOMPARE(int(modified.RxDcsInverted), 1);
        QCOMPARE(int(modified.TxDcsInverted), 1);
        QCOMPARE(int(modified.RxCtcssIndex), 11);
        QCOMPARE(int(modified.TxDcsIndex), 14);
        QCOMPARE(int(modified.PttId), 1);
        QCOMPARE(int(modified.flagA), 2);
        QCOMPARE(int(modified.reservedBusyByte), 7);

        fields.rxDcsInverted = true;
        fields.pttId = false;
        // Add appends at index ChannelCount, so with two entries the new one goes to entries[2]
        // and the count becomes 3. Its hidden values come from the fields: a DCS index of -1 is
        // stored as 0, and flags the fields never set stay 0.
        QVERIFY(AddNewUFreData(table_, 10, fields, Context()));
        QCOMPARE(table_.ChannelCount, 3);
        const ChannelRecord added = table_.entries[2];
        QCOMPARE(int(added.Number), 10);
        QCOMPARE(int(added.Valid), 1);
        QCOMPARE(int(added.RxDcsInverted), 1);
        QCOMPARE(int(added.TxDcsInverted), 0);
        QCOMPARE(int(added.RxCtcssIndex), 3);
        QCOMPARE(int(added.RxDcsIndex), 0);
        QCOMPARE(int(added.TxCtcssIndex), 4);
        QCOMPARE(int(added.TxDcsIndex), 5);
        QCOMPARE(int(added.PttId), 0);
        QCOMPARE(int(added.flagA), 0);
        QCOMPARE(int(added.reservedBusyByte), 0);
        QCOMPARE(int(added.ScanSkip), 0);
    }

    // A tone the kind list could not show (a non-standard CTCSS tone, an inverted DCS code)
    // survives modifying when the user never chose a kind.
    void ModifyKeepsATheToneWithoutAKind() {
        ChannelRecord existing = NewChannelRecord(20);
        // Raw tone codes assigned directly, not produced from any kind text.
        existing.RxTone.Assign("83ED");
        existing.TxTone.Assign("0305");
        table_.entries[0] = existing;
        table_.ChannelCount = 1;
        ChannelEditFields fields = SimplexFields();
        fields.rxKind = fields.txKind = -1;
        // With kind -1 on both sides the stored tones are left untouched. Choosing kind 0
        // afterwards overwrites the receive tone with "FFFF".
        QVERIFY(ModifyUFreData(table_, 20, fields, Context()));
        QCOMPARE(table_.entries[0].RxTone.Raw(), "83ED");
        QCOMPARE(table_.entries[0].TxTone.Raw(), "0305");
        fields.rxKind = 0; // chosen "off"
        QVERIFY(ModifyUFreData(table_, 20, fields, Context()));
        QCOMPARE(table_.entries[0].RxTone.Raw(), "FFFF");
    }

    void ModifyWithoutTheChannelChangesNothing() {
        table_.entries[0] = NewChannelRecord(3);
        table_.ChannelCount = 1;
        const ChannelTable before = table_;
        ChannelEditFields fields = SimplexFields();
        // No entry has Number 4. Modify returns false, the table still equals the copy taken
        // before, and exactly one message is shown.
        QVERIFY(!ModifyUFreData(table_, 4, fields, Context()));
        QVERIFY(table_ == before);
        QCOMPARE(messages_.shown, std::vector<std::string>{"No Find Data!"});
    }

    void AddingToAFullTableChangesNothing() {
        // Every slot is filled and ChannelCount equals kSize, so the add must return false. The
        // equality check shows it neither overwrote an entry nor raised the count.
        for (int i = 0; i < ChannelTable::kSize; ++i)
            table_.entries[i] = NewChannelRecord(i + 1);
        table_.ChannelCount = ChannelTable::kSize;
        const ChannelTable before = table_;
        ChannelEditFields fields = SimplexFields();
        QVERIFY(!AddNewUFreData(table_, 5, fields, Context()));
        QVERIFY(table_ == before);
    }

    void ListPositionsAndChecksAreStored() {
        // Distinct values in the list positions and every check set prove that each field lands in
        // its own record member. Talkaround has no field set here and must stay 0.
        ChannelEditFields fields = SimplexFields();
        fields.stepIndex = 7;
        fields.bandwidth = 0;
        fields.power = 1;
        fields.scrambler = 1;
        fields.dtmfPttId = 2;
        fields.fiveTonePttId = 3;
        fields.busyLock = 2;
        fields.squelchMode = 4;
        fields.txInhibit = fields.reverse = fields.compander = fields.scanSkip = true;
        fields.pttIdDecode = true;
        fields.pttIdCode = "70000";
        const ChannelRecord stored = Added(20, fields);
        QCOMPARE(int(stored.StepIndex), 7);
        QCOMPARE(int(stored.Bandwidth), 0);
        QCOMPARE(int(stored.Power), 1);
        QCOMPARE(int(stored.Scrambler), 1);
        QCOMPARE(int(stored.DtmfPttId), 2);
        QCOMPARE(int(stored.FiveTonePttId), 3);
        QCOMPARE(int(stored.BusyLock), 2);
        QCOMPARE(int(stored.SquelchMode), 4);
        QCOMPARE(int(stored.TxInhibit), 1);
        QCOMPARE(int(stored.Reverse), 1);
        QCOMPARE(int(stored.Talkaround), 0);
        QCOMPARE(int(stored.Compander), 1);
        QCOMPARE(int(stored.ScanSkip), 1);
        QCOMPARE(int(stored.PttIdDecode), 1);
        QCOMPARE(stored.PttIdCode.Raw(), "70000");
    }
};

} // namespace krv

// Runs without a GUI application, since this test creates no widget.
QTEST_GUILESS_MAIN(krv::ChannelStoringTest)
#include "channel_storing_test.moc"

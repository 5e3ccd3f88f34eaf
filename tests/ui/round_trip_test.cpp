// Channels edited in the channel editor as a user edits them (keys and clicks), written to the
// radio simulator, and read back into new data: every field the editor lets the user change
// comes back from the radio in its stored form.

#include "files/new_data.h"
#include "support/radio_rig.h"
#include "support/ui_fixture.h"
#include "ui/editors/frm_ch_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>

using krv::ChannelRecord;
using krv::FrmCHEdit;
using krv::test::Rig;
using krv::test::SimProcess;

namespace {

constexpr int kLocked = -1; // the editor offers no choice for this channel

// What the user enters. Lists are chosen by their position, as the arrow keys reach it.
struct Entry {
    int number;
    const char* receive; // typed into the receive box; nullptr: the box is locked
    int repeater;        // position in the repeater transmit list, or kLocked
    const char* name;    // typed straight through the name boxes
    int step;
    int bandwidth; // position in the visible list: 0 "25KHz", 1 "12.5KHz"
    int power;
    int rxKind; // 0 off, 1 CTCSS, 2 DCS
    int rxValue;
    int txKind;
    int txValue;
    int scrambler;
    int busyLock;
    bool txInhibit;
    bool reverse;
    bool talkaround;
    bool compander;
    bool scanSkip;
};

// The channel as the table must hold it afterwards.
struct Stored {
    const char* RxFrequency;
    int OffsetDirection;
    const char* OffsetFrequency;
    const char* Name;
    int StepIndex;
    int Bandwidth;
    int Power;
    const char* RxTone;
    const char* TxTone;
    int Scrambler;
    int BusyLock;
    int SquelchMode; // derived by the editor from the tone kinds and reverse
    int TxInhibit;
    int Reverse;
    int Talkaround;
    int Compander;
    int ScanSkip; // kLocked: the radio keeps no scan-skip bit for this channel
};

struct Case {
    const char* what;
    Entry entry;
    Stored stored;
};

// Band 49 (400 to 489.995 MHz): steps "5K" .. "50K". Tones: CTCSS k is "01" and k in hex,
// DCS k is "02" and k in hex.
const Case kCases[] = {
    {"regular channel 3",
     {.number = 3,
      .receive = nullptr,
      .repeater = kLocked,
      .name = "x7",
      .step = 6,
      .bandwidth = 0,
      .power = kLocked,
      .rxKind = 2,
      .rxValue = 103,
      .txKind = 1,
      .txValue = 11,
      .scrambler = kLocked,
      .busyLock = 2,
      .txInhibit = true,
      .reverse = true,
      .talkaround = false,
      .compander = true,
      .scanSkip = true},
     {.RxFrequency = "046255000",
      .OffsetDirection = 0,
      .OffsetFrequency = "000000000",
      .Name = "X7     ",
      .StepIndex = 6,
      .Bandwidth = 0,
      .Power = 2,
      .RxTone = "0267",
      .TxTone = "010B",
      .Scrambler = 0,
      .BusyLock = 2,
      .SquelchMode = 1,
      .TxInhibit = 1,
      .Reverse = 1,
      .Talkaround = 0,
      .Compander = 1,
      .ScanSkip = 1}},
    {"repeater channel 12",
     {.number = 12,
      .receive = "462.5625",
      .repeater = 10,
      .name = "RPT12Z9",
      .step = 1,
      .bandwidth = 0,
      .power = 1,
      .rxKind = 1,
      .rxValue = 37,
      .txKind = 2,
      .txValue = 1,
      .scrambler = 1,
      .busyLock = 1,
      .txInhibit = true,
      .reverse = false,
      .talkaround = true,
      .compander = false,
      .scanSkip = true},
     {.RxFrequency = "046256250",
      .OffsetDirection = 2,
      .OffsetFrequency = "000503750",
      .Name = "RPT12Z9",
      .StepIndex = 1,
      .Bandwidth = 0,
      .Power = 1,
      .RxTone = "0125",
      .TxTone = "0201",
      .Scrambler = 1,
      .BusyLock = 1,
      .SquelchMode = 1,
      .TxInhibit = 1,
      .Reverse = 0,
      .Talkaround = 1,
      .Compander = 0,
      .ScanSkip = 1}},
    {"VFO",
     {.number = 203,
      .receive = nullptr,
      .repeater = kLocked,
      .name = "VFOA001",
      .step = 8,
      .bandwidth = 1,
      .power = 1,
      .rxKind = 1,
      .rxValue = 0,
      .txKind = 1,
      .txValue = 7,
      .scrambler = kLocked,
      .busyLock = 1,
      .txInhibit = false,
      .reverse = false,
      .talkaround = true,
      .compander = true,
      .scanSkip = false},
     {.RxFrequency = "044500000",
      .OffsetDirection = 0,
      .OffsetFrequency = "000000000",
      .Name = "VFOA001",
      .StepIndex = 8,
      .Bandwidth = 2,
      .Power = 1,
      .RxTone = "0100",
      .TxTone = "0107",
      .Scrambler = 0,
      .BusyLock = 1,
      .SquelchMode = 1,
      .TxInhibit = 0,
      .Reverse = 0,
      .Talkaround = 1,
      .Compander = 1,
      .ScanSkip = kLocked}},
};

// A channel 1..7 cannot take a typed frequency, so the radio already has it.
ChannelRecord ExistingChannel3() {
    ChannelRecord channel = krv::NewChannelRecord(3);
    channel.Valid = 1;
    channel.RxFrequency.Assign("046255000");
    channel.Name.Assign("OLDNAME");
    channel.RxTone.Assign("FFFF");
    channel.TxTone.Assign("FFFF");
    return channel;
}

template <class Field> Field& Get(QWidget& dialog, const QString& name) {
    auto* field = dialog.findChild<Field*>(name);
    if (!field)
        qFatal("no field %s", qPrintable(name));
    return *field;
}

// Home, then Down until the wanted entry, as the keyboard picks from a drop-down list.
void Choose(QWidget& dialog, const char* name, int position) {
    if (position == kLocked)
        return;
    auto& list = Get<QComboBox>(dialog, name);
    if (!list.isEnabled())
        qFatal("%s is locked", name);
    QTest::keyClick(&list, Qt::Key_Home);
    for (int k = 0; k < position; ++k)
        QTest::keyClick(&list, Qt::Key_Down);
}

// Space toggles a check box, as a click does.
void SetChecked(QWidget& dialog, const char* name, bool checked) {
    auto& box = Get<QCheckBox>(dialog, name);
    if (box.isChecked() != checked)
        QTest::keyClick(&box, Qt::Key_Space);
}

void ReplaceText(QLineEdit& box, const QString& text) {
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
}

// Empties the seven name boxes, then types the name from the first box on; each accepted
// character moves the focus to the next box.
void TypeName(QWidget& dialog, const char* name) {
    for (int k = 7; k >= 1; --k)
        ReplaceText(Get<QLineEdit>(dialog, QString("txtName%1").arg(k)), {});
    Get<QLineEdit>(dialog, "txtName1").setFocus();
    for (const char* key = name; *key; ++key)
        QTest::keyClick(QApplication::focusWidget(), *key);
}

void EnterFields(QWidget& dialog, const Entry& entry) {
    QApplication::setActiveWindow(&dialog);
    if (entry.receive)
        ReplaceText(Get<QLineEdit>(dialog, "txtRxFreq"), entry.receive);
    Choose(dialog, "cboTxRepeater", entry.repeater);
    TypeName(dialog, entry.name);
    Choose(dialog, "cboStep", entry.step);
    Choose(dialog, "cboBandwidth", entry.bandwidth);
    Choose(dialog, "cboPower", entry.power);
    Choose(dialog, "cboRxKind", entry.rxKind);
    Choose(dialog, entry.rxKind == 1 ? "cboRxCtcss" : "cboRxDcs", entry.rxValue);
    Choose(dialog, "cboTxKind", entry.txKind);
    Choose(dialog, entry.txKind == 1 ? "cboTxCtcss" : "cboTxDcs", entry.txValue);
    Choose(dialog, "cboScrambler", entry.scrambler);
    Choose(dialog, "cboBusyLock", entry.busyLock);
    SetChecked(dialog, "chkTxInhibit", entry.txInhibit);
    SetChecked(dialog, "chkReverse", entry.reverse);
    SetChecked(dialog, "chkTalkaround", entry.talkaround);
    SetChecked(dialog, "chkCompander", entry.compander);
    SetChecked(dialog, "chkScanSkip", entry.scanSkip);
    QTest::mouseClick(&Get<QPushButton>(dialog, "CommandOK"), Qt::LeftButton);
}

// Each field that differs: "<channel> <stage>: <field> entered <expected>, got <actual>".
QStringList Differences(const krv::ChannelTable& table, const Case& expected, const char* stage) {
    const int index = krv::ChannelIndexOf(table, expected.entry.number);
    const QString where = QString("%1 %2").arg(expected.what, stage);
    if (index < 0)
        return {where + ": channel missing"};
    const ChannelRecord& r = table.entries[static_cast<std::size_t>(index)];
    const Stored& s = expected.stored;
    QStringList found;
    const auto text = [&](const char* field, const std::string& actual, const char* wanted) {
        if (actual != wanted)
            found << QString("%1: %2 entered \"%3\", got \"%4\"")
                         .arg(where, field, wanted, QString::fromStdString(actual));
    };
    const auto number = [&](const char* field, int actual, int wanted) {
        if (wanted != kLocked && actual != wanted)
            found << QString("%1: %2 entered %3, got %4").arg(where, field).arg(wanted).arg(actual);
    };
    text("RxFrequency", r.RxFrequency.Raw(), s.RxFrequency);
    number("OffsetDirection", r.OffsetDirection, s.OffsetDirection);
    text("OffsetFrequency", r.OffsetFrequency.Raw(), s.OffsetFrequency);
    text("Name", r.Name.Raw(), s.Name);
    number("StepIndex", r.StepIndex, s.StepIndex);
    number("Bandwidth", r.Bandwidth, s.Bandwidth);
    number("Power", r.Power, s.Power);
    text("RxTone", r.RxTone.Raw(), s.RxTone);
    text("TxTone", r.TxTone.Raw(), s.TxTone);
    number("Scrambler", r.Scrambler, s.Scrambler);
    number("BusyLock", r.BusyLock, s.BusyLock);
    number("SquelchMode", r.SquelchMode, s.SquelchMode);
    number("TxInhibit", r.TxInhibit, s.TxInhibit);
    number("Reverse", r.Reverse, s.Reverse);
    number("Talkaround", r.Talkaround, s.Talkaround);
    number("Compander", r.Compander, s.Compander);
    number("ScanSkip", r.ScanSkip, s.ScanSkip);
    return found;
}

} // namespace

class RoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void editedChannelsComeBackFromTheRadio() {
        Rig rig;
        SimProcess sim({{"--baud", "0"}, std::nullopt, false});
        rig.Connect(sim);
        krv::ChannelTable& table = rig.codeplug.channels;
        table.entries[static_cast<std::size_t>(table.ChannelCount++)] = ExistingChannel3();

        QStringList faults;
        for (const Case& c : kCases) {
            krv::test::AnswerNextModal([&c](QWidget& dialog) { EnterFields(dialog, c.entry); });
            QVERIFY2(krv::OpenChannelEditor(&rig.window, rig.app, rig.codeplug, rig.messages,
                                            c.entry.number, 1),
                     c.what);
            faults << Differences(table, c, "after OK");
        }
        for (const std::string& message : rig.messages.shown)
            faults << QString("message while editing: %1").arg(QString::fromStdString(message));

        rig.commands->Write();
        QCOMPARE(rig.asked.back(), rig.Text(2005));
        krv::NewData(rig.Context(), rig.InitFolder());
        QCOMPARE(int(table.ChannelCount), 1);
        rig.commands->Read();
        QCOMPARE(rig.asked.back(), rig.Text(2004));

        for (const Case& c : kCases)
            faults << Differences(table, c, "read back");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QCOMPARE(int(table.ChannelCount), 3);
    }
};

QTEST_MAIN(RoundTripTest)
#include "round_trip_test.moc"

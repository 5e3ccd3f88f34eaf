// 5-Tone codes and info codes edited in the 5-Tone editor with keys and clicks, written to the
// radio simulator and read back into new data: everything comes back as the editor stored it.

#include "files/new_data.h"
#include "support/radio_rig.h"
#include "support/ui_fixture.h"
#include "ui/common/cell_grid_model.h"
#include "ui/common/cell_grid_view.h"
#include "ui/editors/frm_5tone.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using krv::GridCell;
using krv::test::Rig;
using krv::test::SimProcess;

namespace {

// Column order of the 5-Tone grid; each GridCell pairs a row number with one of these positions.
enum Column { kNumber, kType, kCode, kStandard, kDuration, kName };

// The grid scrolls first so the cell has an on-screen rectangle to click. processEvents lets the
// grid act on the click, including moving its cursor, before the next key arrives.
void Click(krv::CellGridView& grid, GridCell cell) {
    grid.scrollTo(grid.Model().IndexOf(cell));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.Model().IndexOf(cell)).center());
    QApplication::processEvents();
}

// Types into whatever line editor the grid has open, so a cell must have been clicked or reached
// first. With none open the run stops through qFatal. Backspace clears the text the editor opens
// with, Enter commits it and lets the grid move its cursor on.
void TypeAndEnter(krv::CellGridView& grid, const char* text) {
    auto* editor = qobject_cast<QLineEdit*>(grid.OpenEditor());
    if (!editor)
        qFatal("no editor open");
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// Picks an entry by keyboard, as a user would. Home goes to entry 0, then there is one Down per
// step, so position 3 lands on the fourth entry.
void Choose(QComboBox& list, int position) {
    QTest::keyClick(&list, Qt::Key_Home);
    for (int k = 0; k < position; ++k)
        QTest::keyClick(&list, Qt::Key_Down);
}

// Selecting all before Backspace removes the old text, whatever it was, so only the typed text
// remains.
void Retype(QLineEdit& box, const char* text) {
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
}

// Runs inside the modal 5-Tone editor that Open5Tone opens. The OK click at the end closes it,
// which lets that call return.
void EnterCodes(QWidget& dialog) {
    // Key clicks reach the widgets of the active window, so the dialog is activated before any
    // typing.
    QApplication::setActiveWindow(&dialog);
    Retype(*dialog.findChild<QLineEdit*>("txtOwnId"), "67890");
    auto& pages = *dialog.findChild<QTabWidget*>("tabPages");

    // Kill 123, stun 456, wake 789 on info codes 1 to 3.
    pages.setCurrentIndex(1);
    // Each entry holds the function list position, the digits and the name for one info code. The
    // lowercase a in 78a9 checks that letters are stored upper-case.
    const std::tuple<int, const char*, const char*> infos[] = {
        {3, "123", "KILL"}, {4, "456", "STUN"}, {5, "78a9", "WAKE"}};
    // Info code i is picked first, so the function, digits and name that follow are stored against
    // it.
    for (int i = 0; i < 3; ++i) {
        Choose(*dialog.findChild<QComboBox*>("cboInfoNumber"), i);
        Choose(*dialog.findChild<QComboBox*>("cboInfoFunction"), std::get<0>(infos[i]));
        Retype(*dialog.findChild<QLineEdit*>("txtInfoDigits"), std::get<1>(infos[i]));
        Retype(*dialog.findChild<QLineEdit*>("txtInfoName"), std::get<2>(infos[i]));
    }
    Retype(*dialog.findChild<QLineEdit*>("txtPttBeginCode"), "1e23");

    // Codes: 12345 named BASE with EEA; 112233 (stored as 1E2E3E) in the last entry.
    pages.setCurrentIndex(2);
    auto& grid = *dialog.findChild<krv::CellGridView*>("grdFiveTone");
    Click(grid, {4, kCode});
    TypeAndEnter(grid, "12345");
    // Enter in the code cell moved the cursor to the standard column, whose editor is a drop-down
    // list, not a line editor.
    auto* standard = qobject_cast<QComboBox*>(grid.OpenEditor());
    if (!standard)
        qFatal("no standard editor");
    Choose(*standard, 9); // EEA
    Click(grid, {4, kName});
    TypeAndEnter(grid, "BASE");
    Click(grid, {99, kCode});
    TypeAndEnter(grid, "112233");
    QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
}

} // namespace

class FiveToneRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void editedCodesComeBackFromTheRadio() {
        Rig rig;
        SimProcess sim({{"--baud", "0"}, std::nullopt, false});
        rig.Connect(sim);

        // The handler is queued before Open5Tone so that it runs on the modal dialog once it is
        // up. Open5Tone returns only after EnterCodes has clicked OK.
        krv::test::AnswerNextModal([](QWidget& dialog) { EnterCodes(dialog); });
        QVERIFY(krv::Open5Tone(&rig.window, rig.app, rig.codeplug));
        // This is a copy, not a reference. NewData below overwrites the live settings, and this
        // copy is what the read-back is measured against.
        const krv::FiveToneSettings edited = rig.codeplug.settings.fiveTone;
        QCOMPARE(edited.OwnId.Stripped(), std::string("67890"));
        QCOMPARE(edited.Codes[4].Digits.Stripped(), std::string("12345"));
        QCOMPARE(edited.Codes[4].Standard, 9);
        // No tone time was typed; the test expects 4 to be stored together with the chosen
        // standard.
        QCOMPARE(edited.Codes[4].ToneTime, 4);
        QCOMPARE(edited.Codes[4].Name.Stripped(), std::string("BASE"));
        QCOMPARE(edited.Codes[99].Digits.Stripped(), std::string("1E2E3E"));
        QCOMPARE(edited.InfoCodes[2].Digits.Stripped(), std::string("78A9"));
        QCOMPARE(edited.PttIdBeginCode.Digits.Stripped(), std::string("1E23"));

        // Write and Read each leave their last message in rig.asked. That message is compared with
        // a text number of the rig, not interpreted here.
        rig.commands->Write();
        QCOMPARE(rig.asked.back(), rig.Text(2005));
        krv::NewData(rig.Context(), rig.InitFolder());
        // Without this check, a NewData that left the edited values in place would let the
        // comparisons below pass without anything coming from the radio.
        QVERIFY(!(rig.codeplug.settings.fiveTone == edited));
        rig.commands->Read();
        QCOMPARE(rig.asked.back(), rig.Text(2004));

        const krv::FiveToneSettings& read = rig.codeplug.settings.fiveTone;
        QCOMPARE(read.OwnId.Stripped(), std::string("67890"));
        // EmptyFlag is compared for every code, but full equality only for codes in use, so what
        // an empty entry holds is left free.
        for (std::size_t n = 0; n < krv::kFiveToneCodeCount; ++n) {
            QCOMPARE(read.Codes[n].EmptyFlag, edited.Codes[n].EmptyFlag);
            if (edited.Codes[n].EmptyFlag == 0)
                QVERIFY2(read.Codes[n] == edited.Codes[n], qPrintable(QString::number(n)));
        }
        for (std::size_t i = 0; i < krv::kFiveToneInfoCodeCount; ++i)
            QVERIFY2(read.InfoCodes[i] == edited.InfoCodes[i], qPrintable(QString::number(i)));
        // The function list position chosen in EnterCodes, 3 for the first info code, comes back
        // unchanged.
        QCOMPARE(read.InfoCodes[0].DecodeFunction, 3);
        QCOMPARE(read.InfoCodes[2].Name.Stripped(), std::string("WAKE"));
        QCOMPARE(read.PttIdBeginCode.Digits.Stripped(), std::string("1E23"));
        // DigitCount counts the four characters of 1E23.
        QCOMPARE(read.PttIdBeginCode.DigitCount, 4);
    }
};

QTEST_MAIN(FiveToneRoundTripTest)
#include "five_tone_round_trip_test.moc"

// A 2-Tone code table edited in the 2-Tone editor with keys and clicks, written to the radio
// simulator and read back into new data: every code comes back as the editor stored it.

#include "files/new_data.h"
#include "support/radio_rig.h"
#include "support/ui_fixture.h"
#include "ui/common/cell_grid_model.h"
#include "ui/common/cell_grid_view.h"
#include "ui/editors/frm_2tone.h"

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

// Column order of the 2-Tone grid: kFirst to kName are the editable cells that Rows reads.
enum Column { kNumber, kFirst, kSecond, kName };

// One row typed into the grid, from its first-tone cell on with Enter after each cell.
struct TypedCode {
    int number;
    const char* first;
    const char* second;
    // A null `second` means only the first-tone cell is typed. The second tone and the name are
    // left as they are.
    const char* name;
};

// Rows 0, 1, 4, 17 and 31 are entered in this order, and the test checks the same rows afterwards.
const TypedCode kTyped[] = {
    {0, "", nullptr, nullptr}, // clears the code new data starts with
    {1, "1000", "2000", "CALL1"}, {4, "321.7", "", "NOSEC"},
    {17, "5000", "100", "lim"},   {31, "1234.5", "2345.6", "LAST"},
};

// Scrolls first so the cell has an on-screen rectangle to click. processEvents lets the click
// reach the view before an editor is asked for.
void Click(krv::CellGridView& grid, GridCell cell) {
    grid.scrollTo(grid.Model().IndexOf(cell));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.Model().IndexOf(cell)).center());
    QApplication::processEvents();
}

// The Backspace runs before the typing, and it is what empties the cell when `text` is empty, as
// for row 0. Return commits the cell, and the next TypeAndEnter then finds the editor on the
// following column.
void TypeAndEnter(krv::CellGridView& grid, const char* text) {
    auto* editor = qobject_cast<QLineEdit*>(grid.OpenEditor());
    if (!editor)
        qFatal("no editor open");
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// Runs inside the dialog's own event loop through AnswerNextModal. Making the dialog the active
// window lets the key and mouse events go where the editing expects them.
void EnterCodes(QWidget& dialog) {
    QApplication::setActiveWindow(&dialog);
    auto& grid = *dialog.findChild<krv::CellGridView*>("grdTwoTone");
    for (const TypedCode& code : kTyped) {
        Click(grid, {code.number, kFirst});
        TypeAndEnter(grid, code.first);
        if (code.second) {
            TypeAndEnter(grid, code.second);
            TypeAndEnter(grid, code.name);
        }
    }
    // The decode page: format "C-D" with C at 700 Hz.
    dialog.findChild<QTabWidget*>("tabPages")->setCurrentIndex(1);
    auto* format = dialog.findChild<QComboBox*>("cboDecodeFormat");
    QTest::keyClick(format, Qt::Key_Home);
    // Home goes to index 0, and eight Down presses then land on index 8, which the test later
    // expects as DecodeFormat.
    for (int k = 0; k < 8; ++k)
        QTest::keyClick(format, Qt::Key_Down);
    // selectAll makes the typed "700" replace the field's old text instead of being added to it.
    auto* toneC = dialog.findChild<QLineEdit*>("txtToneC");
    toneC->setFocus();
    toneC->selectAll();
    QTest::keyClicks(toneC, "700");
    QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
}

// What the grid showed for every code, row by row.
QStringList Rows(const krv::TwoToneSettings& settings, const krv::AppState& app) {
    // Works on a copy, so nothing the rules object does can touch the settings passed in.
    krv::TwoToneSettings copy = settings;
    krv::TwoToneGridRules rules(app.texts, copy);
    QStringList rows;
    for (int row = 0; row < rules.RowCount(); ++row) {
        QStringList cells;
        for (int column = kFirst; column <= kName; ++column)
            cells << QString::fromStdString(rules.CellText({row, column}));
        rows << QString::number(row) + ": " + cells.join(" | ");
    }
    return rows;
}

} // namespace

class TwoToneRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void editedCodesComeBackFromTheRadio() {
        Rig rig;
        // The simulator runs unpaced and is given no memory image.
        SimProcess sim({{"--baud", "0"}, std::nullopt, false});
        rig.Connect(sim);

        // Must be queued before Open2Tone, because the editor is modal and blocks until EnterCodes
        // clicks OK.
        krv::test::AnswerNextModal([](QWidget& dialog) { EnterCodes(dialog); });
        QVERIFY(krv::Open2Tone(&rig.window, rig.app, rig.codeplug));
        // Kept by value, so the comparison after the read is against the edited table and not
        // against the records the read overwrote.
        const krv::TwoToneSettings edited = rig.codeplug.settings.twoTone;
        const QStringList shown = Rows(edited, rig.app);
        QCOMPARE(shown[0], QString("0:  |  | "));
        QCOMPARE(shown[1], QString("1: 1000.0 | 2000.0 | CALL1"));
        QCOMPARE(shown[4], QString("4: 321.7 |  | NOSEC"));
        // Row 17 was typed as 5000 and 100 but is expected as 3116.0 and 288.0. The round trip is
        // checked against what the editor stored, not against what was typed.
        QCOMPARE(shown[17], QString("17: 3116.0 | 288.0 | lim"));
        QCOMPARE(shown[31], QString("31: 1234.5 | 2345.6 | LAST"));
        QCOMPARE(edited.DecodeFormat, 8);
        // The typed 700 is stored as 7000, ten times the typed figure. ToneC holds the same value
        // after the read.
        QCOMPARE(edited.DecodeFirstTone.Value(), 7000);

        rig.commands->Write();
        // The last question asked must be the shipped text for key 2005, so the write reached its
        // question.
        QCOMPARE(rig.asked.back(), rig.Text(2005));
        // New data replaces the edited table, and the next check makes sure it really differs.
        // That way the read cannot pass just because the records never changed.
        krv::NewData(rig.Context(), rig.InitFolder());
        QVERIFY(Rows(rig.codeplug.settings.twoTone, rig.app) != shown);
        rig.commands->Read();
        QCOMPARE(rig.asked.back(), rig.Text(2004));

        const krv::TwoToneSettings& read = rig.codeplug.settings.twoTone;
        QCOMPARE(Rows(read, rig.app), shown);
        // The empty flags must match for every code, but the rest of a code is compared only when
        // it is in use. The other fields of an empty code need not survive the round trip.
        for (std::size_t n = 0; n < krv::kTwoToneCodeCount; ++n) {
            QCOMPARE(read.Codes[n].EmptyFlag, edited.Codes[n].EmptyFlag);
            if (edited.Codes[n].EmptyFlag == 0)
                QVERIFY2(read.Codes[n] == edited.Codes[n], qPrintable(QString::number(n)));
        }
        QCOMPARE(read.DecodeFormat, edited.DecodeFormat);
        QCOMPARE(read.DecodeFirstTone.Value(), edited.DecodeFirstTone.Value());
        QCOMPARE(read.DecodeSecondDivider.Value(), edited.DecodeSecondDivider.Value());
        QCOMPARE(read.ToneC.Value(), 7000);
    }
};

// Creates the QApplication the widgets need and runs every private slot of the test class.
QTEST_MAIN(TwoToneRoundTripTest)
#include "two_tone_round_trip_test.moc"

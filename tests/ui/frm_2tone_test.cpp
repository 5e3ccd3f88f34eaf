// The 2-Tone editor as a user meets it: the code grid edited in place with real keys and clicks,
// the timing and decode lists, the decode tone boxes, OK and Cancel on the working copy, and what
// the printout asks of it.

#include "app/language_choice.h"
#include "codeplug/codeplug.h"
#include "frm_dialog_checks.h"
#include "support/ui_fixture.h"
#include "ui/common/cell_grid_model.h"
#include "ui/common/cell_grid_view.h"
#include "ui/common/twips.h"
#include "ui/editors/frm_2tone.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <memory>

using krv::Frm2Tone;
using krv::GridCell;
using krv::TwoToneCode;
using krv::TwoToneSettings;

namespace {

// Column order of the 2-Tone grid; kNumber holds the row number and cannot hold a tone.
enum Column { kNumber, kFirst, kSecond, kName };
using Bytes = std::array<std::uint8_t, 2>;

// A code in use with two tones and a name.
TwoToneCode UsedCode(std::uint16_t tone1, std::uint16_t tone2, const char* name) {
    TwoToneCode code;
    code.EmptyFlag = 0;
    code.Tone1.SetValue(tone1);
    // Tones are kept in tenths of Hz, and each divider is 6,000,000 divided by that value. For
    // example, 10000 (1000.0 Hz) gives 600.
    code.Tone1Divider.SetValue(static_cast<std::uint16_t>(6'000'000 / tone1));
    code.Tone2.SetValue(tone2);
    code.Tone2Divider.SetValue(static_cast<std::uint16_t>(6'000'000 / tone2));
    code.Name.Assign(name);
    return code;
}

} // namespace

// Each test gets a fresh codeplug from init and builds its own dialog on it. app_ keeps the
// selected language from one test to the next.
class Frm2ToneTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    std::unique_ptr<krv::Codeplug> codeplug_;
    // cleanup destroys the dialog before the next init replaces the codeplug the dialog was built
    // on.
    std::unique_ptr<Frm2Tone> dialog_;

    // Builds the dialog without showing it; the printout and guard tests rely on a dialog that is
    // never shown.
    void Open() { dialog_ = std::make_unique<Frm2Tone>(app_, *codeplug_); }

    // Key clicks only reach an active window, so typing waits until the dialog is reported active.
    void OpenShown() {
        Open();
        dialog_->show();
        QApplication::setActiveWindow(dialog_.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    }

    // The default type QComboBox lets Find("cbo...") read as a list lookup. A wrong name stops the
    // run through qFatal instead of returning a null reference.
    template <class T = QComboBox> T& Find(const char* name) const {
        auto* control = dialog_->findChild<T*>(name);
        if (!control)
            qFatal("no control %s", name);
        return *control;
    }

    krv::CellGridView& Grid() const { return Find<krv::CellGridView>("grdTwoTone"); }
    // Tone("A") finds txtToneA, one of the four decode tone boxes on the second page.
    QLineEdit& Tone(const char* letter) const {
        return Find<QLineEdit>(qPrintable(QString("txtTone") + letter));
    }
    QString Cell(int row, int column) const { return Grid().CellText({row, column}); }
    // Gives the cell under the grid's cursor, which shows where Enter or a refused click has sent
    // it.
    GridCell Current() const { return krv::CellGridModel::CellOf(Grid().currentIndex()); }
    // Null while no cell editor is open.
    QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(Grid().OpenEditor()); }
    // Code reads the dialog's working copy, while Live reads the codeplug, which changes only at
    // OK.
    const TwoToneCode& Code(int n) const { return dialog_->WorkingCopy().Codes[std::size_t(n)]; }
    const TwoToneSettings& Live() const { return codeplug_->settings.twoTone; }

    void Click(GridCell cell) {
        Grid().scrollTo(Grid().Model().IndexOf(cell));
        const QRect rect = Grid().visualRect(Grid().Model().IndexOf(cell));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents(); // a refused cell sends the cursor on afterwards
    }

    // Replaces the open editor's text by typing, then presses Enter.
    void TypeInCell(const QString& text) {
        QVERIFY(Editor());
        QTest::keyClick(Editor(), Qt::Key_Backspace); // the whole text is selected
        QTest::keyClicks(Editor(), text);
        QTest::keyClick(Editor(), Qt::Key_Return);
        QApplication::processEvents();
    }

    void ReplaceText(QLineEdit& box, const QString& text) {
        box.setFocus();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
    }

    // Home, then Down until the wanted entry, as the keyboard picks from a drop-down list.
    void Choose(const char* name, int position) {
        QComboBox& list = Find(name);
        QTest::keyClick(&list, Qt::Key_Home);
        for (int k = 0; k < position; ++k)
            QTest::keyClick(&list, Qt::Key_Down);
    }

    void ClickOk() { QTest::mouseClick(&Find<QPushButton>("CommandOK"), Qt::LeftButton); }

private slots:
    // Language 1 gives the English captions and headings that the printout test compares.
    void initTestCase() { krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1); }

    // Code 3 is put in use (1000.0 and 2000.0 Hz, ALPHA) so that tests can see a stored code and
    // its printout row.
    void init() {
        codeplug_ = std::make_unique<krv::Codeplug>();
        codeplug_->settings.twoTone.Codes[3] = UsedCode(10000, 20000, "ALPHA");
    }

    void cleanup() { dialog_.reset(); }

    void codesTypedIntoTheGridAreStoredWithTheirDividers() {
        OpenShown();
        // A new codeplug already has a code in row 0, while row 1 is empty.
        QCOMPARE(Cell(0, kNumber), QString("0"));
        QCOMPARE(Cell(0, kFirst), QString("321.7"));
        QCOMPARE(Cell(1, kFirst), QString());

        Click({1, kFirst});
        QVERIFY(Editor());
        TypeInCell("1000");
        // Enter in a first tone moves the cursor to the second tone of the same row.
        QCOMPARE(Current(), (GridCell{1, kSecond}));
        QCOMPARE(Code(1).EmptyFlag, 0);
        // Bytes come high byte first. {2, 88} is 600, which is 6,000,000 / 10000, and {39, 16} is
        // 10000, tenths of 1000.0 Hz.
        QCOMPARE(Code(1).Tone1Divider.bytes, (Bytes{2, 88}));
        QCOMPARE(Code(1).Tone1.bytes, (Bytes{39, 16}));
        QCOMPARE(Cell(1, kFirst), QString("1000.0"));

        // Of 1a2.5x only 12.5 is kept, which lies below the lower limit, so 288.0 is stored.
        TypeInCell("1a2.5x"); // only digits and the point
        QCOMPARE(Cell(1, kSecond), QString("288.0"));
        QCOMPARE(Code(1).Tone2.Value(), 2880); // limited to 288 Hz
        QCOMPARE(Current(), (GridCell{1, kName}));

        // The backslash and tilde are dropped from the name. Enter in the name column goes on to
        // the first tone of the next row.
        TypeInCell("a\\b~c d12");
        QCOMPARE(Code(1).Name.Raw(), std::string("abc d12"));
        QCOMPARE(Current(), (GridCell{2, kFirst}));

        // 5000 is above the upper limit, so 3116.0 is stored. The divider is 6,000,000 / 31160 =
        // 192.55, kept as 192.
        TypeInCell("5000");
        QCOMPARE(Cell(2, kFirst), QString("3116.0"));
        QCOMPARE(Code(2).Tone1Divider.Value(), 192);
        QVERIFY(Live().Codes[1].EmptyFlag == 1); // only the working copy changed so far
    }

    void enterInAnEmptyFirstToneMovesDownWrappingToTheTop() {
        OpenShown();
        // Row 30 is empty, and Enter on an empty first tone goes down rather than across. From row
        // 31, the last of 32, it wraps to row 0, whose tone is offered again.
        Click({30, kFirst});
        TypeInCell("");
        QCOMPARE(Current(), (GridCell{31, kFirst}));
        TypeInCell("");
        QCOMPARE(Current(), (GridCell{0, kFirst}));
        QVERIFY(Editor());
        QCOMPARE(Editor()->text(), QString("321.7"));
    }

    void clearingTheFirstToneEmptiesTheWholeCode() {
        OpenShown();
        Click({3, kFirst});
        // A used cell opens with its whole text selected, so an empty entry replaces all of it.
        QCOMPARE(Editor()->selectedText(), QString("1000.0"));
        TypeInCell("");
        QCOMPARE(Current(), (GridCell{4, kFirst}));
        // Clearing the first tone resets the whole code to a default TwoToneCode, including the
        // second tone and the name.
        QCOMPARE(Code(3), TwoToneCode{});
        for (int column : {kFirst, kSecond, kName})
            QCOMPARE(Cell(3, column), QString());
    }

    void aSecondToneOrNameWithoutFirstToneSendsTheCursorToTheFirstTone() {
        OpenShown();
        // Row 5 is empty, so the click on its name is refused and the cursor is sent to its first
        // tone.
        Click({5, kName});
        QCOMPARE(Current(), (GridCell{5, kFirst}));
        QVERIFY(Editor());

        // A first tone being typed counts: the move to its second tone proceeds.
        QTest::keyClicks(Editor(), "900");
        // The uncommitted 900 still counts: it is stored when the click moves the cursor away.
        Click({5, kSecond});
        QCOMPARE(Current(), (GridCell{5, kSecond}));
        QCOMPARE(Cell(5, kFirst), QString("900.0"));

        // A first tone that is no number does not.
        Click({6, kFirst});
        // A point alone is no number, so the move to the name is refused and code 6 stays empty.
        QTest::keyClicks(Editor(), ".");
        Click({6, kName});
        QCOMPARE(Current(), (GridCell{6, kFirst}));
        QCOMPARE(Code(6).EmptyFlag, 1);
    }

    void okStoresTheCellBeingEditedAndRepairsTheChannels() {
        TwoToneSettings& stored = codeplug_->settings.twoTone;
        // Code 0 is marked empty, so code 2 becomes the lowest code in use for the repair checked
        // below.
        stored.Codes[0].EmptyFlag = 1;
        stored.Codes[2] = UsedCode(7000, 8000, "TWO");
        stored.Codes[5] = UsedCode(5000, 6000, "FIVE");
        stored.Codes[7] = UsedCode(7000, 9000, "SEVEN");
        krv::ChannelTable& table = codeplug_->channels;
        for (const int code : {5, 7}) {
            // Each channel is numbered ChannelCount + 1 and stored at index ChannelCount before
            // the count grows, so channel 0 uses code 5 and channel 1 uses code 7.
            krv::ChannelRecord channel = krv::NewChannelRecord(table.ChannelCount + 1);
            channel.Valid = 1;
            channel.SignallingType = 2;
            channel.TwoToneIndex = static_cast<std::int16_t>(code);
            table.entries[static_cast<std::size_t>(table.ChannelCount++)] = channel;
        }
        OpenShown();
        Click({5, kFirst}); // code 5 emptied in its editor, left open while OK is clicked
        // Backspace clears the selected text but commits nothing; OK has to store the open
        // editor's contents before it repairs channels.
        QTest::keyClick(Editor(), Qt::Key_Backspace);
        ClickOk();
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        QCOMPARE(stored.Codes[5], TwoToneCode{});
        // Code 5 is now empty, so its channel moves to the lowest code in use: 0 is empty, 1 is
        // empty, and 2 holds TWO.
        QCOMPARE(int(table.entries[0].TwoToneIndex), 2); // the lowest code in use
        QCOMPARE(int(table.entries[1].TwoToneIndex), 7); // still in use
    }

    void listsShowTheirFallbackAndStoreTheirPositionAtOk() {
        TwoToneSettings& stored = codeplug_->settings.twoTone;
        stored.EncodeTime1 = 200; // no entry: 0.5
        stored.EncodeTime3 = 0;   // no entry: 1.0
        stored.EncodeGap = 30;    // no entry: 1000
        stored.EncodeTime4 = 17;
        stored.DecodeResponse = 9;
        stored.SideTone = 7;
        OpenShown();
        QCOMPARE(Find("cboEncodeTime1").currentText(), QString("0.5"));
        QCOMPARE(Find("cboEncodeTime3").currentText(), QString("1.0"));
        QCOMPARE(Find("cboEncodeGap").currentText(), QString("1000"));
        QCOMPARE(Find("cboEncodeTime4").currentText(), QString("1.7"));
        QCOMPARE(Find("cboDecodeResponse").currentIndex(), 0);
        QVERIFY(!Find<QCheckBox>("chkSideTone").isChecked());
        // The fallback is only displayed; the working copy keeps 200 until OK.
        QCOMPARE(dialog_->WorkingCopy().EncodeTime1, 200); // shown, not stored

        Choose("cboEncodeTime2", 95);
        Choose("cboEncodeGap", 3);
        QTest::keyClick(&Find<QCheckBox>("chkSideTone"), Qt::Key_Space);
        ClickOk();
        // At OK every list stores what it shows. The untouched 0.5 and 1.0 replace 200 and 0 as 5
        // and 10, while EncodeTime4 had a matching entry and keeps 17.
        QCOMPARE(stored.EncodeTime1, 5);
        QCOMPARE(stored.EncodeTime2, 100);
        QCOMPARE(stored.EncodeTime3, 10);
        QCOMPARE(stored.EncodeGap, 3);
        QCOMPARE(stored.EncodeTime4, 17);
        // DecodeResponse 9 had no entry, showed position 0 and is stored as 0. The side tone box
        // showed 7 as unchecked, and Space checked it.
        QCOMPARE(stored.DecodeResponse, 0);
        QCOMPARE(stored.SideTone, 1);
    }

    void decodeFormatEnablesItsBoxesAndOkStoresItsTones() {
        OpenShown();
        Find<QTabWidget>("tabPages").setCurrentIndex(1);
        // The default format enables only boxes A and B.
        QVERIFY(Tone("A").isEnabled() && Tone("B").isEnabled());
        QVERIFY(!Tone("C").isEnabled() && !Tone("D").isEnabled());
        QCOMPARE(Tone("B").text(), QString("928.1"));
        QCOMPARE(Tone("D").text(), QString("2043.8"));

        Choose("cboDecodeFormat", 5); // B-D
        QVERIFY(!Tone("A").isEnabled() && Tone("B").isEnabled());
        QVERIFY(!Tone("C").isEnabled() && Tone("D").isEnabled());
        ClickOk();
        QCOMPARE(Live().DecodeFormat, 5);
        // The first decode tone is B: {36, 65} is 9281, which is 928.1 Hz, and the second is D at
        // 20438. The dividers 5171 and 2348 match 48,000,000 over each tone in tenths, rounded
        // down.
        QCOMPARE(Live().DecodeFirstTone.bytes, (Bytes{36, 65}));
        QCOMPARE(Live().DecodeFirstDivider.Value(), 5171);
        QCOMPARE(Live().DecodeSecondTone.Value(), 20438);
        QCOMPARE(Live().DecodeSecondDivider.Value(), 2348);
        // ToneA is stored low byte first: {145, 12} is 3217, the 321.7 Hz shown.
        QCOMPARE(Live().ToneA.bytes, (Bytes{145, 12}));

        // A new dialog on the live settings that were just changed, so the next format starts from
        // B-D.
        Open();
        dialog_->show();
        Choose("cboDecodeFormat", 13); // Long B
        QVERIFY(Tone("B").isEnabled() && !Tone("A").isEnabled() && !Tone("D").isEnabled());
        ClickOk();
        QCOMPARE(Live().DecodeFirstTone.Value(), 9281);
        // Long B uses one tone, so the second tone and its divider are stored as zero.
        QCOMPARE(Live().DecodeSecondTone.Value(), 0);
        QCOMPARE(Live().DecodeSecondDivider.Value(), 0);
    }

    void toneBoxesTakeNumbersAndLimitThemOnLeaving() {
        OpenShown();
        Find<QTabWidget>("tabPages").setCurrentIndex(1);
        // Only digits and points are kept; x, the comma and a are dropped as they are typed.
        ReplaceText(Tone("A"), "x3,5a00.");
        QCOMPARE(Tone("A").text(), QString("3500."));
        QTest::keyClick(&Tone("A"), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&Tone("A"), Qt::Key_Return); // moves on, as leaving does
        // 3500 is above the upper limit and becomes 3116 once Enter moves the focus away.
        QCOMPARE(Tone("A").text(), QString("3116"));
        QVERIFY(!Tone("A").hasFocus());

        // An empty box is set to the lower limit 288 when the focus leaves it.
        ReplaceText(Tone("B"), "");
        Tone("A").setFocus();
        QCOMPARE(Tone("B").text(), QString("288"));

        // The test expects text that is not a single number to come back as 2000.
        ReplaceText(Tone("B"), "1.2.3");
        Tone("A").setFocus();
        QCOMPARE(Tone("B").text(), QString("2000"));

        ReplaceText(Tone("A"), "321.7");
        ClickOk();
        QCOMPARE(Live().ToneA.bytes, (Bytes{145, 12}));
        // 20000 is 2000.0 Hz in tenths.
        QCOMPARE(Live().ToneB.Value(), 20000);
    }

    void openingGuardsStrangeStoredValuesOnlyInTheWorkingCopy() {
        TwoToneSettings& stored = codeplug_->settings.twoTone;
        // 20 has no list entry, so the list falls back to its first entry, A-B, yet no tone box is
        // enabled.
        stored.DecodeFormat = 20; // no format: no box enabled
        stored.ToneC.bytes = {0x34, 0x00};
        stored.SideTone = 3;
        Open();
        QCOMPARE(Find("cboDecodeFormat").currentText(), QString("A-B"));
        for (const char* letter : {"A", "B", "C", "D"})
            QVERIFY2(!Tone(letter).isEnabled(), letter);
        // The stored {0x34, 0x00} read low byte first is 52, which is 5.2 Hz. The working copy
        // holds {121, 24} instead, 6265, which is shown as 626.5, while the stored bytes are left
        // as they were.
        QCOMPARE(Tone("C").text(), QString("626.5"));
        QCOMPARE(dialog_->WorkingCopy().ToneC.bytes, (Bytes{121, 24}));
        QCOMPARE(stored.ToneC.bytes, (Bytes{0x34, 0x00}));
        QCOMPARE(stored.SideTone, 3);
    }

    void cancelLeavesEveryLiveSectionUnchanged() {
        // Values in the DTMF and 5-Tone sections as well, so the comparison shows that Cancel
        // touches no section at all.
        codeplug_->settings.twoTone.SideTone = 2;
        codeplug_->settings.twoTone.ToneA.bytes = {0x10, 0xFF};
        codeplug_->settings.dtmf.SeparatorDigit = 15;
        codeplug_->settings.fiveTone.PauseTime = 33;
        // A copy of the whole settings record, compared after every kind of edit has been made and
        // cancelled.
        const krv::SettingsRecord before = codeplug_->settings;
        OpenShown();
        Click({3, kFirst});
        TypeInCell("");
        Click({7, kFirst});
        TypeInCell("1500");
        Choose("cboEncodeGap", 4);
        Find<QTabWidget>("tabPages").setCurrentIndex(1);
        Choose("cboDecodeFormat", 8);
        ReplaceText(Tone("C"), "700");
        QTest::mouseClick(&Find<QPushButton>("CommandCancel"), Qt::LeftButton);
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        QVERIFY(codeplug_->settings == before);
    }

    // The printout reads title, rows and tables from a dialog that was only built, never shown.
    void theDialogTellsThePrintoutWhatItShowsWithoutBeingShown() {
        codeplug_->settings.twoTone.SideTone = 1;
        codeplug_->settings.twoTone.DecodeFormat = 13;
        Open();
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(dialog_->ShownTitle(), QString("2-Tone"));
        const std::vector<krv::ShownRow> rows = dialog_->ShownRows();
        QStringList captions, values;
        for (const krv::ShownRow& row : rows) {
            captions << row.caption;
            values << row.value;
        }
        QCOMPARE(captions,
                 (QStringList{"First Tone Time (s)", "Second Tone Time (s)", "Long Tone Time (s)",
                              "Gap Time (ms)", "Auto Reset Time (s)", "Side Tone", "Decode Format",
                              "Decode Response", "A(Hz)", "B(Hz)", "C(Hz)", "D(Hz)"}));
        // DecodeFormat 13 is shown as Long B and SideTone 1 as ON; the tones are those of a new
        // codeplug.
        QCOMPARE(values, (QStringList{"0.5", "0.5", "1.0", "0", "0.0", "ON", "Long B", "None",
                                      "321.7", "928.1", "626.5", "2043.8"}));

        const std::vector<krv::ShownTable> tables = dialog_->ShownTables();
        QCOMPARE(tables.size(), std::size_t(1));
        const krv::ShownTable& codes = tables.front();
        QCOMPARE(codes.title, QString("Encode"));
        QCOMPARE(codes.headings,
                 (QStringList{"No.", "First Tone (Hz)", "Second Tone (Hz)", "Name"}));
        // There is one printout row per code, 32 in all, with empty cells for unused codes. Row 3
        // is the ALPHA code from init.
        QCOMPARE(codes.rows.size(), std::size_t(32));
        QCOMPARE(codes.rows[0], (QStringList{"0", "321.7", "928.1", ""}));
        QCOMPARE(codes.rows[3], (QStringList{"3", "1000.0", "2000.0", "ALPHA"}));
        QCOMPARE(codes.rows[31], (QStringList{"31", "", "", ""}));
    }

    // Every caption fits and stands the gap left of its control on both pages, in both
    // languages; the pages are saved as pictures when KRV_SCREENSHOT_DIR names a folder.
    void layoutInBothLanguages() {
        // Language 1 is English and 2 is Chinese; the suffix names the screenshots.
        for (const auto& [language, suffix] : {std::pair{1, "en"}, {2, "zh"}}) {
            krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(),
                                static_cast<std::int16_t>(language));
            Open();
            dialog_->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
            for (const auto& [page, name] : {std::pair{0, "encode"}, {1, "decode"}}) {
                Find<QTabWidget>("tabPages").setCurrentIndex(page);
                QApplication::processEvents();
                // The gap required between a caption and its control is 100 twips, converted to
                // pixels for this dialog.
                krv::test::CheckCaptions(*dialog_, krv::TwipsToPixelsX(*dialog_, 100));
                krv::test::SaveScreenshot(*dialog_, QString("twotone_%1_%2").arg(name, suffix));
            }
            // Every heading fits over its column, margins included.
            const QHeaderView& header = *Grid().horizontalHeader();
            // The header margin applies on both sides of the heading text, hence the factor of 2.
            const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin);
            const QStringList headings = dialog_->ShownTables().front().headings;
            for (int column = 0; column < headings.size(); ++column) {
                const QString& heading = headings[column];
                QVERIFY(!heading.isEmpty());
                QVERIFY2(header.sectionSize(column) >=
                             header.fontMetrics().horizontalAdvance(heading) + margins,
                         qPrintable(heading));
            }
        }
        // English is restored because app_ outlives this test and later tests compare English
        // text.
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1);
    }
};

QTEST_MAIN(Frm2ToneTest)
#include "frm_2tone_test.moc"

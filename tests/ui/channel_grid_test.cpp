// The channel grid against a small channel table: rows, texts, colours, hidden rows, the channel
// commands and the hand-over to the channel editor.

#include "app/language_choice.h"
#include "support/ui_fixture.h"
#include "ui/common/apply_language.h"
#include "ui/common/twips.h"
#include "ui/main/channel_grid.h"

#include <QHeaderView>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace krv {
namespace {

// Collects shown messages; the edit test compares them, and cellTexts checks that none appear.
class RecordingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// A valid channel on the default receive frequency with the tone fields set to "FFFF"; FillTable
// overrides the tones on channel 1.
ChannelRecord Channel(int number, const char* rx = "046256250") {
    ChannelRecord channel = NewChannelRecord(number);
    channel.Valid = 1;
    channel.RxFrequency.Assign(rx);
    channel.RxTone.Assign("FFFF");
    channel.TxTone.Assign("FFFF");
    return channel;
}

// Appends at ChannelCount, so entries stay in the order added, not sorted by number.
void AddChannel(Codeplug& codeplug, const ChannelRecord& channel) {
    ChannelTable& table = codeplug.channels;
    table.entries[table.ChannelCount++] = channel;
}

} // namespace

// init rebuilds the table and sets BandCode 49 before each test; each test then builds its grid
// through Grid().
class ChannelGridTest : public QObject {
    Q_OBJECT

private:
    AppState app_;
    Codeplug codeplug_;
    RecordingSink messages_;
    std::unique_ptr<ChannelGrid> grid_;

    // Rebuilds the grid over the table as it is now.
    ChannelGrid& Grid() {
        // Replaces any earlier grid, so a reference returned by a previous call refers to a
        // destroyed grid.
        grid_ = std::make_unique<ChannelGrid>(app_, codeplug_, messages_);
        return *grid_;
    }

    // Channels 1 and 6 fill their rows; 8 to 14 serve the channel commands; 25 and 31 lie
    // beyond the 22 basic channels.
    void FillTable() {
        // Offset direction 2 with a 5 MHz offset turns 462.56250 into 467.56250 in column 2; the
        // name holds five bytes but shows only "AB", the part before the NUL.
        ChannelRecord plus = Channel(1);
        plus.OffsetDirection = 2;
        plus.OffsetFrequency.Assign("000500000");
        plus.Name.Assign(std::string("AB\0CD", 5));
        plus.RxTone.Assign("0101"); // the second CTCSS tone
        plus.TxTone.Assign("0200"); // the first DCS code
        plus.SignallingType = 1;
        plus.DtmfMemoryIndex = 2;
        AddChannel(codeplug_, plus);

        // The offset "000000001" adds 0.00001, so column 2 shows .50001 with no digit before the
        // point.
        ChannelRecord low = Channel(6, "000050000"); // 0.5 MHz: no digit before the point
        low.OffsetDirection = 2;
        low.OffsetFrequency.Assign("000000001");
        AddChannel(codeplug_, low);

        // Channel 10 is then marked not valid, so the cut test on row 10 finds no channel in use
        // to remove.
        for (int number : {8, 9, 10, 11, 14})
            AddChannel(codeplug_, Channel(number));
        codeplug_.channels.entries[ChannelIndexOf(codeplug_.channels, 10)].Valid = 0;
        // Channels 25 and 31 test row hiding; the VFO channel fills row 203.
        AddChannel(codeplug_, Channel(25));
        AddChannel(codeplug_, Channel(31));
        AddChannel(codeplug_, Channel(ChannelTable::kVfoChannel));
    }

    // Channel numbers in table order, for comparing the table before and after a command.
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (int i = 0; i < codeplug_.channels.ChannelCount; ++i)
            numbers.push_back(codeplug_.channels.entries[i].Number);
        return numbers;
    }

private slots:
    // Checks that key 3006 loaded, since an empty text would let the header comparisons pass on
    // two empty strings.
    void initTestCase() {
        app_.texts.Load(std::string(KRV_SOURCE_DIR) + "/resources/language/english.ini");
        QVERIFY(!app_.texts.GetLanguageText(3006).empty());
    }

    void init() {
        codeplug_ = Codeplug{};
        app_.BandCode = 49;
        messages_.shown.clear();
        FillTable();
    }

    void cleanup() { grid_.reset(); }

    void layoutOfRowsAndColumns() {
        ChannelGrid& grid = Grid();
        // 203 rows: 200 numbered channels and then PA, PB and VFO, with row 0 the header row.
        QCOMPARE(grid.rowCount(), 203);
        QCOMPARE(grid.columnCount(), 11);
        QCOMPARE(grid.CellText(1, 0), "1");
        QCOMPARE(grid.CellText(200, 0), "200");
        QCOMPARE(grid.CellText(201, 0), "PA");
        QCOMPARE(grid.CellText(202, 0), "PB");
        QCOMPARE(grid.CellText(203, 0), "VFO");
        QCOMPARE(grid.CellText(0, 0), QString::fromStdString(app_.texts.GetLanguageText(3006)));
        QCOMPARE(grid.CellText(0, 8),
                 QString::fromStdString(app_.texts.GetLanguageText(1107) + "\n" +
                                        app_.texts.GetLanguageText(1112)));
        QCOMPARE(grid.CellText(0, 9),
                 QString::fromStdString(app_.texts.GetLanguageText(1107) + "\n" +
                                        app_.texts.GetLanguageText(1113)));
        // Header height and column widths are given in twips and compared after conversion to
        // pixels for this widget.
        QCOMPARE(grid.horizontalHeader()->height(), TwipsToPixelsY(grid, 500));

        const std::pair<int, int> widths[] = {{0, 600}, {5, 1500}, {7, 1200}, {8, 1400}, {9, 1400}};
        for (const auto& [column, twips] : widths)
            QCOMPARE(grid.columnWidth(column), TwipsToPixelsX(grid, twips));
        // Columns 6 and 10 are hidden and every other column is shown; the cell texts of hidden
        // columns are still filled.
        for (int column = 0; column < 11; ++column)
            QCOMPARE(grid.isColumnHidden(column), column == 6 || column == 10);
        for (int row = 1; row <= 203; ++row)
            for (int column = 0; column < 11; ++column)
                QCOMPARE(grid.Cell(row, column)->textAlignment(), int(Qt::AlignCenter));
    }

    void colours() {
        ChannelGrid& grid = Grid();
        // The header text of column 3 and the label of row 7, which has no channel, have their own
        // blues.
        QCOMPARE(grid.Cell(0, 3)->foreground().color(), QColor(0, 0, 155));
        QCOMPARE(grid.Cell(7, 0)->foreground().color(), QColor(0, 0, 255));
        const QColor even(250, 250, 240);
        // Even rows 2 and 30 get the light background in columns 1 to 10, odd row 3 does not, and
        // neither does the label column.
        for (int column = 1; column < 11; ++column) {
            QCOMPARE(grid.Cell(2, column)->background().color(), even);
            QCOMPARE(grid.Cell(30, column)->background().color(), even);
            QVERIFY(grid.Cell(3, column)->background().color() != even);
        }
        QVERIFY(grid.Cell(2, 0)->background().color() != even);
    }

    // Each column's text rule is checked on its own with the channel texts; here the cells of
    // one row, an empty row and the VFO's.
    void cellTexts_data() {
        // Each row gives a grid row, a column and its expected text: row 1 and row 6 hold
        // channels, row 7 has none and row 203 is the VFO.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        // Looks up the texts while the rows are built, after initTestCase has loaded the English
        // file.
        const auto text = [this](int key) {
            return QString::fromStdString(app_.texts.GetLanguageText(key));
        };
        QTest::newRow("receive") << 1 << 1 << "462.56250";
        QTest::newRow("plus offset") << 1 << 2 << "467.56250";
        QTest::newRow("name cut at NUL") << 1 << 3 << "AB";
        QTest::newRow("step of the index") << 1 << 4 << "12.5K";
        QTest::newRow("bandwidth 2") << 1 << 5 << "12.5K";
        QTest::newRow("group") << 1 << 6 << text(1202) + "0";
        QTest::newRow("power 0") << 1 << 7 << text(1204);
        QTest::newRow("receive tone") << 1 << 8 << "71.9";
        QTest::newRow("transmit tone") << 1 << 9 << "1--023N";
        QTest::newRow("DTMF") << 1 << 10 << "DTMF M3";
        QTest::newRow("no leading zero") << 6 << 2 << ".50001";
        QTest::newRow("row without channel") << 7 << 1 << "";
        QTest::newRow("VFO row") << 203 << 1 << "462.56250";
    }

    // Each data row builds a new grid, and formatting a cell must show no message.
    void cellTexts() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, expected);
        QCOMPARE(Grid().CellText(row, column), expected);
        QVERIFY(messages_.shown.empty());
    }

    // With StepIndex 0, band 3 shows 2.5K and band 49 shows 5K after ShowListByData, so the band
    // is read again at each refill, not only when the grid is built.
    void stepListFollowsBand() {
        codeplug_.channels.entries[ChannelIndexOf(codeplug_.channels, 1)].StepIndex = 0;
        app_.BandCode = 3;
        ChannelGrid& grid = Grid();
        QCOMPARE(grid.CellText(1, 4), "2.5K");
        app_.BandCode = 49;
        grid.ShowListByData();
        QCOMPARE(grid.CellText(1, 4), "5K");
    }

    // Without extended channels, rows of channels beyond 22 get height 0 while empty rows keep 300
    // twips. With them, row 25 returns, but rows 31 to 203 stay hidden, though still filled.
    void rowsBeyondTheBasicChannels() {
        ChannelGrid& grid = Grid();
        codeplug_.settings.option.ExtendedChannels = 0;
        grid.ShowListByData();
        QCOMPARE(grid.RowHeightTwips(22), 300);
        QCOMPARE(grid.RowHeightTwips(25), 0);
        QCOMPARE(grid.RowHeightTwips(26), 300); // no channel: keeps its height
        QCOMPARE(grid.RowHeightTwips(31), 0);

        codeplug_.settings.option.ExtendedChannels = 1;
        grid.ShowListByData();
        QCOMPARE(grid.RowHeightTwips(25), 300);
        for (int row = 31; row <= 203; ++row)
            QCOMPARE(grid.RowHeightTwips(row), 0);
        QCOMPARE(grid.CellText(31, 1), "462.56250"); // filled, though never shown
    }

    // Cutting ChannelCount to 1 leaves only channel 1; the refill must blank every other row, the
    // VFO row included.
    void refillDropsRemovedChannels() {
        ChannelGrid& grid = Grid();
        codeplug_.channels.ChannelCount = 1;
        grid.ShowListByData();
        QCOMPARE(grid.CellText(1, 1), "462.56250");
        QCOMPARE(grid.CellText(2, 1), "");
        QCOMPARE(grid.CellText(203, 1), "");
    }

    // The first argument names the grid; only 0 redraws this one. After the number changes from 1
    // to 7, redrawing channel 1 blanks row 1 and redrawing 7 fills row 7.
    void reShowGridRedrawsOneRow() {
        ChannelGrid& grid = Grid();
        ChannelRecord& first = codeplug_.channels.entries[0];
        first.Name.Assign("NEW");
        grid.ReShowGrid(1, 1); // another grid: ignored
        QCOMPARE(grid.CellText(1, 3), "AB");
        grid.ReShowGrid(0, 1);
        QCOMPARE(grid.CellText(1, 3), "NEW");

        first.Number = 7; // channel 1 is gone, channel 7 appears
        grid.ReShowGrid(0, 1);
        grid.ReShowGrid(0, 7);
        for (int column = 1; column < 11; ++column)
            QCOMPARE(grid.CellText(1, column), "");
        QCOMPARE(grid.CellText(7, 3), "NEW");
    }

    // Which rows and commands change the table is checked with the channel commands; here that
    // the grid runs them on its current row and draws that row again.
    void channelCommands_data() {
        // Command letters D, X and C, the grid row made current, and whether that row's channel
        // should leave the table.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("removes");
        QTest::newRow("delete outside 8..14") << "D" << 5 << false;
        QTest::newRow("delete on row 9") << "D" << 9 << true;
        QTest::newRow("cut") << "X" << 11 << true;
        QTest::newRow("cut of a channel not in use") << "X" << 10 << false;
        QTest::newRow("copy") << "C" << 9 << false;
    }

    void channelCommands() {
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(bool, removes);
        ChannelGrid& grid = Grid();
        const ChannelTable before = codeplug_.channels;
        // The expected numbers drop the row's number only when removal is expected, since channel
        // n sits in row n.
        std::vector<int> expected = Numbers();
        if (removes)
            std::erase(expected, row);

        grid.SetCurrentCell(row, 1);
        // The second argument 0 addresses this grid, as with ReShowGrid;
        // channelCommandOnAnotherGridIsIgnored uses 1.
        grid.SetCHEdit(command.toLatin1().at(0), 0);

        QCOMPARE(Numbers(), expected);
        // A removal shortens the table by exactly one; any other case leaves the table equal to
        // the copy taken before.
        QCOMPARE(codeplug_.channels.ChannelCount, before.ChannelCount - (removes ? 1 : 0));
        if (removes)
            for (int column = 1; column < 11; ++column)
                QCOMPARE(grid.CellText(row, column), "");
        else
            QVERIFY(codeplug_.channels == before);
    }

    void channelCommandOnAnotherGridIsIgnored() {
        ChannelGrid& grid = Grid();
        const ChannelTable before = codeplug_.channels;
        grid.SetCurrentCell(9, 1);
        grid.SetCHEdit('D', 1);
        QVERIFY(codeplug_.channels == before);
    }

    void enterAndDoubleClickOpenTheEditor() {
        ChannelGrid& grid = Grid();
        grid.resize(900, 600);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        std::vector<std::pair<int, int>> calls;

        // Records every EditRequested signal, so the single click must add none while Return,
        // Enter and the double click each add one.
        connect(&grid, &ChannelGrid::EditRequested, this,
                [&](int row, int column) { calls.emplace_back(row, column); });

        grid.SetCurrentCell(3, 2);
        QTest::keyClick(&grid, Qt::Key_Return);
        QTest::keyClick(&grid, Qt::Key_Enter);
        const QRect cell = grid.visualItemRect(grid.Cell(5, 4));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        // A current cell in column 0 is reported as column 1.
        grid.SetCurrentCell(6, 0); // the label column: the row's channel, from its first field
        grid.EditCurrentChannel();
        const std::vector<std::pair<int, int>> expected = {{3, 2}, {3, 2}, {5, 4}, {6, 1}};
        QCOMPARE(calls, expected);

        // No row at all: the menu entry says what to do instead of doing nothing.
        grid.setCurrentCell(-1, -1);
        // With no current cell the request sends no signal and shows text 2734 instead.
        messages_.shown.clear();
        grid.EditCurrentChannel();
        QCOMPARE(calls.size(), expected.size());
        QCOMPARE(messages_.shown, std::vector<std::string>{app_.texts.GetLanguageText(2734)});
    }

    // Each shown header stands whole in its column, in the shipped texts and fonts of both
    // languages, inside a window translated as the main window is.
    void headersFitTheirColumns() {
        // SelectLanguage loads the shipped texts of each language into app_.texts, the state later
        // tests also read.
        for (const std::int16_t language : {1, 2}) {
            SelectLanguage(app_, test::ShippedProgramFolder(), language);
            QWidget window;
            ChannelGrid* grid = new ChannelGrid(app_, codeplug_, messages_, &window);
            ApplyLanguage(window, app_.texts);
            grid->ShowListByData();
            for (int column = 0; column < grid->columnCount(); ++column) {
                if (grid->isColumnHidden(column))
                    continue;
                // The width the header section needs for its text and font, compared with the
                // width the grid gives the column.
                const int needed = grid->horizontalHeader()->sectionSizeHint(column);
                QVERIFY2(needed <= grid->columnWidth(column),
                         qPrintable(QString("%1 needs %2 pixels, has %3")
                                        .arg(grid->CellText(0, column))
                                        .arg(needed)
                                        .arg(grid->columnWidth(column))));
            }
        }
        // Reloads the English texts replaced by SelectLanguage, since the other tests compare
        // against them.
        initTestCase();
    }
};

} // namespace krv

QTEST_MAIN(krv::ChannelGridTest)
#include "channel_grid_test.moc"

/*
 * Shows the channel table in a fixed grid numbered from 1, with one row per channel number, one
 * column per kColumns entry and column 0 as the row label. ShowListByData redraws everything from
 * the codeplug, while ReShowGrid redraws one row after SetCHEdit changes it. Row visibility
 * carries the channel-count option: a height of zero hides a row. Cells are never edited in place;
 * a double-click or Enter emits EditRequested for the current row. InstallChannelGrid parents the
 * grid to the main window and gives it the cut, copy, paste, delete and edit commands.
 */
#include "ui/main/channel_grid.h"

#include "codeplug/frequency.h"
#include "editing/channel_commands.h"
#include "ui/common/apply_language.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace krv {

namespace {

struct GridColumn {
    int key;        // header text, section OTHER
    int secondKey;  // 0, or a second header line
    int widthTwips; // 0 = hidden
};

// Columns with width 0 are created but hidden, so they keep their place in the column indexing of
// ChannelRowTexts.
constexpr GridColumn kColumns[kGridColumnCount] = {
    {LanguageKey(3006), 0, 600},                  // channel number
    {LanguageKey(1101), 0, 1500},                 // receive frequency
    {LanguageKey(1140), 0, 1500},                 // transmit frequency
    {LanguageKey(1103), 0, 1600},                 // name
    {LanguageKey(1104), 0, 900},                  // step
    {LanguageKey(1106), 0, 1500},                 // bandwidth
    {LanguageKey(1108), 0, 0},                    // channel group
    {LanguageKey(1109), 0, 1200},                 // power
    {LanguageKey(1107), LanguageKey(1112), 1400}, // receive tone
    {LanguageKey(1107), LanguageKey(1113), 1400}, // transmit tone
    {LanguageKey(1110), 0, 0},                    // signalling
};

constexpr int kHeaderHeightTwips = 500;
constexpr int kRowHeightTwips = 300;
// Rows up to this one are always shown; the rows after it up to kLastShownRow follow the
// channel-count option (22 or 30 channels).
constexpr int kLastBasicRow = 22;

const QColor kHeaderColor(0, 0, 155);
const QColor kLabelColor(0, 0, 255);
const QColor kEvenRowColor(250, 250, 240);

// Grid rows are numbered from 1 like channels: grid row n is table row n - 1, and row 0 means the
// header in Cell and RowHeightTwips.
bool IsGridRow(int row) {
    return row >= 1 && row <= ChannelGrid::kRowCount;
}

} // namespace

ChannelGrid::ChannelGrid(AppState& app, Codeplug& codeplug, MessageSink& messages, QWidget* parent)
    : QTableWidget(kRowCount, kGridColumnCount, parent)
    , app_(app)
    , codeplug_(codeplug)
    , messages_(messages) {
    setObjectName("MSFlexGrid1");
    // Editing goes through EditRequested instead of typing in cells.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection); // several rows to copy at once
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SetUpColumns();
    SetUpRows();
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { EditCurrentChannel(); });
    ShowListByData();
}

void ChannelGrid::SetUpColumns() {
    horizontalHeader()->setFixedHeight(TwipsToPixelsY(*this, kHeaderHeightTwips));
    for (int column = 0; column < kGridColumnCount; ++column) {
        auto* header = new QTableWidgetItem;
        header->setForeground(kHeaderColor);
        header->setTextAlignment(Qt::AlignCenter);
        setHorizontalHeaderItem(column, header);
        const int width = kColumns[column].widthTwips;
        setColumnWidth(column, TwipsToPixelsX(*this, width));
        setColumnHidden(column, width == 0);
    }
}

void ChannelGrid::SetUpRows() {
    for (int row = 1; row <= kRowCount; ++row) {
        auto* label = new QTableWidgetItem(QString::fromStdString(ChannelLabel(row)));
        // The label is enabled only, so it cannot be selected or edited; a row is selected through
        // its data cells.
        label->setFlags(Qt::ItemIsEnabled);
        label->setForeground(kLabelColor);
        label->setBackground(palette().button());
        label->setTextAlignment(Qt::AlignCenter);
        setItem(row - 1, 0, label);
        for (int column = 1; column < kGridColumnCount; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            // Even rows are shaded: row 2's data cells get the even-row colour, while row 1's keep
            // the default.
            if (row % 2 == 0)
                cell->setBackground(kEvenRowColor);
            setItem(row - 1, column, cell);
        }
        SetRowHeightTwips(row, kRowHeightTwips);
    }
}

void ChannelGrid::SetHeaderTexts() {
    const LanguageTexts& texts = app_.texts;
    for (int column = 0; column < kGridColumnCount; ++column) {
        std::string text = texts.GetLanguageText(kColumns[column].key);
        // The tone columns put a second text under the first, which gives a two-line header.
        if (kColumns[column].secondKey != 0)
            text += "\n" + texts.GetLanguageText(kColumns[column].secondKey);
        horizontalHeaderItem(column)->setText(QString::fromStdString(text));
    }
}

void ChannelGrid::ClearCells() {
    for (int row = 1; row <= kRowCount; ++row)
        FillRow(row, ChannelRowTexts{});
}

void ChannelGrid::FillRow(int row, const ChannelRowTexts& texts) {
    for (int column = 1; column < kGridColumnCount; ++column)
        item(row - 1, column)->setText(QString::fromStdString(texts[column]));
}

void ChannelGrid::ShowListByData() {
    // Updates are off while every cell changes, so the grid repaints once at the end.
    setUpdatesEnabled(false);
    ClearCells();
    SetHeaderTexts();
    steps_ = StepList(app_.BandCode);
    for (int row = kLastShownRow + 1; row <= kRowCount; ++row)
        SetRowHeightTwips(row, 0);

    const ChannelTable& table = codeplug_.channels;
    // The count is clamped to 0..kSize, so a stored count out of range cannot read past the
    // entries.
    const int count = std::clamp<int>(table.ChannelCount, 0, ChannelTable::kSize);
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& channel = table.entries[i];
        // The row comes from the channel's Number, not its index: entries[0] with Number 5 fills
        // row 5.
        const int row = channel.Number;
        if (!IsGridRow(row))
            continue; // a number no row belongs to is not shown
        ApplyChannelCountRule(row);
        FillRow(row, ChannelCellTexts(channel, steps_, app_, messages_));
    }
    // This runs after the channel loop, so rows past kLastShownRow stay hidden even if
    // ApplyChannelCountRule gave them a height.
    for (int row = kLastShownRow + 1; row <= kRowCount; ++row)
        SetRowHeightTwips(row, 0);
    setUpdatesEnabled(true);
}

// A row that holds a channel beyond the 22 basic ones shows only while 30 channels are chosen.
void ChannelGrid::ApplyChannelCountRule(int row) {
    if (row <= kLastBasicRow)
        return;
    // For example, row 25 shows only when ExtendedChannels is non-zero; rows 1 to 22 return early
    // and keep their height.
    const bool thirtyChannels = codeplug_.settings.option.ExtendedChannels != 0;
    SetRowHeightTwips(row, thirtyChannels ? kRowHeightTwips : 0);
}

void ChannelGrid::ReShowGrid(int gridIndex, int row, bool /*flag*/) {
    if (gridIndex != 0 || !IsGridRow(row))
        return;
    // A negative index means no channel has this number, and the row is blanked.
    const int index = ChannelIndexOf(codeplug_.channels, row);
    FillRow(row, index < 0 ? ChannelRowTexts{}
                           : ChannelCellTexts(codeplug_.channels.entries[index], steps_, app_,
                                              messages_));
}

void ChannelGrid::SetCHEdit(char command, int gridIndex) {
    if (gridIndex != 0)
        return;
    // Rows are redrawn one by one, and only where RunChannelCommand reports a change.
    for (const int row : SelectedGridRows())
        if (RunChannelCommand(codeplug_.channels, static_cast<ChannelCommand>(command), row))
            ReShowGrid(gridIndex, row);
}

std::vector<int> ChannelGrid::SelectedGridRows() const {
    std::vector<int> rows;
    // selectedIndexes lists every selected cell, so a row appears once per selected cell; hidden
    // rows are left out.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (!isRowHidden(index.row()))
            rows.push_back(index.row() + 1);
    // With no selection the current row stands in, so a command still acts on the cell the user is
    // on.
    if (rows.empty() && currentRow() >= 0)
        rows.push_back(CurrentGridRow());
    std::ranges::sort(rows);
    // Sorted and made unique: cells in table rows 3, 3 and 5 give grid rows 4 and 6.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ChannelGrid::EditCurrentChannel() {
    const int row = CurrentGridRow();
    // CurrentGridRow is 0 when no cell is current, since currentRow() is then -1.
    if (row <= 0) { // nothing to edit yet: say how to choose a channel
        messages_.ShowMessage(app_.texts.GetLanguageText(LanguageKey(2734)));
        return;
    }
    emit EditRequested(row, std::max(CurrentGridColumn(), 1)); // a row without a cell: its first
}

QTableWidgetItem* ChannelGrid::Cell(int row, int column) const {
    if (column < 0 || column >= kGridColumnCount)
        return nullptr;
    if (row == 0)
        return horizontalHeaderItem(column);
    return IsGridRow(row) ? item(row - 1, column) : nullptr;
}

QString ChannelGrid::CellText(int row, int column) const {
    const QTableWidgetItem* cell = Cell(row, column);
    return cell ? cell->text() : QString();
}

int ChannelGrid::RowHeightTwips(int row) const {
    if (row == 0)
        return PixelsToTwipsY(*this, horizontalHeader()->height());
    if (!IsGridRow(row) || isRowHidden(row - 1))
        return 0;
    return PixelsToTwipsY(*this, rowHeight(row - 1));
}

void ChannelGrid::SetRowHeightTwips(int row, int twips) {
    // A height of 0 hides the row instead of sizing it, and the last real height is kept for when
    // the row shows again.
    setRowHidden(row - 1, twips == 0);
    if (twips > 0)
        setRowHeight(row - 1, TwipsToPixelsY(*this, twips));
}

int ChannelGrid::CurrentGridRow() const {
    return currentRow() + 1;
}

int ChannelGrid::CurrentGridColumn() const {
    // The -1 for no current cell becomes 0, the label column.
    return currentColumn() < 0 ? 0 : currentColumn();
}

void ChannelGrid::SetCurrentCell(int row, int column) {
    if (IsGridRow(row) && column >= 0 && column < kGridColumnCount)
        setCurrentCell(row - 1, column);
}

void ChannelGrid::keyPressEvent(QKeyEvent* event) {
    // Both Return keys open the current channel; other keys keep the table's own handling, such as
    // moving between cells.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        EditCurrentChannel();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

ChannelGrid* InstallChannelGrid(frmMain& window, AppState& app, Codeplug& codeplug,
                                MessageSink& messages) {
    auto* grid = new ChannelGrid(app, codeplug, messages, &window);
    QObject::connect(&window, &frmMain::GridRefillRequested, grid, &ChannelGrid::ShowListByData);
    window.SetChannelGrid(grid);
    const std::pair<MainCommand, ChannelCommand> commands[] = {
        {MainCommand::ChannelCut, ChannelCommand::kCut},
        {MainCommand::ChannelCopy, ChannelCommand::kCopy},
        {MainCommand::ChannelPaste, ChannelCommand::kPaste},
        {MainCommand::ChannelDelete, ChannelCommand::kDelete},
    };
    // Each command's letter is passed as a char to SetCHEdit on grid 0, the only grid it acts on.
    for (const auto& [command, letter] : commands)
        window.SetCommandHandler(command,
                                 [grid, letter] { grid->SetCHEdit(static_cast<char>(letter), 0); });
    window.SetCommandHandler(MainCommand::EditChannel, [grid] { grid->EditCurrentChannel(); });
    return grid;
}

} // namespace krv

#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/codeplug.h"
#include "editing/channel_texts.h"

#include <QTableWidget>

#include <string>
#include <vector>

namespace krv {

class frmMain;

// The main window's channel grid: a read-only view of the channel table, one row per channel
// number. Grid coordinates follow the table: row 0 is the header, row n (1..203) channel n;
// column 0 holds the row labels, columns 1 to 10 the channel's settings.
class ChannelGrid : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int kRowCount = ChannelTable::kSize; // without the header row
    // Rows above this are never shown.
    static constexpr int kLastShownRow = 30;

    ChannelGrid(AppState& app, Codeplug& codeplug, MessageSink& messages,
                QWidget* parent = nullptr);

    // Rebuilds the whole grid from the channel table.
    void ShowListByData();
    // Redraws one row from the channel table; a row without a channel becomes empty. Only grid 0
    // (this one) is drawn.
    void ReShowGrid(int gridIndex, int row, bool flag = false);
    // The channel commands on the selected rows: 'X' cut and 'D' delete remove the channels
    // the rule lets go; 'C' copy and 'V' paste change nothing here.
    void SetCHEdit(char command, int gridIndex);
    // The grid rows with a selected cell, ascending; the current row when none is selected.
    std::vector<int> SelectedGridRows() const;
    // Asks for the channel editor on the current row and column, when both are above 0.
    void EditCurrentChannel();

    // The cell at grid coordinates: the header item for row 0; nullptr outside the grid.
    QTableWidgetItem* Cell(int row, int column) const;
    QString CellText(int row, int column) const;
    // Row height in twips; 0 for a hidden row.
    int RowHeightTwips(int row) const;
    // The current cell in grid coordinates; 0 when there is none.
    int CurrentGridRow() const;
    int CurrentGridColumn() const;
    void SetCurrentCell(int row, int column);

signals:
    // The channel of `row` is to be edited; `column` is that of the cell chosen.
    void EditRequested(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUpColumns();
    void SetUpRows();
    void SetHeaderTexts();
    void ClearCells();
    void FillRow(int row, const ChannelRowTexts& texts);
    void SetRowHeightTwips(int row, int twips);
    void ApplyChannelCountRule(int row);

    AppState& app_;
    Codeplug& codeplug_;
    MessageSink& messages_;
    std::vector<std::string> steps_;
};

// Puts a channel grid into the main window: its refill, the channel commands and the Edit
// menu's channel entry.
ChannelGrid* InstallChannelGrid(frmMain& window, AppState& app, Codeplug& codeplug,
                                MessageSink& messages);

} // namespace krv

/*
 * Pictures the 2-Tone editor on its encode and decode tabs, and once more on the encode tab with a
 * queued call that moves its grid to a cell.
 */
#include "screenshot_pictures.h"

#include "ui/common/cell_grid_view.h"
#include "ui/editors/frm_2tone.h"

#include <QMetaObject>
#include <QTabWidget>

#include <optional>

namespace krv {

namespace {

// The 2-Tone editor showing one of its pages, with the editor of `cell` open once it is shown.
Picture TwoTonePage(const char* name, int page, std::optional<GridCell> cell = std::nullopt) {
    return {name, [page, cell](const Scene& s, QWidget*&) -> Window {
                auto dialog = std::make_unique<Frm2Tone>(s.data.app, s.data.codeplug);
                dialog->findChild<QTabWidget*>("tabPages")->setCurrentIndex(page);
                if (cell) {
                    auto* grid = dialog->findChild<CellGridView*>("grdTwoTone");
                    // Queued so GoTo runs in the processEvents after show, once the grid is on
                    // screen and can open the cell's editor.
                    QMetaObject::invokeMethod(
                        grid, [grid, cell] { grid->GoTo(*cell); }, Qt::QueuedConnection);
                }
                return dialog;
            }};
}

} // namespace

std::vector<Picture> TwoToneEditorPictures() {
    return {TwoTonePage("twotone_encode", 0), TwoTonePage("twotone_decode", 1),
            TwoTonePage("twotone_editing", 0, GridCell{1, TwoToneGridRules::kNameColumn})};
}

} // namespace krv

/*
 * Fills the 5-Tone part of the codeplug with sample codes and info codes, then opens the 5-Tone
 * editor on a chosen tab. A queued call can move its grid into a cell's editor, or a special call
 * window can be opened over it as a child. The sample is written again each time a picture is
 * made, always into the same slots.
 */
#include "screenshot_pictures.h"

#include "ui/common/cell_grid_view.h"
#include "ui/editors/frm_5tone.h"
#include "ui/editors/frm_special.h"

#include <QMetaObject>
#include <QTabWidget>

#include <optional>

namespace krv {

namespace {

// A radio with an own ID, a few codes (a plain one, an ANI call, a PTT ID, a data call) and
// a kill, stun and wake info code.
void FillSampleFiveTone(Codeplug& codeplug) {
    FiveToneSettings& s = codeplug.settings.fiveTone;
    s.OwnId.Assign("67890");
    // Matches the five digits of the ID above.
    s.OwnIdLength = 5;
    const std::pair<const char*, const char*> codes[] = {
        {"12345", "BASE"}, {"12345A67890", "ANI"}, {"E67E890", ""}, {"E123456E4142", "DATA"}};
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        FiveToneCode& code = s.Codes[i];
        code.EmptyFlag = 0;
        code.Digits.Assign(codes[i].first);
        // The count is taken from the digit text, so "12345A67890" gives 11.
        code.DigitCount = static_cast<std::uint8_t>(std::string(codes[i].first).size());
        code.Name.Assign(codes[i].second);
    }
    // The PTT ID begin code is a copy of code 2, the "E67E890" entry that has no name.
    s.PttIdBeginCode = s.Codes[2];
    const std::tuple<int, const char*, const char*> infos[] = {
        {3, "111", "KILL"}, {4, "222", "STUN"}, {5, "333", "WAKE"}};
    for (std::size_t i = 0; i < std::size(infos); ++i) {
        FiveToneInfoCode& info = s.InfoCodes[i];
        info.DecodeFunction = static_cast<std::uint8_t>(std::get<0>(infos[i]));
        info.DecodeResponse = 2;
        info.Digits.Assign(std::get<1>(infos[i]));
        // Fixed at 3 because each sample info code has three digits.
        info.DigitCount = 3;
        info.Name.Assign(std::get<2>(infos[i]));
    }
}

std::unique_ptr<Frm5Tone> FiveToneEditor(const Scene& s, int page) {
    FillSampleFiveTone(s.data.codeplug);
    auto dialog = std::make_unique<Frm5Tone>(s.data.app, s.data.codeplug);
    // The page is chosen by index on the tab widget named "tabPages" before the window is shown.
    dialog->findChild<QTabWidget*>("tabPages")->setCurrentIndex(page);
    return dialog;
}

// The 5-Tone editor showing one of its pages, with the editor of `cell` open once it is shown.
Picture FiveTonePage(const char* name, int page, std::optional<GridCell> cell = std::nullopt) {
    return {name, [page, cell](const Scene& s, QWidget*&) -> Window {
                auto dialog = FiveToneEditor(s, page);
                if (cell) {
                    auto* grid = dialog->findChild<CellGridView*>("grdFiveTone");
                    // Queued so that GoTo runs during the processEvents after show, when the grid
                    // is visible and can open its cell editor.
                    QMetaObject::invokeMethod(
                        grid, [grid, cell] { grid->GoTo(*cell); }, Qt::QueuedConnection);
                }
                return dialog;
            }};
}

Picture SpecialCall(const char* name, SpecialCallTarget target) {
    return {name, [target](const Scene& s, QWidget*& shown) -> Window {
                // The code list target opens on page 2, the codes page; any other target opens on
                // page 1.
                auto editor = FiveToneEditor(s, target == SpecialCallTarget::kCodeList ? 2 : 1);
                shown = new FrmSpecial(*editor, s.data.app, target); // the editor owns it
                shown->show();
                return editor;
            }};
}

} // namespace

std::vector<Picture> FiveToneEditorPictures() {
    return {FiveTonePage("fivetone_settings", 0),
            FiveTonePage("fivetone_info", 1),
            FiveTonePage("fivetone_codes", 2),
            FiveTonePage("fivetone_editing", 2, GridCell{0, FiveToneGridRules::kStandardColumn}),
            SpecialCall("fivetone_special", SpecialCallTarget::kCodeList),
            SpecialCall("fivetone_special_ptt", SpecialCallTarget::kPttIdBegin)};
}

} // namespace krv

/*
 * Lists the print sections drawn from their editors. Each entry pairs a PrintSection with the
 * fraction of the width where its values print, and a factory that builds the editor over the part
 * of the codeplug it edits.
 */
#include "print/dialog_sections.h"

#include "ui/editors/frm_2tone.h"
#include "ui/editors/frm_5tone.h"
#include "ui/editors/frm_alert.h"
#include "ui/editors/frm_dtmf.h"
#include "ui/editors/frm_emg.h"
#include "ui/editors/frm_option.h"

namespace krv {

const std::vector<DialogSection>& DialogSections() {
    // Built on the first call and kept; every later call returns a reference to the same vector.
    static const std::vector<DialogSection> sections = {
        {PrintSection::Option, 0.50,
         [](const AppState& app, Codeplug& codeplug) {
             return std::make_unique<FrmOption>(app, codeplug);
         }},
        {PrintSection::Dtmf, 0.50,
         [](const AppState& app, Codeplug& codeplug) {
             // The DTMF editor gets only the DTMF settings and the embedded-message editor only
             // codeplug.embedded; the other editors take the whole codeplug.
             return std::make_unique<FrmDTMF>(app, codeplug.settings.dtmf);
         }},
        {PrintSection::TwoTone, 0.50,
         [](const AppState& app, Codeplug& codeplug) {
             return std::make_unique<Frm2Tone>(app, codeplug);
         }},
        {PrintSection::FiveTone, 0.50,
         [](const AppState& app, Codeplug& codeplug) {
             return std::make_unique<Frm5Tone>(app, codeplug);
         }},
        {PrintSection::Embedded, 0.35,
         [](const AppState& app, Codeplug& codeplug) {
             return std::make_unique<FrmEMG>(app, codeplug.embedded);
         }},
        {PrintSection::Alarm, 0.50,
         [](const AppState& app, Codeplug& codeplug) {
             return std::make_unique<FrmAlert>(app, codeplug);
         }},
    };
    return sections;
}

} // namespace krv

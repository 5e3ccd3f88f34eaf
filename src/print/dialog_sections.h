#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "print/print_sections.h"
#include "ui/common/shown_rows.h"

#include <functional>
#include <memory>
#include <vector>

namespace krv {

// A section printed from what its editor shows: the editor built and filled from the records
// without being shown, and where its values stand across the page.
struct DialogSection {
    PrintSection section;
    double valueAcross; // fraction of the width
    std::function<std::unique_ptr<ShownRowsSource>(const AppState&, Codeplug&)> openHidden;
};

// The dialog sections that have an editor, in print order.
const std::vector<DialogSection>& DialogSections();

} // namespace krv

#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "print/print_sections.h"
#include "print/printed_page.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace krv {

// What a printout is made from. The editors fill themselves from a copy of the records, so that
// the corrections some of them make while loading never reach the data being printed.
struct PrintoutInput {
    const AppState& app;
    Codeplug codeplug;
    QString fileName;
    QDateTime printedAt;
    PrintSelection selection{};
};

// Lays out every selected section on pages of the given size, in the fixed section order.
// Needs a QApplication: the dialog sections ask their editors, built hidden, what they show.
std::vector<PrintedPage> LayOutPrintout(const PrintoutInput& input, PageGeometry geometry);

// The font family the printout uses for the language (the language file's window font).
QString PrintFontFamily(const AppState& app);

} // namespace krv

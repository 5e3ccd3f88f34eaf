/*
 * Turns the selected parts of a codeplug into laid-out pages. LayOutPrintout builds one PageWriter
 * with a header made once, then walks the sections in enum order and hands each selected, not
 * hidden one to a printer. Channels and the contact book have their own printers; every other
 * section is found in DialogSections and printed from what its editor shows, opened hidden over a
 * copy of the records. Each printer opens and closes its own section on the shared writer and
 * places texts by fractions of the printable width. The pages are taken out at the end.
 */
#include "print/printout.h"

#include "editing/printout_rows.h"
#include "print/dialog_sections.h"
#include "print/page_writer.h"
#include "print/print_texts.h"

#include <algorithm>

namespace krv {

namespace {

// Channel blocks per page; the loop starts a new page before block 5, 10, 15 and so on.
constexpr int kChannelsPerPage = 5;
constexpr double kBlockGap = 0.5; // lines between two channel blocks
constexpr double kBlockHeadingAcross = 0.05;
constexpr double kCaptionAcross = 0.10;
// The channel block's two caption/value pairs per line; the second caption gets room for the
// longest one ("Busy Channel Lockout").
constexpr double kChannelColumns[] = {0.08, 0.29, 0.52, 0.75};
// The contact book's three groups of number, call ID and name.
constexpr double kBookGroupStep = 0.28;
// Offsets of number, call ID and name inside one group; group g adds g times kBookGroupStep, so
// the third group's name stands at 0.28 + 2 × 0.28 = 0.84.
constexpr double kBookColumns[] = {0.10, 0.18, 0.28};
constexpr double kTableFirstColumn = 0.10;
// Table columns share this width evenly, starting from kTableFirstColumn.
constexpr double kTableWidth = 0.85;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A caption as its control shows it: without the marks of its access key.
QString PlainCaption(QString caption) {
    // Doubled ampersands are parked on a control character so that removing the single ones keeps
    // them: "Save && &Exit" becomes "Save & Exit".
    caption.replace("&&", QChar(0x1F));
    caption.remove('&');
    caption.replace(QChar(0x1F), '&');
    return caption;
}

PageHeader HeaderOf(const PrintoutInput& input) {
    const std::int16_t language = input.app.LanguageIndex;
    PageHeader header;
    header.title = PrintTextOf(PrintText::PageTitle, language);
    // Date as year-month-day, then four spaces, then 24-hour time.
    header.printedAt =
        input.printedAt.toString("yyyy-MM-dd") + "    " + input.printedAt.toString("HH:mm:ss");
    header.modelLabel = PrintTextOf(PrintText::ModelLabel, language);
    header.model = Q(input.app.modelText);
    header.frequencyLabel = PrintTextOf(PrintText::FrequencyLabel, language);
    header.band = Q(input.app.bandText);
    header.fileNameLabel = PrintTextOf(PrintText::FileNameLabel, language);
    header.fileName = input.fileName;
    return header;
}

QString SectionTitle(PrintSection section, const AppState& app) {
    return SectionCaption(section, app.LanguageIndex, Q(app.texts.GetLanguageText(2600)));
}

void PrintChannels(PageWriter& pages, const PrintoutInput& input) {
    pages.BeginSection(SectionTitle(PrintSection::Channels, input.app));
    // Room asked for a full page of blocks: each is a heading line plus kChannelBlockLines lines,
    // with kBlockGap only between blocks, hence the one gap taken off the end.
    pages.FitLines(kChannelsPerPage * (1 + kChannelBlockLines + kBlockGap) - kBlockGap);
    const ChannelTable& table = input.codeplug.channels;
    const std::vector<int> order = ChannelsInNumberOrder(table);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Block 0 needs nothing before it; every fifth block starts a page, and the others follow
        // a half-line gap.
        if (i > 0 && i % kChannelsPerPage == 0)
            pages.NewPage();
        else if (i > 0)
            pages.Gap(kBlockGap);
        const ChannelBlock block = PrintedChannelBlock(table.entries[order[i]], input.app);
        pages.Line({{kBlockHeadingAcross, Q(block.heading)}}, true);
        for (const auto& line : block.lines)
            pages.Line({{kChannelColumns[0], Q(line[0].caption)},
                        {kChannelColumns[1], Q(line[0].value)},
                        {kChannelColumns[2], Q(line[1].caption)},
                        {kChannelColumns[3], Q(line[1].value)}});
    }
    pages.EndSection();
}

void PrintTable(PageWriter& pages, const ShownTable& table) {
    const auto columns = [](const QStringList& texts) {
        std::vector<LineCell> cells;
        // Each list gets its own even step, and max keeps an empty list from dividing by zero;
        // four headings give a step of 0.2125, so columns at 0.10, 0.3125, 0.525 and 0.7375.
        const double step = kTableWidth / std::max<qsizetype>(texts.size(), 1);
        for (qsizetype c = 0; c < texts.size(); ++c)
            cells.push_back({kTableFirstColumn + step * static_cast<double>(c), texts[c]});
        return cells;
    };
    pages.Gap(1);
    if (!table.title.isEmpty())
        pages.Line({{kBlockHeadingAcross, PlainCaption(table.title)}}, true);
    pages.Line(columns(table.headings), true);
    for (const QStringList& row : table.rows)
        pages.Line(columns(row));
}

void PrintDialog(PageWriter& pages, const DialogSection& section, const PrintoutInput& input) {
    // Copy handed to the hidden editor, so what it changes while loading stays out of
    // input.codeplug.
    Codeplug records = input.codeplug;
    const std::unique_ptr<ShownRowsSource> dialog = section.openHidden(input.app, records);
    pages.BeginSection(PlainCaption(dialog->ShownTitle()));
    for (const ShownRow& row : dialog->ShownRows())
        pages.Line({{kCaptionAcross, PlainCaption(row.caption)}, {section.valueAcross, row.value}});
    for (const ShownTable& table : dialog->ShownTables())
        PrintTable(pages, table);
    pages.EndSection();
}

void PrintContactBook(PageWriter& pages, const PrintoutInput& input) {
    pages.BeginSection(SectionTitle(PrintSection::ContactBook, input.app));
    // One heading line plus every contact-book row.
    pages.FitLines(1 + kContactBookRows);
    const auto groups = [](auto textOf) {
        std::vector<LineCell> cells;
        for (int g = 0; g < kContactBookGroups; ++g)
            for (int c = 0; c < 3; ++c)
                if (auto text = textOf(g, c))
                    cells.push_back({kBookColumns[c] + kBookGroupStep * g, *text});
        return cells;
    };
    const QString headings[] = {Q(input.app.texts.GetLanguageText(3007)), "Call ID", "Name"};
    pages.Line(groups([&](int, int c) { return std::optional<QString>(headings[c]); }), true);
    for (const ContactBookRow& row : PrintedContactBook(input.codeplug.contactBook))
        pages.Line(groups([&row](int g, int c) -> std::optional<QString> {
            if (!row[g])
                return std::nullopt;
            const PrintedContact& entry = *row[g];
            return Q(c == 0 ? entry.number : c == 1 ? entry.code : entry.name);
        }));
    pages.EndSection();
}

} // namespace

std::vector<PrintedPage> LayOutPrintout(const PrintoutInput& input, PageGeometry geometry) {
    PageWriter pages(geometry, HeaderOf(input));
    const auto selected = [&input](PrintSection section) {
        return input.selection[static_cast<std::size_t>(section)];
    };
    for (int i = 0; i < kPrintSectionCount; ++i) {
        const auto section = static_cast<PrintSection>(i);
        // Unticked and hidden sections print nothing.
        if (!selected(section) || IsHiddenSection(section))
            continue;
        if (section == PrintSection::Channels) {
            PrintChannels(pages, input);
        } else if (section == PrintSection::ContactBook) {
            PrintContactBook(pages, input);
        } else {
            const auto& dialogs = DialogSections();
            const auto dialog =
                std::find_if(dialogs.begin(), dialogs.end(),
                             [section](const auto& d) { return d.section == section; });
            // A section with no matching dialog entry prints nothing.
            if (dialog != dialogs.end())
                PrintDialog(pages, *dialog, input);
        }
    }
    return pages.TakePages();
}

QString PrintFontFamily(const AppState& app) {
    const std::string family = app.texts.GetLanguageText(20);
    // Key 20 is the same key LanguageFont reads as the window font's name; an empty text falls
    // back to DejaVu Sans.
    return family.empty() ? QString("DejaVu Sans") : Q(family);
}

} // namespace krv

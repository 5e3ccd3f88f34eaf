// Time of a full printout of the demo codeplug: every section laid out (the editors built hidden
// and asked what they show) and drawn into a PDF in memory. "--pdf FILE" keeps one such PDF.

#include "bench_support.h"
#include "codeplug/bulk_codec.h"
#include "print/page_painter.h"
#include "print/pdf_output.h"
#include "print/printout.h"
#include "radio-sim/model/radio_memory.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPdfWriter>

#include <cstdlib>
#include <string_view>

namespace {

constexpr double kGoalMicros = 500000; // half a second from OK to the last page

} // namespace

int main(int argc, char** argv) {
    using namespace krv;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    AppState app;
    app.texts.Load(std::string(KRV_BIN_DIR) + "/language/english.ini");
    Codeplug codeplug;
    GetCommData(sim::DemoMemory(), codeplug);
    PrintoutInput input{app, codeplug, "demo.dat", QDateTime::currentDateTime(),
                        AllPrintedSections()};

    QByteArray pdf;
    std::size_t pageCount = 0;
    const auto printout = [&] {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(DefaultPrintLayout());
        writer.setResolution(600);
        const auto pages = LayOutPrintout(input, GeometryOf(writer.pageLayout()));
        pageCount = pages.size();
        PaintPages(writer, pages, PrintFontFamily(app));
    };
    if (argc == 3 && std::string_view(argv[1]) == "--pdf") {
        printout();
        QFile file(argv[2]);
        return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() ? 0 : 1;
    }
    if (bench::RunOnlyWhenAsked(argc, argv, printout))
        return 0;
    const bench::Timing timing = bench::TimePerRun(printout, 3);
    bench::ReportGoal("full printout of the demo codeplug", timing, kGoalMicros);
    std::printf("  %zu pages, %lld bytes of PDF\n", pageCount, static_cast<long long>(pdf.size()));
    // Every channel and list in use, for scale.
    bench::FillCodeplug(input.codeplug);
    const bench::Timing full = bench::TimePerRun(printout, 3);
    std::printf("  every record in use: %.0f us, %zu pages\n", full.median, pageCount);
    return 0;
}

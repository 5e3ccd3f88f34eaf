/*
 * Supplies the default page layout and writes a printout as a PDF. The pages are laid out for the
 * writer's layout and painted into a memory buffer at 600 dpi. Only the finished bytes go to disk,
 * through WriteFilesAtomically.
 */
#include "print/pdf_output.h"

#include "app/atomic_file.h"
#include "print/page_painter.h"
#include "print/print_texts.h"

#include <QBuffer>
#include <QPdfWriter>

namespace krv {

namespace {

constexpr double kMarginMillimetres = 10;
constexpr int kPdfResolution = 600;

} // namespace

QPageLayout DefaultPrintLayout() {
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

QString WritePrintoutPdf(const PrintoutInput& input, const QPageLayout& layout,
                         const std::filesystem::path& file) {
    // Builds text 3022 with the file path as %1 and the reason as %2.
    const auto failure = [&input, &file](const std::string& reason) {
        return QString::fromStdString(input.app.texts.GetLanguageText(3022))
            .arg(QString::fromStdString(file.string()), QString::fromStdString(reason));
    };
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(layout);
        writer.setResolution(kPdfResolution);
        writer.setCreator("krv660");
        writer.setTitle(PrintTextOf(PrintText::PageTitle, input.app.LanguageIndex));
        const auto pages = LayOutPrintout(input, GeometryOf(writer.pageLayout()));
        if (!PaintPages(writer, pages, PrintFontFamily(input.app)))
            return failure("the PDF could not be drawn");
    }
    const PendingFile pending{file, pdf.data().toStdString()};
    if (const std::error_code error = WriteFilesAtomically(std::span(&pending, 1)))
        return failure(error.message());
    return {};
}

} // namespace krv

/*
 * A dialog for choosing print sections and sending them to a print preview or to a PDF file. The
 * constructor makes one check box per PrintSection, plus the buttons. Selection reads the boxes.
 * OnOk and SaveAsPdf both check AnySelected first, then build a PrintoutInput from the selection.
 * The QPrinter member keeps the page layout chosen with Set, so the preview and the PDF share it.
 */
#include "print/frm_print_list.h"

#include "print/page_painter.h"
#include "print/pdf_output.h"
#include "print/print_texts.h"
#include "ui/common/apply_language.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace krv {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

FrmPrintList::FrmPrintList(const AppState& app, const Codeplug& codeplug,
                           const std::filesystem::path& dataFile, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , codeplug_(codeplug)
    , dataFile_(dataFile)
    , printer_(QPrinter::HighResolution) {
    setObjectName("FrmPrintList");
    // Starts from A4 upright with 10 mm margins until the user picks another layout through Set.
    printer_.setPageLayout(DefaultPrintLayout());
    const std::int16_t language = app_.LanguageIndex;

    auto* boxes = new QVBoxLayout;
    const QString alarm = Q(app_.texts.GetLanguageText(2600));
    // Every section gets a box, hidden ones included, so boxes_ holds no null pointer when
    // Selection and SelectAll walk it; a hidden box is only kept out of the layout.
    for (int i = 0; i < kPrintSectionCount; ++i) {
        const auto section = static_cast<PrintSection>(i);
        auto* box = new QCheckBox(SectionCaption(section, language, alarm), this);
        box->setObjectName(QString("chkPrintItem%1").arg(i));
        boxes_[static_cast<std::size_t>(i)] = box;
        if (IsHiddenSection(section))
            box->hide();
        else
            boxes->addWidget(box);
    }
    boxes->addStretch();

    auto* buttons = new QVBoxLayout;
    // Each click handler is connected with the dialog as its context. The button is returned so
    // that the OK button can be made the default.
    const auto addButton = [this, buttons](const char* name, const QString& caption, auto onClick) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, onClick);
        buttons->addWidget(button);
        return button;
    };
    addButton("CommandSelectAll", PrintTextOf(PrintText::SelectAllButton, language),
              [this] { SelectAll(true); });
    addButton("CommandClearAll", PrintTextOf(PrintText::ClearAllButton, language),
              [this] { SelectAll(false); });
    addButton("CommandSet", PrintTextOf(PrintText::SetButton, language), [this] { OnSet(); });
    addButton("CommandPdf", Q(app_.texts.GetLanguageText(3020)), [this] { OnSaveAsPdf(); });
    buttons->addStretch();
    addButton("CommandOK", PrintTextOf(PrintText::OkButton, language), [this] {
        OnOk();
    })->setDefault(true);
    addButton("CommandCancel", PrintTextOf(PrintText::CancelButton, language),
              [this] { reject(); });

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(boxes, 1);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    TextKey(this, 3008);
    ApplyLanguage(*this, app_.texts);
}

PrintSelection FrmPrintList::Selection() const {
    PrintSelection selection{};
    for (std::size_t i = 0; i < selection.size(); ++i)
        selection[i] = boxes_[i]->isChecked();
    return selection;
}

void FrmPrintList::SelectAll(bool ticked) {
    for (QCheckBox* box : boxes_)
        box->setChecked(ticked);
}

// Any ticked box counts, hidden ones too. Otherwise a warning is shown and false tells the caller
// to stop.
bool FrmPrintList::AnySelected() {
    const PrintSelection selection = Selection();
    if (std::find(selection.begin(), selection.end(), true) != selection.end())
        return true;
    QMessageBox::warning(this, windowTitle(),
                         PrintTextOf(PrintText::NothingSelected, app_.LanguageIndex));
    return false;
}

void FrmPrintList::OnSet() {
    QPageSetupDialog setup(&printer_, this);
    setup.exec(); // Cancel leaves the printer as it was
}

void FrmPrintList::ShowFailure(const QString& text) {
    QMessageBox::critical(this, windowTitle(), text);
}

void FrmPrintList::OnOk() {
    if (!AnySelected())
        return;
    // Only the data file's name, not its folder, goes into the printout, stamped with the time of
    // this click.
    const PrintoutInput input{app_, codeplug_, Q(dataFile_.filename().string()),
                              QDateTime::currentDateTime(), Selection()};
    const QString family = PrintFontFamily(app_);
    bool painted = true;
    QPrintPreviewDialog preview(&printer_, this);
    preview.setWindowTitle(windowTitle());
    // The handler holds references to locals; they stay alive because exec runs the preview before
    // this function returns. painted keeps the result of the most recent paint request.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&input, &family, &painted](QPrinter* printer) {
                painted = PaintPages(
                    *printer, LayOutPrintout(input, GeometryOf(printer->pageLayout())), family);
            });
    if (preview.exec() != QDialog::Accepted)
        return; // cancelled: the selection stays open
    // A failed paint or a printer left in its error state shows language text 3023 and keeps the
    // dialog open.
    if (!painted || printer_.printerState() == QPrinter::Error) {
        ShowFailure(Q(app_.texts.GetLanguageText(3023)));
        return;
    }
    accept();
}

void FrmPrintList::OnSaveAsPdf() {
    if (!AnySelected())
        return;
    // The offered name is the data file with its extension swapped: "radio.dat" becomes
    // "radio.pdf" in the same folder.
    std::filesystem::path suggested = dataFile_;
    suggested.replace_extension(".pdf");
    // The caption is text 3020 without its '&' and "..."; an empty answer means the user
    // cancelled.
    const QString file = QFileDialog::getSaveFileName(
        this, Q(app_.texts.GetLanguageText(3020)).remove('&').remove("..."), Q(suggested.string()),
        Q(app_.texts.GetLanguageText(3021)) + " (*.pdf)");
    if (!file.isEmpty())
        SaveAsPdf(file);
}

void FrmPrintList::SaveAsPdf(const QString& file) {
    // Checked again because SaveAsPdf is public and can be called without the button.
    if (!AnySelected())
        return;
    const PrintoutInput input{app_, codeplug_, Q(dataFile_.filename().string()),
                              QDateTime::currentDateTime(), Selection()};
    // Uses the printer's layout, so a page set up with Set applies to the PDF as well.
    const QString failure = WritePrintoutPdf(input, printer_.pageLayout(), file.toStdString());
    if (!failure.isEmpty()) {
        ShowFailure(failure);
        return;
    }
    accept();
}

void OpenPrintList(QWidget* parent, const AppState& app, const Codeplug& codeplug,
                   const std::filesystem::path& dataFile) {
    // The dialog lives on the stack; exec blocks until it is accepted or rejected.
    FrmPrintList dialog(app, codeplug, dataFile, parent);
    dialog.exec();
}

} // namespace krv

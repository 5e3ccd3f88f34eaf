/*
 * Builds the production-export dialog from the ProductionBoxes design table, one check box per
 * entry, and writes the ticked sections to a file through RunProductionExport. The constructor
 * turns AppState::AutoTestMode on, and both done and the destructor turn it off. That clears the
 * mode whether the dialog closes by a button or is destroyed without closing. Sections reads every
 * box, hidden ones included, so hidden sections go to the export in their default state.
 */
#include "ui/factory/frm_auto_test.h"

#include "ui/common/apply_language.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace krv {

namespace {

constexpr int kBoxColumns = 2;

// Uses the view's size rather than a terminator, since a string_view need not end in one.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Frm_AutoTest::Frm_AutoTest(AppState& app, const Codeplug& codeplug, MessageSink& messages,
                           QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , codeplug_(codeplug)
    , messages_(messages) {
    setObjectName("Frm_AutoTest");
    app_.AutoTestMode = true;

    auto* boxes = new QGridLayout;
    const ProductionSections ticked = DefaultProductionSections();
    int shown = 0;
    // Every box is created, shown or not, so boxes_ has no null entry for Sections to read; only
    // shown boxes take a grid cell.
    for (std::size_t k = 0; k < kProductionBoxCount; ++k) {
        const ProductionBox& design = ProductionBoxes()[k];
        auto* box = new QCheckBox(Utf8(design.caption), this);
        box->setObjectName(QString("chkSection%1").arg(k));
        box->setChecked(ticked[k]);
        // A box that is always ticked is disabled, so it keeps the state the defaults gave it.
        box->setEnabled(!design.alwaysTicked);
        box->setVisible(design.shown);
        boxes_[k] = box;
        if (design.shown) {
            // Cells are counted over shown boxes only: with box 2 hidden, box 3 takes shown index
            // 2, which is row 1, column 0.
            boxes->addWidget(box, shown / kBoxColumns, shown % kBoxColumns);
            ++shown;
        }
    }

    auto* exportButton = new QPushButton(Utf8("导出"), this);
    exportButton->setObjectName("Command1");
    exportButton->setDefault(true);
    auto* cancel = new QPushButton(Utf8("取消"), this);
    cancel->setObjectName("Command2");
    connect(exportButton, &QPushButton::clicked, this, [this] { OnExport(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplyLanguage(*this, app_.texts);
    // Set after ApplyLanguage, so this title is the one shown whatever that pass sets.
    setWindowTitle(Utf8("电调生产频设置"));
}

Frm_AutoTest::~Frm_AutoTest() {
    app_.AutoTestMode = false;
}

void Frm_AutoTest::done(int result) {
    app_.AutoTestMode = false;
    QDialog::done(result);
}

void Frm_AutoTest::SetFileDialogs(FileDialogPair dialogs) {
    dialogs_ = std::move(dialogs);
}

ProductionSections Frm_AutoTest::Sections() const {
    ProductionSections sections{};
    for (std::size_t k = 0; k < kProductionBoxCount; ++k)
        sections[k] = boxes_[k]->isChecked();
    return sections;
}

void Frm_AutoTest::OnExport() {
    const ProductionSections sections = Sections();
    const auto file = dialogs_.saveFile(this, QString(), Utf8("电调生产频 (*.EPM)"));
    if (!file)
        return;
    switch (RunProductionExport(codeplug_, app_, messages_, sections, *file)) {
    case ProductionExportResult::EncodeFailed:
        return; // the encoder's message is shown, nothing is written: the window stays open
    case ProductionExportResult::FileNotWritten:
        messages_.ShowMessage(std::string(kProductionFileError));
        break; // the window closes as after an export
    case ProductionExportResult::Written:
        break;
    }
    accept();
}

void OpenAutoTest(QWidget* parent, AppState& app, const Codeplug& codeplug, MessageSink& messages) {
    Frm_AutoTest dialog(app, codeplug, messages, parent);
    dialog.exec();
}

} // namespace krv

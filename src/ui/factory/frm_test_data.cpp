/*
 * Edits a working copy of the document's factory test bytes in one hexadecimal box per visible
 * tuning position, with load and save to ".ted" files and OK to write the copy back.
 * ShowWorkingCopy puts the copy into the boxes, and TakeFields reads them back. Save and OK both
 * call TakeFields first, so a refused box stops them before any file or the document changes. Load
 * replaces the copy directly from a file and redisplays it.
 */
#include "ui/factory/frm_test_data.h"

#include "app/built_in_messages.h"
#include "files/test_data_file.h"
#include "ui/common/apply_language.h"
#include "ui/common/captioned_column.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/editors/editor_keys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace krv {

namespace {

constexpr int kLabelGapTwips = 50;

// Each box holds at most the field's length in characters, and the character rule filters what is
// typed.
QLineEdit* TuningBox(QWidget& window, int position, int length) {
    auto* box = new QLineEdit(&window);
    box->setObjectName(QString("txtTestData%1").arg(position));
    box->setMaxLength(length);
    box->setContextMenuPolicy(Qt::NoContextMenu); // no paste past the character rule
    InstallCharacterRule(*box, TuningFieldCharacter);
    return box;
}

// Gives the file-type text in the window's language followed by the ".ted" pattern, as the open
// and save boxes take it.
QString TestDataFilter(std::int16_t language) {
    return QString::fromStdString(TestDataWindowText(TestDataText::FileType, language)) +
           " (*.ted)";
}

} // namespace

FrmTestData::FrmTestData(const DataContext& context, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , workingCopy_(context.document.FactoryTestData) {
    setObjectName("FrmTestData");
    const std::int16_t language = context_.app.LanguageIndex;
    const auto text = [language](TestDataText entry) {
        return QString::fromStdString(TestDataWindowText(entry, language));
    };

    QGridLayout* column = CaptionedColumn(*this, kLabelGapTwips);
    int row = 0;
    // Positions whose field is not visible get no box or label, and their fields_ entry stays
    // nullptr.
    for (int position = 0; position < kTuningPositions; ++position) {
        const TuningField& field = TuningFields()[static_cast<std::size_t>(position)];
        if (!field.Visible())
            continue;
        QLineEdit* box = TuningBox(*this, position, field.fieldLength);
        fields_[static_cast<std::size_t>(position)] = box;
        auto* label = new QLabel(QString::fromStdString(TuningLabel(position, language)), this);
        label->setObjectName(QString("lblTestData%1").arg(position));
        // The buddy lets the label's shortcut move the focus into its box.
        label->setBuddy(box);
        AddCaptionedRow(*column, row++, *label, *box);
    }

    auto* load = new QPushButton(text(TestDataText::LoadButton), this);
    load->setObjectName("Command1_0");
    auto* save = new QPushButton(text(TestDataText::SaveButton), this);
    save->setObjectName("Command1_1");
    connect(load, &QPushButton::clicked, this, [this] { OnLoad(); });
    connect(save, &QPushButton::clicked, this, [this] { OnSave(); });
    auto* fileButtons = new QVBoxLayout;
    fileButtons->addWidget(load);
    fileButtons->addWidget(save);
    fileButtons->addStretch();
    auto* fieldsAndFiles = new QHBoxLayout;
    fieldsAndFiles->addLayout(column);
    fieldsAndFiles->addSpacing(16);
    fieldsAndFiles->addLayout(fileButtons);

    LayOutAboveOkCancel(*this, fieldsAndFiles, [this] { OnOk(); });
    ApplyLanguage(*this, context_.app.texts);
    setWindowTitle(text(TestDataText::Title));
    // Wide enough for three digits in the language's font.
    for (QLineEdit* box : fields_)
        if (box)
            box->setFixedWidth(box->fontMetrics().horizontalAdvance("DDDD") + 12);
    ShowWorkingCopy();
}

void FrmTestData::SetFileDialogs(FileDialogPair dialogs) {
    dialogs_ = std::move(dialogs);
}

QLineEdit* FrmTestData::Field(int position) const {
    return fields_.at(static_cast<std::size_t>(position));
}

void FrmTestData::ShowWorkingCopy() {
    for (int position = 0; position < kTuningPositions; ++position)
        if (QLineEdit* box = Field(position))
            box->setText(QString::fromStdString(
                TuningFieldText(workingCopy_[static_cast<std::size_t>(position)])));
}

bool FrmTestData::TakeFields() {
    std::array<std::string, kTuningPositions> texts;
    for (int position = 0; position < kTuningPositions; ++position) {
        const QLineEdit* box = Field(position);
        // A position without a box keeps the copy's value.
        texts[static_cast<std::size_t>(position)] =
            box ? box->text().toStdString()
                : TuningFieldText(workingCopy_[static_cast<std::size_t>(position)]);
    }
    // An empty result means every text was accepted; otherwise it names the position to report.
    const auto refused = ReadTuningFields(texts, workingCopy_);
    if (!refused)
        return true;
    // The message names the box by the same label the window shows beside it.
    const QString label = QString::fromStdString(TuningLabel(*refused, context_.app.LanguageIndex));
    // "%1 needs a hexadecimal value from 00 to FF."
    context_.messages.ShowMessage(
        QString::fromStdString(context_.app.texts.GetLanguageText(8002)).arg(label).toStdString());
    QLineEdit* box = Field(*refused);
    // Focus and selection leave the refused text ready to be typed over.
    box->setFocus();
    box->selectAll();
    return false;
}

void FrmTestData::ShowFileError() {
    context_.messages.ShowMessage(
        BuiltInMessages(BuiltInMessage::FileError, context_.app.LanguageIndex));
}

void FrmTestData::OnLoad() {
    const auto file = dialogs_.openFile(this, TestDataFilter(context_.app.LanguageIndex));
    if (!file)
        return;
    // On failure the message appears and nothing else changes here: the last path stays and the
    // boxes are not redrawn.
    if (!LoadTestDataFile(*file, workingCopy_)) {
        ShowFileError();
        return;
    }
    // The path is stored in the document at once, not at OK, so Cancel does not undo it.
    context_.document.LastTestDataPath = *file;
    ShowWorkingCopy();
}

void FrmTestData::OnSave() {
    // The boxes are read before the file is asked for, so the file holds exactly what the boxes
    // show, and a refused box stops before the save box opens.
    if (!TakeFields())
        return;
    // The last loaded or saved path is offered as the starting name.
    const auto file =
        dialogs_.saveFile(this, QString::fromStdString(context_.document.LastTestDataPath.string()),
                          TestDataFilter(context_.app.LanguageIndex));
    if (!file)
        return;
    if (!SaveTestDataFile(*file, workingCopy_)) {
        ShowFileError();
        return;
    }
    context_.document.LastTestDataPath = *file;
}

void FrmTestData::OnOk() {
    if (!TakeFields())
        return;
    // Only here does the document's test data change; Cancel leaves it as it was, though it keeps
    // any path taken by load or save.
    context_.document.FactoryTestData = workingCopy_;
    accept();
}

bool OpenTestData(QWidget* parent, const DataContext& context) {
    FrmTestData dialog(context, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace krv

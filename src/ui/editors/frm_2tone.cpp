/*
 * A modal dialog that edits the two-tone record of a working copy taken from the codeplug. The
 * constructor builds an encode page, with a cell grid driven by the grid rules beside a column of
 * lists and a side tone box, and a decode page, with lists and the tone boxes. It then sets
 * captions and fills every control from the copy. The format list enables only the tone boxes its
 * format uses. OK reads each control back into the copy, commits the grid, stores the copy and
 * closes; the Shown methods report what the controls show.
 */
#include "ui/editors/frm_2tone.h"

#include "app/built_in_messages.h"
#include "codeplug/number_text.h"
#include "editing/two_tone_tones.h"
#include "ui/common/apply_language.h"
#include "ui/common/captioned_column.h"
#include "ui/common/cell_grid_model.h"
#include "ui/common/cell_grid_view.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/common/twips.h"
#include "ui/editors/editor_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace krv {

namespace {

constexpr int kLabelGapTwips = 100;
constexpr int kToneBoxLength = 6;
// One letter per decode tone box, used both in the box's object name and in front of the hertz
// text in its caption.
constexpr const char* kToneBoxLetters[kDecodeToneBoxCount] = {"A", "B", "C", "D"};

// Grid measures, in twips.
constexpr int kGridWidth = 6000; // wide enough for "Second Tone (Hz)" over its column
constexpr int kGridHeight = 4300;
constexpr int kHeadingHeight = 500;
constexpr int kNumberColumnWidth = 500;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// edit_ refers into copy_ and gridRules_ is built on edit_, so these members must keep their
// declaration order in the header.
Frm2Tone::Frm2Tone(const AppState& app, Codeplug& codeplug, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , copy_(codeplug)
    , edit_(copy_.Edit().twoTone)
    , gridRules_(app.texts, edit_) {
    setObjectName("Frm2Tone");
    pages_ = new QTabWidget(this);
    pages_->setObjectName("tabPages");
    // Tabs start with empty titles; SetCaptions fills them in once the language has been applied.
    pages_->addTab(BuildEncodePage(), {});
    pages_->addTab(BuildDecodePage(), {});
    auto* fields = new QVBoxLayout;
    fields->addWidget(pages_);
    LayOutAboveOkCancel(*this, fields, [this] { OnOk(); });
    // SetCaptions runs after ApplyLanguage, so its OPTION texts are the last ones written;
    // ShowWorkingCopy comes last because it needs every control to exist.
    ApplyLanguage(*this, app_.texts);
    SetCaptions();
    ShowWorkingCopy();
}

// Items are added in list order, so a box index is also an index into list.items; the box and list
// pair is recorded so ShowWorkingCopy and OnOk can move positions between the box and the record.
QComboBox* Frm2Tone::AddList(QWidget& page, const TwoToneList& list, std::vector<List>& lists) {
    auto* box = new QComboBox(&page);
    box->setObjectName(list.name);
    for (const std::string& item : list.items)
        box->addItem(FromUtf8(item));
    InstallEditorKeys(*box);
    lists.push_back({box, list});
    return box;
}

QWidget* Frm2Tone::BuildEncodePage() {
    auto* page = new QWidget;
    page->setObjectName("pageEncode");
    grid_ = new CellGridView(gridRules_, page);
    grid_->setObjectName("grdTwoTone");
    QHeaderView& heading = *grid_->horizontalHeader();
    heading.setFixedHeight(TwipsToPixelsY(*grid_, kHeadingHeight));
    heading.setSectionResizeMode(QHeaderView::Stretch);
    // Every column shares the width except the number column, which keeps the fixed width set just
    // below.
    heading.setSectionResizeMode(TwoToneGridRules::kNumberColumn, QHeaderView::Fixed);
    grid_->setColumnWidth(TwoToneGridRules::kNumberColumn,
                          TwipsToPixelsX(*grid_, kNumberColumnWidth));
    grid_->setFixedSize(TwipsToPixelsX(*grid_, kGridWidth), TwipsToPixelsY(*grid_, kGridHeight));

    QGridLayout* lists = CaptionedColumn(*this, kLabelGapTwips);
    int row = 0;
    for (const TwoToneList& list : TwoToneEncodeLists(app_.texts)) {
        QComboBox* box = AddList(*page, list, encodeLists_);
        AddCaptionedRow(*lists, row++, *FixedCaptionOf(*page, *box, list.caption), *box);
    }
    sideTone_ = new QCheckBox(page);
    sideTone_->setObjectName("chkSideTone");
    InstallEditorKeys(*sideTone_);
    // The check box sits in the control column with no caption beside it; its own text serves as
    // the caption.
    lists->addWidget(sideTone_, row++, 1);
    // The empty stretching row after the last control keeps the column packed at the top of the
    // page.
    lists->setRowStretch(row, 1);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(grid_);
    layout->addSpacing(12);
    layout->addLayout(lists);
    return page;
}

QWidget* Frm2Tone::BuildDecodePage() {
    auto* page = new QWidget;
    page->setObjectName("pageDecode");
    QGridLayout* column = CaptionedColumn(*this, kLabelGapTwips);
    int row = 0;
    for (const TwoToneList& list : TwoToneDecodeLists(app_.texts)) {
        QComboBox* box = AddList(*page, list, decodeLists_);
        AddCaptionedRow(*column, row++, *FixedCaptionOf(*page, *box, list.caption), *box);
    }
    // The first decode list is taken as the format list, so TwoToneDecodeLists must return at
    // least one list, with the format list first.
    decodeFormat_ = decodeLists_.front().box;
    // This also fires when ShowWorkingCopy sets the index, not only when the user picks a format.
    connect(decodeFormat_, &QComboBox::currentIndexChanged, this,
            [this](int format) { EnableToneBoxes(format); });

    // Appended to each box letter, so box A is captioned "A" followed by this text.
    const std::string hertz = app_.texts.GetLanguageText("OPTION", "60056");
    for (int box = 0; box < kDecodeToneBoxCount; ++box) {
        auto* tone = new QLineEdit(page);
        tone->setObjectName(QString("txtTone") + kToneBoxLetters[box]);
        tone->setMaxLength(kToneBoxLength);
        tone->setContextMenuPolicy(Qt::NoContextMenu); // no paste past the character rule
        InstallCodeBoxKeys(*tone, kFrequencyCharacters);
        tone->installEventFilter(this); // leaving the box limits its tone
        toneBoxes_[static_cast<std::size_t>(box)] = tone;
        AddCaptionedRow(*column, row++, *FixedCaptionOf(*page, *tone, kToneBoxLetters[box] + hertz),
                        *tone);
    }
    column->setRowStretch(row, 1);
    // Extra width goes to the column right of the controls instead of widening them.
    column->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(column);
    return page;
}

// The window's translation has set the font and the OTHER captions; this dialog's captions come
// from the OPTION section.
void Frm2Tone::SetCaptions() {
    setWindowTitle(FromUtf8(app_.texts.GetLanguageText("OPTION", "60051")));
    pages_->setTabText(0, FromUtf8(app_.texts.GetLanguageText("OPTION", "60043")));
    pages_->setTabText(1, FromUtf8(app_.texts.GetLanguageText("OPTION", "60044")));
    sideTone_->setText(FromUtf8(app_.texts.GetLanguageText("OPTION", "60312")));
    // The buttons are looked up by name and used without a null check, so this must run after
    // LayOutAboveOkCancel has created them.
    findChild<QPushButton*>("CommandOK")
        ->setText(FromUtf8(app_.texts.GetLanguageText("OPTION", "60024")));
    findChild<QPushButton*>("CommandCancel")
        ->setText(FromUtf8(app_.texts.GetLanguageText("OPTION", "60025")));
}

// The lists are positioned from the record before CorrectTwoToneOnOpening changes it; the side
// tone, the enabled boxes and the tone texts are taken from the record after the correction.
void Frm2Tone::ShowWorkingCopy() {
    grid_->ShowRecord();
    for (const List& list : encodeLists_)
        list.box->setCurrentIndex(ShownTwoTonePosition(list.list, edit_));
    for (const List& list : decodeLists_)
        list.box->setCurrentIndex(ShownTwoTonePosition(list.list, edit_));
    CorrectTwoToneOnOpening(edit_);
    sideTone_->setChecked(edit_.SideTone == 1);
    EnableToneBoxes(edit_.DecodeFormat); // a stored format outside the list enables none
    for (int box = 0; box < kDecodeToneBoxCount; ++box)
        toneBoxes_[static_cast<std::size_t>(box)]->setText(
            FromUtf8(TenthsText(DecodeToneOfBox(edit_, box).Value())));
}

// Disabling every box first means switching formats never leaves a box from the previous format
// enabled; only the boxes BoxesOfFormat names are enabled again.
void Frm2Tone::EnableToneBoxes(int format) {
    for (QLineEdit* box : toneBoxes_)
        box->setEnabled(false);
    for (int box : BoxesOfFormat(format))
        toneBoxes_[static_cast<std::size_t>(box)]->setEnabled(true);
}

// In this file only the tone boxes install this dialog as a filter, so any QLineEdit seen here is
// a tone box. Its text is replaced by the form DecodeBoxTextOnLeaving gives, and the event is
// passed on unchanged.
bool Frm2Tone::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            box->setText(FromUtf8(DecodeBoxTextOnLeaving(box->text().toStdString())));
    return QDialog::eventFilter(watched, event);
}

void Frm2Tone::OnOk() {
    // Encode and decode lists are written the same way, each through its own list description.
    for (const std::vector<List>* lists : {&encodeLists_, &decodeLists_})
        for (const List& list : *lists)
            StoreTwoTonePosition(list.list, edit_, list.box->currentIndex());
    edit_.SideTone = sideTone_->isChecked() ? 1 : 0;

    std::array<double, kDecodeToneBoxCount> tones{};
    // Each box is read once, and its text is rewritten as the plain number that will be stored, so
    // the box afterwards shows exactly what OK kept.
    for (std::size_t box = 0; box < tones.size(); ++box) {
        tones[box] = DecodeBoxValueAtOk(toneBoxes_[box]->text().toStdString());
        toneBoxes_[box]->setText(FromUtf8(PlainNumberText(tones[box])));
    }
    StoreDecodeSettings(edit_, decodeFormat_->currentIndex(), tones);

    // Commits a grid cell that is still being edited, so its value is part of the copy before the
    // copy is stored.
    grid_->CommitEditing();
    // Writes the working copy back to the codeplug; copy_.Store is called nowhere else in this
    // file, so Cancel leaves the codeplug as it was.
    copy_.Store();
    accept();
}

QString Frm2Tone::ShownTitle() const {
    return windowTitle();
}

// Rows follow the page order: encode lists, side tone, decode lists, then the tone boxes.
std::vector<ShownRow> Frm2Tone::ShownRows() const {
    std::vector<ShownRow> rows;
    const auto captionOf = [](const QWidget& control) {
        // A control's caption is the label named "lbl" plus the control's name minus its
        // three-letter prefix, for example "txtToneA" gives "lblToneA"; with no such label the
        // caption is empty.
        const auto* caption =
            control.parentWidget()->findChild<QLabel*>("lbl" + control.objectName().mid(3));
        return caption ? caption->text() : QString();
    };
    for (const List& list : encodeLists_)
        rows.push_back({captionOf(*list.box), list.box->currentText()});
    const BuiltInMessage check =
        sideTone_->isChecked() ? BuiltInMessage::CheckOn : BuiltInMessage::CheckOff;
    // The side tone value is shown as the built-in on or off text in the app's language, not as a
    // bare flag.
    rows.push_back({sideTone_->text(), FromUtf8(BuiltInMessages(check, app_.LanguageIndex))});
    for (const List& list : decodeLists_)
        rows.push_back({captionOf(*list.box), list.box->currentText()});
    for (const QLineEdit* box : toneBoxes_)
        rows.push_back({captionOf(*box), box->text()});
    return rows;
}

// One table, titled with the encode tab's caption, with the model's headings and each cell's text
// exactly as the grid shows it.
std::vector<ShownTable> Frm2Tone::ShownTables() const {
    ShownTable table;
    table.title = pages_->tabText(0);
    const CellGridModel& model = grid_->Model();
    for (int column = 0; column < model.columnCount(); ++column)
        table.headings << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << grid_->CellText({row, column});
        table.rows.push_back(cells);
    }
    return {table};
}

// The dialog lives on the stack and is destroyed on return; true only when OnOk reached accept.
bool Open2Tone(QWidget* parent, const AppState& app, Codeplug& codeplug) {
    Frm2Tone dialog(app, codeplug, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace krv

/*
 * Builds a dialog that lists the field differences held in a Comparison, under a heading that
 * names either the radio or the compared file. The constructor creates the heading, list, count
 * line, "no differences" sentence and the Copy and Close buttons. It stacks them vertically and
 * shows either the list with its count or the sentence alone, depending on whether any difference
 * exists. It then applies the language texts, bolds the heading and sizes the list from its font.
 * Copy gathers every row through AllLines and puts it on the clipboard, and ShowDifferencesModal
 * runs the dialog with exec.
 */
#include "ui/main/frm_differences.h"

#include "app/text_utils.h"
#include "ui/common/apply_language.h"
#include "ui/common/wrapped_label.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace krv {

namespace {

// Looks up the text for the language key and fills its placeholders from the values, in order.
QString Text(const AppState& app, int key, const std::vector<std::string>& values = {}) {
    return QString::fromStdString(FillPlaceholders(app.texts.GetLanguageText(key), values));
}

} // namespace

FrmDifferences::FrmDifferences(const AppState& app, const Comparison& comparison, QWidget* parent)
    : QDialog(parent) {
    setObjectName("FrmDifferences");
    // Chooses between the radio and file wordings for both the heading and the no-difference
    // sentence; only the file heading gets the file name.
    const bool radio = comparison.with == Comparison::With::Radio;

    lblCompared = AddWrappedLabel(this, "lblCompared");
    lblCompared->setText(radio ? Text(app, LanguageKey(7466))
                               : Text(app, LanguageKey(7467), {comparison.fileName}));

    lstDifferences = new QListWidget(this);
    lstDifferences->setObjectName("lstDifferences");
    // Several rows can be selected, but CopyAll still takes every row, whatever the selection.
    lstDifferences->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const FieldDifference& difference : comparison.differences)
        lstDifferences->addItem(QString::fromStdString(difference.Text()));

    lblCount = AddWrappedLabel(this, "lblCount");
    lblCount->setText(
        Text(app, LanguageKey(7469), {std::to_string(comparison.differences.size())}));
    lblSame = AddWrappedLabel(this, "lblSame");
    lblSame->setText(radio ? Text(app, LanguageKey(7465)) : Text(app, LanguageKey(7472)));

    auto* buttons = new QDialogButtonBox(this);
    cmdCopy = TextKey(buttons->addButton(QString(), QDialogButtonBox::ActionRole), 7470);
    cmdCopy->setObjectName("cmdCopy");
    cmdClose = TextKey(buttons->addButton(QString(), QDialogButtonBox::RejectRole), 7471);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setDefault(true);
    connect(cmdCopy, &QPushButton::clicked, this, &FrmDifferences::CopyAll);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCompared);
    layout->addWidget(lstDifferences, 1);
    layout->addWidget(lblCount);
    layout->addWidget(lblSame);
    layout->addStretch(); // keeps the sentence at the top when the list is hidden
    layout->addWidget(buttons);

    const bool same = comparison.differences.empty();
    lstDifferences->setVisible(!same);
    lblCount->setVisible(!same);
    lblSame->setVisible(same);
    cmdCopy->setEnabled(!same);

    ApplyLanguage(*this, app.texts);
    // The title is filled with the heading's text as it stands after ApplyLanguage, so title and
    // heading carry the same sentence.
    setWindowTitle(Text(app, LanguageKey(7464), {lblCompared->text().toStdString()}));
    QFont bold = lblCompared->font(); // after the language's font is given
    bold.setBold(true);
    lblCompared->setFont(bold);
    // Wide enough for a channel's frequency line without scrolling, as high as a dozen lines.
    const QFontMetrics metrics(lstDifferences->font());
    // The width of 56 zeros in the list's font; for example, 392 pixels gives the list a least
    // width of 392, or a dialog least width of 261 when nothing differs.
    const int lineWidth = metrics.horizontalAdvance(QString(56, QChar('0')));
    if (same) {
        setMinimumWidth(lineWidth * 2 / 3);
    } else {
        lstDifferences->setMinimumSize(lineWidth, metrics.height() * 12);
        // The first row starts current and focused, so the arrow keys work at once.
        lstDifferences->setCurrentRow(0);
        lstDifferences->setFocus();
    }
}

QString FrmDifferences::AllLines() const {
    QStringList lines;
    for (int row = 0; row < lstDifferences->count(); ++row)
        lines << lstDifferences->item(row)->text();
    // Every line ends with a newline, the last included: rows "a" and "b" give "a\nb\n". An empty
    // list gives an empty string rather than a lone newline.
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

void FrmDifferences::CopyAll() const {
    QApplication::clipboard()->setText(AllLines());
}

void ShowDifferencesModal(FrmDifferences& window) {
    window.exec();
}

} // namespace krv

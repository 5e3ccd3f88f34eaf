/*
 * Shows a two-entry language choice, preselected from LanguageIndex (2 selects the second entry,
 * any other value the first), and on OK passes the entry's position plus one to SelectLanguage.
 */
#include "ui/main/frm_language.h"

#include "app/language_choice.h"
#include "ui/common/one_field_dialog.h"

#include <QComboBox>

namespace krv {

namespace {

constexpr int kLabelGapTwips = 50;

} // namespace

FrmLanguage::FrmLanguage(AppState& app, const ProgramPaths& paths, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , paths_(paths) {
    setObjectName("FrmLanguage");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->addItem(QString::fromStdString(app.texts.GetLanguageText(1501)));
    Combo1->addItem(QString::fromStdString(app.texts.GetLanguageText(1502)));
    Combo1->setCurrentIndex(app.LanguageIndex == 2 ? 1 : 0);
    Combo1->setMinimumContentsLength(16);
    Combo1->setMinimumWidth(200);
    LayOutOneFieldDialog(*this, 1503, 1503, *Combo1, kLabelGapTwips, app.texts);
}

void FrmLanguage::accept() {
    // Maps the combo position back to the index form: 0 becomes 1 and 1 becomes 2.
    SelectLanguage(app_, paths_, static_cast<std::int16_t>(Combo1->currentIndex() + 1));
    QDialog::accept();
}

} // namespace krv

#include "ui/main/frm_language.h"

#include "app/language_choice.h"
#include "ui/common/apply_language.h"
#include "ui/common/one_field_dialog.h"

#include <QComboBox>
#include <QLabel>

namespace krv {

namespace {

constexpr int kLabelGapTwips = 50;

} // namespace

FrmLanguage::FrmLanguage(AppState& app, const ProgramPaths& paths, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , paths_(paths) {
    setObjectName("FrmLanguage");
    TextKey(this, 1503);
    auto* label = TextKey(new QLabel(this), 1503);
    label->setObjectName("Label1");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->addItem(QString::fromStdString(app.texts.GetLanguageText(1501)));
    Combo1->addItem(QString::fromStdString(app.texts.GetLanguageText(1502)));
    Combo1->setCurrentIndex(app.LanguageIndex == 2 ? 1 : 0);
    Combo1->setMinimumContentsLength(16);
    Combo1->setMinimumWidth(200);
    LayOutOneFieldDialog(*this, *label, *Combo1, kLabelGapTwips, app.texts);
}

void FrmLanguage::accept() {
    SelectLanguage(app_, paths_, static_cast<std::int16_t>(Combo1->currentIndex() + 1));
    QDialog::accept();
}

} // namespace krv

/*
 * Builds the model and band window, where both lists are disabled: the model list shows the
 * application's model text and the band list selects the current band code. OnOk accepts unchanged
 * when no band is selected or the code matches the current one. Otherwise it asks warning_: on OK
 * it sets the band, makes new data from initFolder_ and marks bandChanged_, and on Cancel it
 * rejects.
 */
#include "ui/editors/frm_model.h"

#include "app/built_in_messages.h"
#include "editing/band_list.h"
#include "files/band_profiles.h"
#include "files/new_data.h"
#include "ui/common/apply_language.h"
#include "ui/common/captioned_column.h"
#include "ui/common/ok_cancel_buttons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace krv {

namespace {

constexpr int kLabelGapTwips = 50;

QComboBox* DisabledList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setEnabled(false);
    return list;
}

} // namespace

bool AskBandChange(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    return box.exec() == QMessageBox::Ok;
}

FrmModel::FrmModel(const DataContext& context, std::filesystem::path initFolder, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , initFolder_(std::move(initFolder)) {
    setObjectName("FrmModel");
    TextKey(this, 2300);

    QComboBox* model = DisabledList(this, "cmbModel");
    model->addItem(QString::fromStdString(context_.app.modelText));
    model->setCurrentIndex(0);
    bands_ = DisabledList(this, "cmbBand");
    for (const std::string& band : BandList())
        bands_->addItem(QString::fromStdString(band));
    // A code past the end of the list selects nothing; OK then keeps the band.
    const int position = BandListPosition(context_.app.BandCode);
    // Example: a position of kBandListSize or above, or below 0, gives -1, so no band is selected.
    bands_->setCurrentIndex(position >= 0 && position < kBandListSize ? position : -1);

    QGridLayout* fields = CaptionedColumn(*this, kLabelGapTwips);
    AddCaptionedRow(*fields, 0, *CaptionOf(*this, *model, LanguageKey(2301)), *model);
    AddCaptionedRow(*fields, 1, *CaptionOf(*this, *bands_, LanguageKey(2302)), *bands_);

    LayOutAboveOkCancel(*this, fields, [this] { OnOk(); });
    ApplyLanguage(*this, context_.app.texts);
}

void FrmModel::SetBandChangeWarning(BandChangeWarning warning) {
    warning_ = std::move(warning);
}

void FrmModel::OnOk() {
    const int position = bands_->currentIndex();
    AppState& app = context_.app;
    // No selection, or the same band code: nothing to change.
    if (position < 0 || BandListCode(position) == app.BandCode) {
        accept();
        return;
    }
    const auto text = [&app](BuiltInMessage entry) {
        return QString::fromStdString(BuiltInMessages(entry, app.LanguageIndex));
    };
    // warning_ is AskBandChange unless SetBandChangeWarning has replaced it, so tests can answer
    // for the user.
    if (!warning_(this, text(BuiltInMessage::WarningTitle),
                  text(BuiltInMessage::FrequencyDataCleared))) {
        reject();
        return;
    }
    // The band is set in app before NewData runs on the context that refers to it.
    SetBand(app, static_cast<std::int16_t>(BandListCode(position)));
    NewData(context_, initFolder_);
    // Set only after the new data is made, just before accept.
    bandChanged_ = true;
    accept();
}

bool OpenModelSetup(QWidget* parent, const DataContext& context,
                    const std::filesystem::path& initFolder) {
    FrmModel dialog(context, initFolder, parent);
    dialog.exec();
    // Reports bandChanged_ rather than the exec result, since Cancel or a declined warning leaves
    // it false.
    return dialog.BandChanged();
}

} // namespace krv

/*
 * Builds the special call composer that opens over the DTMF editor: a call type list and a peer
 * code box that only shows for ANI. On OK, SpecialCallCode builds the code from the type, the peer
 * code and the editor's current separator and own ID texts. The code goes into the editor box that
 * last had the focus, and the composer closes. OnOk is the only place that writes into the editor.
 */
#include "ui/editors/frm_dtmf_special.h"

#include "editing/dtmf_codes.h"
#include "ui/common/apply_language.h"
#include "ui/common/captioned_column.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/editors/dtmf_boxes.h"
#include "ui/editors/editor_keys.h"
#include "ui/editors/frm_dtmf.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace krv {

namespace {

constexpr int kLabelGapTwips = 100;

} // namespace

FrmDTMFSpecial::FrmDTMFSpecial(FrmDTMF& editor, const AppState& app)
    : QDialog(&editor)
    , editor_(editor) {
    setObjectName("FrmDTMFSpecial");

    callType_ = new QComboBox(this);
    callType_->setObjectName("cmbCallType");
    for (const char* type : kSpecialCallTypeNames)
        callType_->addItem(type);
    InstallEditorKeys(*callType_);
    // Each type change shows or hides the peer row; the call at the end of the constructor sets
    // its first state.
    connect(callType_, &QComboBox::currentIndexChanged, this, [this] { ShowPeerCode(); });
    // Created with key 0; its text is set from the OPTION section once ApplyLanguage has run.
    QLabel* callTypeCaption = CaptionOf(*this, *callType_, 0);

    peerCode_ = NewDtmfIdBox(*this, "txtPeerCode");
    // The peer code starts as 000.
    peerCode_->setText("000");
    peerCaption_ = CaptionOf(*this, *peerCode_, 0);

    QGridLayout* fields = CaptionedColumn(*this, kLabelGapTwips);
    AddCaptionedRow(*fields, 0, *callTypeCaption, *callType_);
    AddCaptionedRow(*fields, 1, *peerCaption_, *peerCode_);
    LayOutAboveOkCancel(*this, fields, [this] { OnOk(); });

    setWindowTitle("DTMF Special Call");
    ApplyLanguage(*this, app.texts);
    callTypeCaption->setText(QString::fromStdString(app.texts.GetLanguageText("OPTION", "60064")));
    peerCaption_->setText(QString::fromStdString(app.texts.GetLanguageText("OPTION", "60076")));
    ShowPeerCode();
}

// The peer's code belongs to a call to another radio (ANI) only.
void FrmDTMFSpecial::ShowPeerCode() {
    const bool ani = callType_->currentIndex() == static_cast<int>(SpecialCallType::kAni);
    peerCaption_->setVisible(ani);
    peerCode_->setVisible(ani);
}

void FrmDTMFSpecial::OnOk() {
    // The list is filled from kSpecialCallTypeNames, so its index is cast straight to
    // SpecialCallType and relies on the two having the same order.
    const auto type = static_cast<SpecialCallType>(callType_->currentIndex());
    const std::string code =
        SpecialCallCode(type, peerCode_->text().toStdString(),
                        editor_.SeparatorText().toStdString(), editor_.OwnIdText().toStdString());
    // A kill or stun box never gets here, since OnSpecial does not open the composer for them.
    editor_.SetCodeText(editor_.CurDTMFEditID(), QString::fromStdString(code));
    accept();
}

void OpenDtmfSpecialCall(FrmDTMF& editor, const AppState& app) {
    FrmDTMFSpecial dialog(editor, app);
    dialog.exec();
}

} // namespace krv

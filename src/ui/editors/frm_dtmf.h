#pragma once

#include "app/app_state.h"
#include "codeplug/dtmf_settings.h"
#include "editing/dtmf_codes.h"
#include "editing/dtmf_lists.h"
#include "ui/common/shown_rows.h"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QWidget;

namespace krv {

// The DTMF settings editor: the sixteen memory codes, the PTT ID, kill and stun codes, the own
// ID and the timing lists. It loads the record when it opens (correcting out-of-range values in
// the record as it goes) and stores every field on OK; Cancel stores nothing. Loading fills
// every control, so the printout asks it what it shows without showing it.
class FrmDTMF : public QDialog, public ShownRowsSource {
    Q_OBJECT

public:
    FrmDTMF(const AppState& app, DtmfSettings& settings, QWidget* parent = nullptr);

    // The code box that last received the focus (see kDtmfCodeBoxCount); 0 when none has.
    int CurDTMFEditID() const { return curDTMFEditID_; }

    // What the special call composer reads and writes while it is open over this dialog.
    QString SeparatorText() const;
    QString OwnIdText() const;
    void SetCodeText(int box, const QString& text);

    QString ShownTitle() const override;
    std::vector<ShownRow> ShownRows() const override;

public slots:
    // Cancel, Escape and closing: nothing is stored, not even by an OK pressed just before.
    void reject() override;

private:
    struct List {
        QComboBox* box;
        QLabel* caption;
        DtmfList list;
    };

    void BuildControls();
    QWidget* BuildMemoryCodes();
    QLayout* BuildPttIdCodes();
    QLayout* BuildSettings();
    QLineEdit* AddCodeBox(QWidget& parent, int box, std::size_t length);
    void ApplyOptionCaptions();
    void ShowRecord();
    void FollowOwnId();
    void OnSeparatorPicked();
    void OnSpecial();
    void OnOk();
    void Store();

    const AppState& app_;
    DtmfSettings& settings_;
    int curDTMFEditID_ = 0;
    bool storing_ = false;
    std::string ownId_;     // as the codes last followed it
    std::string separator_; // likewise

    std::array<QLineEdit*, kDtmfCodeBoxCount> codeBoxes_{};
    std::array<QLabel*, kDtmfCodeBoxCount> codeCaptions_{};
    std::vector<List> lists_;
    QComboBox* separatorList_ = nullptr;
    QLineEdit* ownIdBox_ = nullptr;
    QLabel* ownIdCaption_ = nullptr;
    QCheckBox* sideTone_ = nullptr;
};

// Opens the editor modally; true when OK stored the settings.
bool OpenDtmfSettings(QWidget* parent, const AppState& app, DtmfSettings& settings);

} // namespace krv

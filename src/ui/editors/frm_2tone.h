#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "editing/settings_working_copy.h"
#include "editing/two_tone_decode.h"
#include "editing/two_tone_grid.h"
#include "editing/two_tone_lists.h"
#include "ui/common/shown_rows.h"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace krv {

class CellGridView;

// The 2-Tone editor: the code list with its timing on the encode page, the decode format with
// its tones on the decode page. It edits a working copy of the settings record; OK stores the
// copy as one unit, Cancel drops it.
class Frm2Tone : public QDialog, public ShownRowsSource {
    Q_OBJECT

public:
    // Takes the working copy and fills every control from it, so the printout can ask the dialog
    // what it shows without showing it.
    Frm2Tone(const AppState& app, Codeplug& codeplug, QWidget* parent = nullptr);

    const TwoToneSettings& WorkingCopy() const { return copy_.Held().twoTone; }

    QString ShownTitle() const override;
    std::vector<ShownRow> ShownRows() const override;
    std::vector<ShownTable> ShownTables() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct List {
        QComboBox* box;
        TwoToneList list;
    };

    QWidget* BuildEncodePage();
    QWidget* BuildDecodePage();
    QComboBox* AddList(QWidget& page, const TwoToneList& list, std::vector<List>& lists);
    void SetCaptions();
    void ShowWorkingCopy();
    void EnableToneBoxes(int format);
    void OnOk();

    const AppState& app_;
    SettingsWorkingCopy copy_;
    TwoToneSettings& edit_;
    TwoToneGridRules gridRules_;

    QTabWidget* pages_ = nullptr;
    CellGridView* grid_ = nullptr;
    std::vector<List> encodeLists_;
    std::vector<List> decodeLists_;
    QCheckBox* sideTone_ = nullptr;
    QComboBox* decodeFormat_ = nullptr;
    std::array<QLineEdit*, kDecodeToneBoxCount> toneBoxes_{};
};

// Opens the dialog modally; true when OK stored the settings, after which the main window shows
// its channel list afresh (channels may have moved to another code).
bool Open2Tone(QWidget* parent, const AppState& app, Codeplug& codeplug);

} // namespace krv

#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "editing/five_tone_grid.h"
#include "editing/five_tone_lists.h"
#include "editing/five_tone_special.h"
#include "editing/settings_working_copy.h"
#include "ui/common/shown_rows.h"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace krv {

class CellGridView;

// Where the special call editor puts its call: a code list entry or a PTT ID code box.
enum class SpecialCallTarget { kCodeList = 0, kPttIdBegin = 1, kPttIdEnd = 2 };

// The 5-Tone editor: the radio's own ID and signalling settings, the eight info codes with their
// decode functions, the PTT ID codes and the list of 100 codes. It edits a working copy of the
// settings record; OK stores the copy as one unit (and the decode time beside it), Cancel drops
// it and changes nothing.
class Frm5Tone : public QDialog, public ShownRowsSource {
    Q_OBJECT

public:
    // Takes the working copy and fills every control from it, so the printout can ask the dialog
    // what it shows without showing it.
    Frm5Tone(const AppState& app, Codeplug& codeplug, QWidget* parent = nullptr);

    const FiveToneSettings& WorkingCopy() const { return copy_.Held().fiveTone; }

    QString ShownTitle() const override;
    std::vector<ShownRow> ShownRows() const override;
    std::vector<ShownTable> ShownTables() const override;

    // What the special call editor reads and writes.
    QString OwnIdText() const;
    // The code list entry of the grid's current row (0 without one).
    int CurrentEntry() const;
    int AniSeparator() const { return edit_.AniSeparator; }
    void SetAniSeparator(int separator) {
        edit_.AniSeparator = static_cast<std::int16_t>(separator);
    }
    // Puts a composed call into a code list entry and shows it in the entry's row.
    void PutSpecialCall(int entry, const SpecialCallChoice& choice, const QString& typeText,
                        const QString& description);
    // Replaces a PTT ID code box's text (as the editor stores it).
    void SetPttIdCode(SpecialCallTarget target, const QString& code);

    // Stores the info code area into info code `number` (1..8).
    void SaveInfoCode(int number);
    // Shows the info code the number list selects.
    void ShowInfoCode();
    // The kill, stun and wake check, with its messages.
    bool IsInfoKillStunWakenOK();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct List {
        QComboBox* box;
        FiveToneList list;
    };
    struct PttIdFrame {
        QGroupBox* frame;
        QComboBox* standard;
        QComboBox* duration;
        QLineEdit* code;
        QPushButton* special;
        FiveToneCode FiveToneSettings::*field;
    };

    QWidget* BuildSettingsPage();
    QWidget* BuildInfoPage();
    QWidget* BuildCodePage();
    void BuildPttIdFrame(QWidget& page, PttIdFrame& frame, const char* name);
    QComboBox* NewList(QWidget& parent, const char* name, const TextList& items);
    QLineEdit* NewCodeBox(QWidget& parent, const char* name, int maxLength);
    void SetCaptions();
    void ShowWorkingCopy();
    void ShowStandardText(const QString& name);
    void EnablePauseTime();
    void OnInfoNumberChosen(int position);
    void OnInfoFunctionChosen(int function);
    void OnOwnIdLeft();
    // Stores everything with the own ID the box holds and rewrites the codes for it.
    void ApplyOwnId();
    void StoreAll();
    void OpenSpecial(SpecialCallTarget target);
    void OnGridDoubleClicked();
    void OnOk();
    std::string Text(const char* section, const char* key) const;

    const AppState& app_;
    Codeplug& codeplug_;
    SettingsWorkingCopy copy_;
    FiveToneSettings& edit_;
    FiveToneGridRules gridRules_;
    std::uint8_t decodeTime_; // stored beside the record at OK only
    int curInfoCodeId_ = 0;

    QTabWidget* pages_ = nullptr;
    QLineEdit* ownId_ = nullptr;
    std::vector<List> lists_;
    QComboBox* decodeTimeList_ = nullptr;
    QCheckBox* sideTone_ = nullptr;
    QPlainTextEdit* standards_ = nullptr;
    QComboBox* infoNumber_ = nullptr;
    QGroupBox* infoFrame_ = nullptr;
    QComboBox* infoFunction_ = nullptr;
    QComboBox* infoResponse_ = nullptr;
    QLineEdit* infoDigits_ = nullptr;
    QLineEdit* infoName_ = nullptr;
    std::array<PttIdFrame, 2> pttIds_{};
    CellGridView* grid_ = nullptr;
    QPushButton* codeSpecial_ = nullptr;
};

// Opens the dialog modally; true when OK stored the settings, after which the main window shows
// its channel list afresh (channels may have moved to another code).
bool Open5Tone(QWidget* parent, const AppState& app, Codeplug& codeplug);

} // namespace krv

#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "codeplug/list_helpers.h"
#include "editing/function_settings_lists.h"
#include "ui/common/shown_rows.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace krv {

// The function settings dialog: the radio-wide options as lists, check boxes, the power-on
// message and the power-on password. Every change goes into an edit buffer first; OK copies the
// buffer into the records as one, Cancel and closing discard it. Loading fills every control,
// so the printout asks it what it shows without showing it.
class FrmOption : public QDialog, public ShownRowsSource {
    Q_OBJECT

public:
    // Fills every control from the records.
    FrmOption(const AppState& app, Codeplug& codeplug, QWidget* parent = nullptr);

    // 1 shows the password label and box; any other value hides them.
    void EnablePassWord(int value);
    // A valid channel below 23 while the channel mode offers channels 1 to 22 only.
    bool InUChannel1(int number) const;

    const OptionSettings& OptionEditBuffer() const { return edit_; }

    QString ShownTitle() const override;
    std::vector<ShownRow> ShownRows() const override;

private:
    struct List {
        QComboBox* box;
        OptionList list;
    };

    void BuildControls();
    QComboBox* AddList(const OptionList& list);
    QString CaptionText(const QWidget& control) const;
    QWidget* BuildCheckBoxes();
    void SetChecked(const char* name, int value);
    bool IsChecked(const char* name) const;
    void ShowRecord();
    void ShowOption1702Coupling(bool secondEntry);
    void RebuildChannelList();
    void OnListChanged(const List& list);
    void OnOk();

    const AppState& app_;
    Codeplug& codeplug_;
    OptionSettings edit_;
    bool loaded_ = false;

    std::vector<List> lists_;
    QComboBox* option1702_ = nullptr;
    QComboBox* option1703_ = nullptr;
    QComboBox* option1796_ = nullptr;
    QComboBox* channel_ = nullptr;
    QComboBox* extendedChannels_ = nullptr;
    std::vector<QLineEdit*> messageBoxes_;
    QLabel* passwordLabel_ = nullptr;
    QLineEdit* password_ = nullptr;
};

// Opens the dialog modally; true when OK stored the settings, after which the main window shows
// them (its list and tree).
bool OpenFunctionSettings(QWidget* parent, const AppState& app, Codeplug& codeplug);

} // namespace krv

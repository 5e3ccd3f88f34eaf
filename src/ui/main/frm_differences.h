#pragma once

#include "app/app_state.h"
#include "editing/codeplug_compare.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace krv {

// What the program's data was compared with: the radio, or a data file of this name.
struct Comparison {
    enum class With { Radio, File };
    With with = With::Radio;
    std::string fileName;
    std::vector<FieldDifference> differences;
};

// Shows every field where the program's data differs from the radio or a file, one line each
// ("CH 12 RX Frequency: 462.56250 MHz → 462.57500 MHz", the program's value first), with their
// count; when nothing differs, a sentence says so in place of the empty list. Copy puts every
// line on the clipboard; Close and Esc close it.
class FrmDifferences : public QDialog {
    Q_OBJECT

public:
    FrmDifferences(const AppState& app, const Comparison& comparison, QWidget* parent = nullptr);

    // Every line the list shows, one a line.
    QString AllLines() const;
    void CopyAll() const;

private:
    QLabel* lblCompared = nullptr;
    QListWidget* lstDifferences = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* lblSame = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdClose = nullptr;
};

// How a command shows its differences window: modal unless a test looks at it instead.
using DifferencesWindowHook = std::function<void(FrmDifferences& window)>;
void ShowDifferencesModal(FrmDifferences& window);

} // namespace krv

#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/codeplug.h"
#include "factory/production_file.h"
#include "ui/common/file_dialogs.h"

#include <QDialog>

#include <array>

class QCheckBox;

namespace krv {

// The factory's automatic test export: the sections whose memory blocks the production station
// is to be told of, and Export, which writes the production file (".EPM") from the records.
// Nothing goes to the radio and the records do not change. AutoTestMode is on while the window
// is open. Its texts are the production line's own, in Chinese whatever the program's language.
class Frm_AutoTest : public QDialog {
    Q_OBJECT

public:
    Frm_AutoTest(AppState& app, const Codeplug& codeplug, MessageSink& messages,
                 QWidget* parent = nullptr);
    ~Frm_AutoTest() override;

    void SetFileDialogs(FileDialogPair dialogs);

    // The boxes' states as the export takes them.
    ProductionSections Sections() const;

    void done(int result) override;

private:
    void OnExport();

    AppState& app_;
    const Codeplug& codeplug_;
    MessageSink& messages_;
    std::array<QCheckBox*, kProductionBoxCount> boxes_{};
    FileDialogPair dialogs_ = StandardFileDialogPair("EPM");
};

// Shows the window modally.
void OpenAutoTest(QWidget* parent, AppState& app, const Codeplug& codeplug, MessageSink& messages);

} // namespace krv

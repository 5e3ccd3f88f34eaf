#pragma once

#include "app/app_state.h"
#include "app/program_paths.h"
#include "platform/settings_store.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;

namespace krv::test {

// A program folder of its own with two small language files in which every key's text names its
// language and key: English "E1001", Chinese "中1001" (fonts: OTHER/20 and OTHER/21 as below),
// the application state with English selected, and a settings store in the same folder.
class UiFixture {
public:
    static constexpr const char* kEnglishFont = "DejaVu Sans";
    static constexpr int kEnglishFontSize = 10;
    static constexpr const char* kChineseFont = "Noto Sans CJK SC";
    static constexpr int kChineseFontSize = 12;

    UiFixture();

    static QString English(int key) { return QString("E%1").arg(key); }
    static QString Chinese(int key) { return QString("中%1").arg(key); }

    // The text a key has in the selected language.
    QString Text(int key) const;
    void Select(std::int16_t LanguageIndex);

    AppState app;
    std::unique_ptr<ProgramPaths> paths;
    std::unique_ptr<SettingsStore> settings;
    QString settingsFile;

private:
    QTemporaryDir folder_;
};

// A program folder whose language files are the shipped ones.
ProgramPaths ShippedProgramFolder();

// Runs `answer` on the next modal window once it is up (a message box or dialog opened by the
// code under test), from within that window's own event loop.
void AnswerNextModal(std::function<void(QWidget& modal)> answer);

} // namespace krv::test

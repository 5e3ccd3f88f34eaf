/*
 * Writes each picture twice, once per language, to "<name>_<suffix>.png" in the given folder. It
 * builds a scratch settings store, loads the sample data and collects the picture list. Then, for
 * each language, it builds each window fresh, lets pending events run, grabs the pictured widget
 * and hides it. The data is shared by all pictures, so whatever one picture writes into it stays
 * for the pictures after it and for the second language.
 */
#include "screenshots.h"

#include "screenshot_pictures.h"
#include "screenshot_sample_data.h"

#include "app/language_choice.h"
#include "ui/common/qt_texts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

namespace krv {

namespace {

struct Language {
    std::int16_t index;
    const char* suffix;
};

// The index is what SelectLanguage and FollowLanguageInQtTexts take, and the suffix ends the file
// name.
constexpr Language kLanguages[] = {{1, "en"}, {2, "zh"}};

// Moves the pictures out of each listed group in turn; only the groups named here are rendered.
std::vector<Picture> AllPictures() {
    std::vector<Picture> pictures;
    for (auto group :
         {MainWindowPictures, ChannelEditorPictures, FunctionEditorPictures, DtmfEditorPictures,
          TwoToneEditorPictures, RadioDialogPictures, FactoryWindowPictures, MessageBoxPictures}) {
        for (Picture& picture : group())
            pictures.push_back(std::move(picture));
    }
    return pictures;
}

} // namespace

int SaveScreenshots(ProgramData& data, const ProgramPaths& paths, const QString& folder) {
    QTextStream errors(stderr);
    if (!QDir().mkpath(folder)) {
        errors << "cannot create " << folder << "\n";
        return 1;
    }
    // The pictures must touch neither the user's window geometry nor the port setting.
    QTemporaryDir scratch;
    // The settings file sits in the temporary folder, which is removed when this function returns.
    SettingsStore settings = SettingsStore::InFile(scratch.filePath("settings.ini"));
    const Scene scene{data, paths, settings, scratch.path()};
    PutSampleData(data);
    const std::vector<Picture> pictures = AllPictures();
    int failures = 0;
    for (const Language& language : kLanguages) {
        SelectLanguage(data.app, paths, language.index);
        FollowLanguageInQtTexts(language.index);
        for (const Picture& picture : pictures) {
            QWidget* shown = nullptr;
            Window window = picture.make(scene, shown);
            window->show();
            // Lets the window lay itself out and run queued calls, such as a grid's GoTo, before
            // it is grabbed.
            QApplication::processEvents();
            QWidget& pictured = shown ? *shown : *window;
            const QString file =
                QDir(folder).filePath(QString("%1_%2.png").arg(picture.name, language.suffix));
            if (!pictured.grab().save(file)) {
                errors << "cannot write " << file << "\n";
                ++failures;
            }
            // Hidden, not closed: closing would ask the questions closing asks.
            pictured.hide();
            window->hide();
        }
    }
    // A single failed write is enough to make the exit code 1.
    return failures == 0 ? 0 : 1;
}

} // namespace krv

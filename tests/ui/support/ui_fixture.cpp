/*
 * Sets up UiFixture's private program folder: it writes generated English and Chinese language
 * files, places a settings store beside them, and selects English through the same language
 * selection the program uses. It also provides the path to the shipped program folder, and a
 * helper that polls the event loop until a modal window is up and then hands it to a callback.
 */
#include "ui_fixture.h"

#include "app/language_choice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace krv::test {

namespace {

// Every OTHER key the main window, the language dialog and the About window look up.
const int kKeys[] = {101,  102,  1000, 1001, 1002, 1003, 1004, 1005, 1006, 1010, 1011, 1020,
                     1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1030, 1031, 1032, 1033,
                     1040, 1041, 1042, 1043, 1050, 1051, 1052, 1053, 1060, 1061, 1070, 1071,
                     1072, 1073, 1074, 1501, 1502, 1503, 1804, 2012, 2100, 2101, 2200, 2401,
                     2601, 2720, 5021, 5028, 6101, 6102, 7462, 7463, 8000, 8001};

// Writes an [OTHER] section with the font under key 20 and the size under key 21, then one line
// per key in kKeys. Example: key 1001 with English gives "1001=E1001". If the file cannot be
// opened, qFatal ends the test run.
void WriteLanguageFile(const QString& file, const QString& font, int size, QString (*text)(int)) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file));
    QString content = QString("[OTHER]\n20=%1\n21=%2\n").arg(font).arg(size);
    for (const int key : kKeys)
        content += QString("%1=%2\n").arg(key).arg(text(key));
    out.write(content.toUtf8());
}

} // namespace

// The language folder must exist before the files are written into it. The program path lies
// inside the temporary folder, so the language selection reads the generated files.
UiFixture::UiFixture() {
    const QDir program(folder_.path());
    program.mkpath("language");
    WriteLanguageFile(program.filePath("language/english.ini"), kEnglishFont, kEnglishFontSize,
                      &English);
    WriteLanguageFile(program.filePath("language/chinese.ini"), kChineseFont, kChineseFontSize,
                      &Chinese);
    paths = std::make_unique<ProgramPaths>(program.filePath("krv660-cps").toStdString(),
                                           std::filesystem::path());
    settingsFile = program.filePath("user-settings.ini");
    settings = std::make_unique<SettingsStore>(SettingsStore::InFile(settingsFile));
    // Runs last, because the selection needs `paths` to be set.
    Select(1);
}

// Index 2 gives the Chinese text, and every other index gives English.
QString UiFixture::Text(int key) const {
    return app.LanguageIndex == 2 ? Chinese(key) : English(key);
}

void UiFixture::Select(std::int16_t LanguageIndex) {
    SelectLanguage(app, *paths, LanguageIndex);
}

ProgramPaths ShippedProgramFolder() {
    // KRV_BIN_DIR comes from the build, so this path points at the built program's folder and its
    // shipped files.
    return ProgramPaths(std::filesystem::path(KRV_BIN_DIR) / "krv660-cps", {});
}

// A timer with a zero interval fires on every pass of the event loop, including the nested loop a
// modal window runs. So it keeps polling until a modal widget is active, then stops, schedules its
// own deletion, and only then calls `answer`. It is parented to qApp so it lives until that point.
void AnswerNextModal(std::function<void(QWidget& modal)> answer) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(*modal);
        }
    });
    poll->start(0);
}

} // namespace krv::test

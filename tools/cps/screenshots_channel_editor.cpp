/*
 * Saves pictures of the channel editor opened on a fixed sample codeplug, in each of two
 * languages. SampleCodeplug fills three channel slots. Each Scene names a picture and the channel
 * number the editor opens on. SaveChannelEditorScreenshots shows, grabs and closes one dialog per
 * scene and language, and counts the writes that fail.
 */
#include "screenshots_channel_editor.h"

#include "app/language_choice.h"
#include "codeplug/codeplug.h"
#include "ui/editors/frm_ch_edit.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace krv {

namespace {

// Messages are not part of a picture.
class SilentSink : public MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};

struct Scene {
    const char* name;
    int number;
};

// Channel 12 is not in the sample table, which holds 5, 10 and 203.
constexpr Scene kScenes[] = {
    {"channel_empty", 12}, {"channel_repeater", 10}, {"channel_locked", 5}, {"channel_vfo", 203}};

// Marked valid and given the same receive and transmit tone codes; the frequency and name are
// stored as given.
ChannelRecord Channel(int number, const char* rx, const char* name) {
    ChannelRecord channel = NewChannelRecord(number);
    channel.Valid = 1;
    channel.RxFrequency.Assign(rx);
    channel.Name.Assign(name);
    channel.RxTone.Assign("0107");
    channel.TxTone.Assign("FFFF");
    return channel;
}

Codeplug SampleCodeplug() {
    Codeplug codeplug;
    ChannelTable& table = codeplug.channels;
    // Differs from the plain channel by its offset direction, offset frequency, transmit tone and
    // bandwidth.
    ChannelRecord repeater = Channel(10, "046265000", "REPEAT");
    repeater.OffsetDirection = 2;
    repeater.OffsetFrequency.Assign("000500000");
    repeater.TxTone.Assign("0214");
    repeater.Bandwidth = 0;
    // Three slots are filled in order and ChannelCount is set to 3 to match.
    table.entries[0] = Channel(5, "046262500", "LOCAL5");
    table.entries[1] = repeater;
    table.entries[2] = Channel(203, "046255000", "");
    table.ChannelCount = 3;
    return codeplug;
}

} // namespace

int SaveChannelEditorScreenshots(AppState& app, const ProgramPaths& paths, const QString& folder) {
    QTextStream errors(stderr);
    SilentSink messages;
    Codeplug codeplug = SampleCodeplug();
    int failures = 0;
    for (const auto& [index, suffix] : {std::pair<std::int16_t, const char*>{1, "en"}, {2, "zh"}}) {
        SelectLanguage(app, paths, index);
        for (const Scene& scene : kScenes) {
            // A new dialog per scene, destroyed at the end of the iteration.
            FrmCHEdit dialog(app, codeplug, messages, scene.number);
            dialog.show();
            QApplication::processEvents();
            const QString file =
                QDir(folder).filePath(QString("%1_%2.png").arg(scene.name, suffix));
            if (!dialog.grab().save(file)) {
                errors << "cannot write " << file << "\n";
                ++failures;
            }
            dialog.close();
        }
    }
    // A count of failed pictures, not an exit code; the caller adds it to its own.
    return failures;
}

} // namespace krv

/*
 * Pictures the progress window for a read and for a write, and the differences window against the
 * radio and against a file, each with a changed copy and with an identical one. It also pictures
 * the port dialog with a fixed device list and its setup file in the scratch folder, and the
 * password dialog. Each differences picture compares the sample codeplug with its own copy, so the
 * shared data is never changed.
 */
#include "screenshot_pictures.h"

#include "editing/codeplug_compare.h"
#include "ui/main/frm_com_set.h"
#include "ui/main/frm_differences.h"
#include "ui/main/frm_pass_word.h"
#include "ui/main/frm_progress.h"

#include <QDir>

namespace krv {

namespace {

Picture ProgressPicture(const char* name, LinkOperation operation) {
    return {name, [operation](const Scene& s, QWidget*&) -> Window {
                auto window = std::make_unique<FrmProgress>(s.data.app, operation);
                // A value partway through, so the bar shows as partly filled.
                window->SetProgressValue(42);
                return window;
            }};
}

// The differences window over the sample data; `changed` makes what it is compared with differ.
Picture DifferencesPicture(const char* name, Comparison::With with, bool changed) {
    return {name, [with, changed](const Scene& s, QWidget*&) -> Window {
                // The comparison partner is a copy on the heap; the changes below touch only the
                // copy.
                const auto other = std::make_unique<Codeplug>(s.data.codeplug);
                if (changed) {
                    // Changes at most the first two channels, and fewer if the table holds fewer.
                    for (int i = 0; i < 2 && i < other->channels.ChannelCount; ++i) {
                        ChannelRecord& channel = other->channels.entries[i];
                        // Swaps power 0 and 2: channel 1 has power 2 and becomes 0, and a power of
                        // 1 becomes 2.
                        channel.Power = channel.Power == 0 ? 2 : 0;
                        // With i = 0 the name becomes "REPEAT1", stored in a seven-character
                        // field.
                        channel.Name = FixedText<7>("REPEAT" + std::to_string(i + 1));
                    }
                    // Flips the two lowest bits, so the option section shows a difference as well.
                    other->settings.option.Option1705 ^= 3;
                }
                const Comparison comparison{
                    with, "club.dat", CompareCodeplugs(s.data.codeplug, *other, s.data.app.texts)};
                return std::make_unique<FrmDifferences>(s.data.app, comparison);
            }};
}

} // namespace

std::vector<Picture> RadioDialogPictures() {
    return {
        ProgressPicture("progress_read", LinkOperation::Read),
        ProgressPicture("progress_write", LinkOperation::Write),
        DifferencesPicture("differences_radio", Comparison::With::Radio, true),
        DifferencesPicture("differences_radio_same", Comparison::With::Radio, false),
        DifferencesPicture("differences_file", Comparison::With::File, true),
        DifferencesPicture("differences_file_same", Comparison::With::File, false),
        {"com_set",
         [](const Scene& s, QWidget*&) -> Window {
             // Kept in the scratch folder so the dialog never reads or writes the user's port
             // setting.
             const QString mySetup = QDir(s.scratchFolder).filePath("mysetup.ini");
             // The device list comes from this lambda, so the picture shows the same two ports
             // whatever the machine has.
             return std::make_unique<FrmComSet>(s.data.app, mySetup.toStdString(), [] {
                 return std::vector<SerialDeviceInfo>{
                     {"/dev/ttyS0", ""},
                     {"/dev/ttyUSB0", "USB2.0-Serial (QinHeng Electronics, 1a86:7523)"}};
             });
         }},
        {"password",
         [](const Scene& s, QWidget*&) -> Window {
             return std::make_unique<FrmPassWord>(s.data.app, "1234");
         }},
    };
}

} // namespace krv

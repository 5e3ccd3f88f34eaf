#include "screenshot_pictures.h"

#include "ui/editors/frm_ch_edit.h"

namespace krv {

namespace {

// Messages are not part of a picture.
class SilentSink : public MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};

// The editor opened on one channel number of the sample data.
Picture EditorPicture(const char* name, int number) {
    return {name, [number](const Scene& scene, QWidget*&) -> Window {
                static SilentSink messages;
                return std::make_unique<FrmCHEdit>(scene.data.app, scene.data.codeplug, messages,
                                                   number);
            }};
}

} // namespace

std::vector<Picture> ChannelEditorPictures() {
    return {EditorPicture("channel_empty", 12), EditorPicture("channel_repeater", 10),
            EditorPicture("channel_locked", 5), EditorPicture("channel_vfo", 203)};
}

} // namespace krv

/*
 * Builds undo step names as language-file keys rather than finished text, and turns them into
 * display text on demand. CommandStepName looks a command up in a fixed table and falls back to
 * the menu caption. StepText resolves the key each time it is called, so a step's text can be
 * rebuilt after the language changes.
 */
#include "ui/main/step_names.h"

#include "app/text_utils.h"
#include "codeplug/channel_record.h"

#include <utility>

namespace krv {

namespace {

// A numbered key in the "OTHER" section, the number kept as its decimal string.
StepName Key(int key) {
    return {"OTHER", std::to_string(key), {}};
}

// A key in the "OPTION" section, given already as a string.
StepName OptionKey(const char* key) {
    return {"OPTION", key, {}};
}

} // namespace

StepName CommandStepName(MainCommand command, const QString& caption) {
    using C = MainCommand;
    // The channel commands name what they did; an editor's step is named by its window caption
    // (DTMF's is its menu entry's, the window having no caption of its own).
    const std::pair<MainCommand, StepName> names[] = {
        {C::ChannelDelete, Key(7440)},
        {C::ChannelCut, Key(7441)},
        {C::ChannelPaste, Key(7442)},
        {C::FileImportChannels, Key(7443)},
        {C::FunctionSettings, Key(1701)},
        {C::Dtmf, Key(1023)},
        {C::TwoTone, OptionKey("60051")},
        {C::FiveTone, OptionKey("60052")},
        {C::Scan, Key(2400)},
        {C::Alert, Key(2600)},
        {C::ContactBook, Key(1800)},
        {C::ModelInfo, Key(2300)},
        {C::EmbeddedRead, Key(1028)},
    };
    for (const auto& [listed, name] : names)
        if (listed == command)
            return name;
    // An unlisted command gets no key, so StepText shows the caption alone.
    return {{}, {}, caption.toStdString()};
}

StepName ChannelEditStepName(int row) {
    StepName name = Key(7468);
    name.suffix = ChannelLabel(row);
    return name;
}

StepName OutsideChangeStepName() {
    return Key(7444);
}

QString StepText(const StepName& name, const LanguageTexts& texts) {
    // With no key the lookup is skipped. Both parts go through PlainCaption, and the space goes in
    // only when both are non-empty, so a key-only or suffix-only name gets no stray space.
    std::string text = name.key.empty()
                           ? std::string()
                           : PlainCaption(texts.GetLanguageText(name.section, name.key));
    if (!text.empty() && !name.suffix.empty())
        text += ' ';
    return QString::fromStdString(text + PlainCaption(name.suffix)).trimmed();
}

} // namespace krv

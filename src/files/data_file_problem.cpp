#include "files/data_file_problem.h"

#include "app/built_in_messages.h"
#include "app/language_texts.h"
#include "app/text_utils.h"

namespace krv {

namespace {

// The language key (section OTHER) of a reason; "%1" is the data file's name.
int ReasonKey(const DataFileOutcome& outcome) {
    using P = DataFileProblem;
    switch (outcome.problem) {
    case P::kMissing:
        return LanguageKey(2700); // "%1: the file does not exist."
    case P::kUnreadable:
        return LanguageKey(2701);
    case P::kNotDataFile:
        return LanguageKey(2702);
    case P::kTooShort:
        return LanguageKey(2703); // "%1: %2 bytes, expected %3."
    case P::kBadChannelCount:
        return LanguageKey(2704); // "%1: the channel count %2 ..."
    case P::kChannelFileMissing:
        return LanguageKey(2705); // "%1: the channel file %2 is missing."
    case P::kChannelFileShort:
        return LanguageKey(2706); // "%1: the channel file %2 has %3 bytes, expected %4."
    case P::kSaveNotCompleted:
        return LanguageKey(2707);
    case P::kNotWritten:
        break;
    case P::kNone:
        return 0;
    }
    // Why the system refused the write, where a user can do something about it.
    const std::error_condition why = outcome.error.default_error_condition();
    if (why == std::errc::no_such_file_or_directory || why == std::errc::not_a_directory)
        return LanguageKey(2708); // the folder is not there
    if (why == std::errc::permission_denied || why == std::errc::operation_not_permitted ||
        why == std::errc::read_only_file_system)
        return LanguageKey(2709);
    if (why == std::errc::no_space_on_device || why == std::errc::file_too_large)
        return LanguageKey(2710);
    return LanguageKey(2711);
}

} // namespace

std::string DataFileErrorText(const DataFileOutcome& outcome, const AppState& app) {
    const std::string text = BuiltInMessages(BuiltInMessage::FileError, app.LanguageIndex);
    const int key = ReasonKey(outcome);
    const std::string reason = key ? app.texts.GetLanguageText(key) : std::string();
    if (reason.empty())
        return text;
    std::vector<std::string> values = {outcome.file.filename().string()};
    const std::string companion = outcome.companion.filename().string();
    switch (outcome.problem) {
    case DataFileProblem::kTooShort:
        values.insert(values.end(), {GroupedNumber(outcome.size), GroupedNumber(outcome.expected)});
        break;
    case DataFileProblem::kBadChannelCount:
        values.push_back(std::to_string(outcome.channelCount));
        break;
    case DataFileProblem::kChannelFileMissing:
        values.push_back(companion);
        break;
    case DataFileProblem::kChannelFileShort:
        values.insert(values.end(),
                      {companion, GroupedNumber(outcome.size), GroupedNumber(outcome.expected)});
        break;
    default:
        break;
    }
    return text + "\n" + FillPlaceholders(reason, values);
}

} // namespace krv

#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "app/program_paths.h"
#include "codeplug/codeplug.h"
#include "files/data_document.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace krv {

// Messages of the core go to standard error, one per line.
class StreamMessageSink : public MessageSink {
public:
    explicit StreamMessageSink(std::ostream& out)
        : out_(out) {}
    void ShowMessage(const std::string& text) override;

private:
    std::ostream& out_;
};

// What a command line run holds: the program folder, the English texts, and the records with
// their document, starting as new data of band 49.
class CliSession {
public:
    explicit CliSession(const char* argv0);

    ProgramPaths paths;
    AppState app;
    StreamMessageSink messages;
    Codeplug codeplug;
    DataDocument document;

    DataContext Context() { return {codeplug, app, document, messages}; }

    // New data of the given band (the current one when none is given).
    void MakeNewData(std::optional<std::int16_t> bandCode = std::nullopt);
};

// Prints "krv660 <command>: <text>" to standard error and gives exit code 1.
int CliFailure(std::string_view command, std::string_view text);

// The value of "--band N" when given: nothing when absent; sets `error` for a bad value.
std::optional<std::int16_t> BandOption(const std::optional<std::string>& value, std::string& error);

} // namespace krv

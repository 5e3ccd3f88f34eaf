/*
 * Builds the state a command-line run works on, plus the helpers the subcommands share for
 * failures and for --band. The constructor loads the texts of language index 1, checks the factory
 * marker, then makes new data, so each subcommand starts from new data of the current band.
 * MakeNewData sets the band before NewData runs.
 */
#include "cli_session.h"

#include "app/text_utils.h"
#include "factory/factory_marker.h"
#include "files/band_profiles.h"
#include "files/new_data.h"

#include <iostream>

namespace krv {

void StreamMessageSink::ShowMessage(const std::string& text) {
    out_ << text << '\n';
}

CliSession::CliSession(const char* argv0)
    : paths(ProgramPaths::RunningExecutable(argv0), ProgramPaths::UserConfigRoot())
    , messages(std::cerr) {
    app.LanguageIndex = 1;
    app.texts.Load(paths.LanguageFilePath(app.LanguageFile));
    CheckFactoryMarker(paths.TestDataIni(), app, document);
    MakeNewData();
}

void CliSession::MakeNewData(std::optional<std::int16_t> bandCode) {
    SetBand(app, bandCode.value_or(app.BandCode));
    NewData(Context(), paths.InitFolder());
}

int CliFailure(std::string_view command, std::string_view text) {
    std::cerr << "krv660 " << command << ": " << text << '\n';
    return 1;
}

std::optional<std::int16_t> BandOption(const std::optional<std::string>& value,
                                       std::string& error) {
    if (!value)
        return std::nullopt;
    // The range 0 to 32767 keeps the cast to int16 in range. A number that parses must still be in
    // the band table, or the error lists the known codes.
    const auto code = ParseDecimal(*value, 0, 32767);
    if (!code || !IsKnownBand(static_cast<int>(*code))) {
        error = "--band needs a band code of the band table (" + KnownBandCodes() + "), not \"" +
                *value + "\"";
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*code);
}

} // namespace krv

/*
 * Builds new data by resetting the document and every record to defaults, leaving the VFO channel
 * alone. It then overlays an initial data file from the Init folder. The band's own file supplies
 * its settings and channels; when that file is absent, the shared file supplies settings only.
 * LoadInitialDataFile sets the saved copy at the end.
 */
#include "files/new_data.h"

#include "codeplug/frequency.h"
#include "codeplug/number_text.h"
#include "files/data_file.h"
#include "files/saved_copy.h"

#include <cmath>
#include <string>

namespace krv {

ChannelRecord DefaultVfoRecord(const AppState& app) {
    ChannelRecord vfo;
    vfo.Number = ChannelTable::kVfoChannel;
    vfo.Valid = 1;
    vfo.ScanSkip = 1;
    // The sum of the limits is rounded to whole MHz before halving, ties to even.
    const double middle = std::nearbyint(app.limits.rxLow + app.limits.rxHigh) / 2;
    vfo.RxFrequency.Assign(FrequencyToDigits(FormatDecimal(middle, 3, 4)));
    vfo.OffsetFrequency.Assign("000000000");
    // A leading NUL makes the name display as empty, because text ends at the first NUL.
    vfo.Name.Assign(std::string(1, '\0'));
    vfo.TxCtcssIndex = 20;
    vfo.RxCtcssIndex = 20;
    vfo.PttIdCode.Assign("00000");
    return vfo;
}

std::filesystem::path BandInitialDataFile(const std::filesystem::path& initFolder,
                                          std::int16_t bandCode) {
    // For example, band 49 in "Init" gives "Init/KRV660_49.dat".
    return initFolder / ("KRV660_" + std::to_string(bandCode) + ".dat");
}

std::filesystem::path SharedInitialDataFile(const std::filesystem::path& initFolder) {
    return initFolder / "KRV460_49.dat";
}

void NewData(const DataContext& context, const std::filesystem::path& initFolder) {
    DataDocument& document = context.document;
    // The document is reset before the records, so a new data set is always untitled, whether or
    // not an initial file loads.
    document.untitled = true;
    document.filePath = "new.dat";
    document.contactBookPath = "new.cb";

    Codeplug& codeplug = context.codeplug;
    SettingsRecord& settings = codeplug.settings;
    ResetDtmfSettings(settings.dtmf);
    ResetTwoToneSettings(settings.twoTone);
    ResetFiveToneSettings(settings.fiveTone, codeplug.FiveToneExtra);
    ResetOptionSettings(settings.option);
    codeplug.Option1734 = 0;
    codeplug.Option1735 = 0;
    codeplug.reserved = {};
    ResetScanSettings(settings.scan);
    ResetAlertSettings(settings.alert);
    ResetContactBook(codeplug.contactBook);

    // The VFO channel alone stays in effect if the shared file lacks channels or cannot be loaded.
    codeplug.channels = ChannelTable{};
    codeplug.channels.entries[0] = DefaultVfoRecord(context.app);
    codeplug.channels.ChannelCount = 1;

    const auto bandFile = BandInitialDataFile(initFolder, context.app.BandCode);
    // A band file whose presence cannot be checked is treated as absent, and the shared file is
    // used instead.
    std::error_code ignored;
    if (std::filesystem::exists(bandFile, ignored))
        LoadInitialDataFile(context, bandFile, true);
    else
        LoadInitialDataFile(context, SharedInitialDataFile(initFolder), false);
}

} // namespace krv

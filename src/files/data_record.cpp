/*
 * Converts between the codeplug in memory and the data file's record. Both directions copy the
 * same settings fields, but only MakeDataRecord deals with the model text, band and channel count.
 */
#include "files/data_record.h"

namespace krv {

DataRecord MakeDataRecord(const Codeplug& codeplug, std::int16_t bandCode) {
    DataRecord record;
    // Band and channel count are written here but never read back by ApplyDataRecord: the band
    // stays in AppState, and the channels come from the channel file.
    record.BandCode = bandCode;
    record.settings = codeplug.settings;
    record.ChannelCount = codeplug.channels.ChannelCount;
    record.contactBook = codeplug.contactBook;
    record.FiveToneExtra = codeplug.FiveToneExtra;
    record.Option1734 = codeplug.Option1734;
    record.Option1735 = codeplug.Option1735;
    record.reserved = codeplug.reserved;
    return record;
}

void ApplyDataRecord(const DataRecord& record, Codeplug& codeplug) {
    codeplug.settings = record.settings;
    codeplug.contactBook = record.contactBook;
    codeplug.FiveToneExtra = record.FiveToneExtra;
    codeplug.Option1734 = record.Option1734;
    codeplug.Option1735 = record.Option1735;
    codeplug.reserved = record.reserved;
}

} // namespace krv

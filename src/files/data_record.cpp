#include "files/data_record.h"

namespace krv {

DataRecord MakeDataRecord(const Codeplug& codeplug, std::int16_t bandCode) {
    const SettingsRecord& settings = codeplug.settings;
    DataRecord record;
    record.BandCode = bandCode;
    record.dtmf = settings.dtmf;
    record.twoTone = settings.twoTone;
    record.fiveTone = settings.fiveTone;
    record.option = settings.option;
    record.scan = settings.scan;
    record.alert = settings.alert;
    record.ChannelCount = codeplug.channels.ChannelCount;
    record.contactBook = codeplug.contactBook;
    record.FiveToneExtra = codeplug.FiveToneExtra;
    record.Option1734 = codeplug.Option1734;
    record.Option1735 = codeplug.Option1735;
    record.reserved = codeplug.reserved;
    return record;
}

void ApplyDataRecord(const DataRecord& record, Codeplug& codeplug) {
    SettingsRecord& settings = codeplug.settings;
    settings.dtmf = record.dtmf;
    settings.twoTone = record.twoTone;
    settings.fiveTone = record.fiveTone;
    settings.option = record.option;
    settings.scan = record.scan;
    settings.alert = record.alert;
    codeplug.contactBook = record.contactBook;
    codeplug.FiveToneExtra = record.FiveToneExtra;
    codeplug.Option1734 = record.Option1734;
    codeplug.Option1735 = record.Option1735;
    codeplug.reserved = record.reserved;
}

} // namespace krv

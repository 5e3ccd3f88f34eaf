/*
 * Copies the codeplug records and the band state into a snapshot, writes them back with RestoreTo,
 * and compares two snapshots member by member. The settings record is held behind a unique_ptr:
 * the constructor copies it into a new allocation, RestoreTo copies the pointed-to record back,
 * and operator== compares the records, not the pointers.
 */
#include "editing/record_snapshot.h"

namespace krv {

RecordSnapshot::RecordSnapshot(const Codeplug& codeplug, const AppState& app)
    : channels_(codeplug.channels)
    , settings_(std::make_unique<SettingsRecord>(codeplug.settings))
    , embedded_(codeplug.embedded)
    , contactBook_(codeplug.contactBook)
    , fiveToneExtra_(codeplug.FiveToneExtra)
    , option1734_(codeplug.Option1734)
    , option1735_(codeplug.Option1735)
    , reserved_(codeplug.reserved)
    , modelText_(app.modelText)
    , bandText_(app.bandText)
    , bandCode_(app.BandCode)
    , limits_(app.limits) {}

// The codeplug records and the app's band fields are both overwritten.
void RecordSnapshot::RestoreTo(Codeplug& codeplug, AppState& app) const {
    codeplug.channels = channels_;
    // The snapshot keeps its own settings copy, so restoring twice from one snapshot gives the
    // same result.
    codeplug.settings = *settings_;
    codeplug.embedded = embedded_;
    codeplug.contactBook = contactBook_;
    codeplug.FiveToneExtra = fiveToneExtra_;
    codeplug.Option1734 = option1734_;
    codeplug.Option1735 = option1735_;
    codeplug.reserved = reserved_;
    app.modelText = modelText_;
    app.bandText = bandText_;
    app.BandCode = bandCode_;
    app.limits = limits_;
}

bool RecordSnapshot::operator==(const RecordSnapshot& other) const {
    // Limits count as equal when their rx and tx low and high bounds all match.
    const auto sameLimits = [](const FrequencyLimits& a, const FrequencyLimits& b) {
        return a.rxLow == b.rxLow && a.rxHigh == b.rxHigh && a.txLow == b.txLow &&
               a.txHigh == b.txHigh;
    };
    // Settings compare by value through the pointers; two snapshots of equal records are equal
    // even though each owns its own allocation.
    return channels_ == other.channels_ && *settings_ == *other.settings_ &&
           embedded_ == other.embedded_ && contactBook_ == other.contactBook_ &&
           fiveToneExtra_ == other.fiveToneExtra_ && option1734_ == other.option1734_ &&
           option1735_ == other.option1735_ && reserved_ == other.reserved_ &&
           modelText_ == other.modelText_ && bandText_ == other.bandText_ &&
           bandCode_ == other.bandCode_ && sameLimits(limits_, other.limits_);
}

} // namespace krv

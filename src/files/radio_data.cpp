/*
 * Adopts a full radio read as new untitled data by setting the band, decoding the memory image
 * into records and taking the saved copy.
 */
#include "files/radio_data.h"

#include "codeplug/bulk_codec.h"
#include "codeplug/frequency.h"
#include "files/band_profiles.h"
#include "files/saved_copy.h"

namespace krv {

void TakeOverRadioData(const DataContext& context, std::int16_t bandCode,
                       const std::string& bandText) {
    SetBand(context.app, bandCode);
    context.app.bandText = bandText;
    // When the radio's text yields no limits, the limits set by SetBand for the code stay.
    if (const auto limits = BandLimitsFromText(bandText))
        context.app.limits = *limits;
    GetCommData(context.codeplug.image, context.codeplug);
    context.document.filePath = "new.dat";
    context.document.untitled = true;
    // The saved copy is taken last, after decoding, so freshly read data counts as unmodified.
    TakeSavedCopy(context);
}

} // namespace krv

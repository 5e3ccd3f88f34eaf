/*
 * Carries out each LinkData call on the program's own DataContext by forwarding it to the free
 * functions that work on the codeplug, its image, the application state and the document. The
 * stored ReadImage choice decides whether a read that is taken over also gets CorrectReadImage.
 */
#include "link/link_data_model.h"

#include "codeplug/bulk_codec.h"
#include "codeplug/section_codecs.h"
#include "files/band_profiles.h"
#include "files/radio_data.h"

namespace krv {

LinkDataModel::LinkDataModel(const DataContext& context, ReadImage readImage)
    : context(context)
    , readImage(readImage) {}

void LinkDataModel::InitCommData() {
    krv::InitCommData(context.codeplug.image);
}

bool LinkDataModel::SetCommData() {
    const EncodeOutcome outcome = krv::SetCommData(context.codeplug);
    // The failure is shown through the context's message sink here, so callers only get the
    // boolean.
    if (!outcome.Succeeded())
        context.messages.ShowMessage(EncodeFailureText(*outcome.failure));
    return outcome.Succeeded();
}

void LinkDataModel::TakeOverRead(const RadioIdentity& radio) {
    TakeOverRadioData(context, radio.BandCode, radio.BandText);
    // The radio's band is taken over first; the correction runs only for ReadImage::Corrected,
    // which is the constructor's default.
    if (readImage == ReadImage::Corrected)
        CorrectReadImage(context.codeplug.image);
}

void LinkDataModel::DecodeEmbeddedMessage() {
    GetCommDataByEmbeddedMessage(context.codeplug.image, context.codeplug);
}

std::string LinkDataModel::BandDescription(int bandCode) const {
    return krv::BandDescription(bandCode);
}

std::array<std::uint8_t, 16> LinkDataModel::GetFactoryTestData() const {
    return context.document.FactoryTestData;
}

void LinkDataModel::SetFactoryTestData(const std::array<std::uint8_t, 16>& bytes) {
    context.document.FactoryTestData = bytes;
}

} // namespace krv

#include "link/link_data_model.h"

#include "codeplug/bulk_codec.h"
#include "codeplug/section_codecs.h"
#include "files/band_profiles.h"
#include "files/radio_data.h"

namespace krv {

LinkDataModel::LinkDataModel(const DataContext& context)
    : context(context) {}

CodecEnv LinkDataModel::Env() const {
    return CodecEnv{context.app, context.messages};
}

void LinkDataModel::InitCommData() {
    krv::InitCommData(context.codeplug.image);
}

bool LinkDataModel::SetCommData() {
    return krv::SetCommData(context.codeplug, Env());
}

void LinkDataModel::TakeOverRead(const RadioIdentity& radio) {
    TakeOverRadioData(context, Env(), radio.BandCode, radio.BandText);
}

void LinkDataModel::DecodeEmbeddedMessage() {
    GetCommDataByEmbeddedMessage(context.codeplug, Env());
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

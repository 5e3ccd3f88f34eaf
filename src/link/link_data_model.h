#pragma once

#include "codeplug/codec_env.h"
#include "files/data_document.h"
#include "link/link_interfaces.h"

namespace krv {

// The records' side of a transfer on the program's own data: the codeplug with its image, the
// application state and the data document. Encoder messages go to the context's message sink.
class LinkDataModel final : public LinkData {
public:
    explicit LinkDataModel(const DataContext& context);

    void InitCommData() override;
    bool SetCommData() override;
    void TakeOverRead(const RadioIdentity& radio) override;
    void DecodeEmbeddedMessage() override;
    std::string BandDescription(int bandCode) const override;
    std::array<std::uint8_t, 16> GetFactoryTestData() const override;
    void SetFactoryTestData(const std::array<std::uint8_t, 16>& bytes) override;

private:
    CodecEnv Env() const;

    DataContext context;
};

} // namespace krv

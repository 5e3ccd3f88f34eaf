#pragma once

#include "files/data_document.h"
#include "link/link_interfaces.h"

namespace krv {

// What a complete read leaves in the image: the program keeps it with the corrections reading
// makes (CorrectReadImage), as the radio's program always did; the command line keeps the
// memory exactly as the radio sent it.
enum class ReadImage { Corrected, AsReceived };

// The records' side of a transfer on the program's own data: the codeplug with its image, the
// application state and the data document. An encoder's refusal is shown through the context's
// message sink.
class LinkDataModel final : public LinkData {
public:
    explicit LinkDataModel(const DataContext& context, ReadImage readImage = ReadImage::Corrected);

    void InitCommData() override;
    bool SetCommData() override;
    void TakeOverRead(const RadioIdentity& radio) override;
    void DecodeEmbeddedMessage() override;
    std::string BandDescription(int bandCode) const override;
    std::array<std::uint8_t, 16> GetFactoryTestData() const override;
    void SetFactoryTestData(const std::array<std::uint8_t, 16>& bytes) override;

private:
    DataContext context;
    ReadImage readImage;
};

} // namespace krv

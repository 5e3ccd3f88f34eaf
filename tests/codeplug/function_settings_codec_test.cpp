/*
 * Tests the option, scan, alert and embedded-message codecs together with their reset functions,
 * on a Codeplug whose image comes from InitCommData. The SetCommDataBy encoders write record
 * fields into model->image.bytes and mark the 16-byte blocks they touch. The GetCommDataBy
 * decoders read the fields back, replacing values the editor cannot show. ClearUnusedOptionByte is
 * a separate step that clears byte 553. The option codec also carries settings.dtmf.ToneTimeIndex,
 * so writing and reading options reaches into the DTMF record.
 */
#include "codeplug/bulk_codec.h"
#include "codeplug/section_codecs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace krv {
namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono;

// A codeplug with a freshly initialised image and new-data settings.
class FunctionSettingsCodecTest : public ::testing::Test {
protected:
    // gtest builds a new fixture per test, so each test starts from a fresh image and reset
    // options. Tests that loop call InitCommData themselves.
    FunctionSettingsCodecTest() {
        InitCommData(model->image);
        ResetOptionSettings(option());
    }

    OptionSettings& option() { return model->settings.option; }
    ScanSettings& scan() { return model->settings.scan; }
    AlertSettings& alert() { return model->settings.alert; }
    // Copies length bytes starting at start; the caller keeps start + length within the image.
    Bytes ImageBytes(int start, int length) const {
        return Bytes(model->image.bytes.begin() + start,
                     model->image.bytes.begin() + start + length);
    }
    // Overwrites image bytes from start with bytes; the caller keeps the range inside the image.
    void PutImage(int start, Bytes bytes) {
        std::copy(bytes.begin(), bytes.end(), model->image.bytes.begin() + start);
    }

    std::unique_ptr<Codeplug> model = std::make_unique<Codeplug>();
};

TEST_F(FunctionSettingsCodecTest, OptionBytesSitAtTheirAddresses) {
    // Each plain field gets a distinct value, 1 to 19 in list order, so a byte written to the
    // wrong address shows up. Address 553 is absent because no field owns it.
    const std::pair<std::int16_t OptionSettings::*, int> plainBytes[] = {
        {&OptionSettings::Option1702, 544},
        {&OptionSettings::Option1703, 545},
        {&OptionSettings::OptionChannel, 546},
        {&OptionSettings::Option1705, 547},
        {&OptionSettings::WeatherChannel, 548},
        {&OptionSettings::Option1707, 549},
        {&OptionSettings::Option1796, 550},
        {&OptionSettings::Option1709, 551},
        {&OptionSettings::Option1710, 552},
        {&OptionSettings::Option1728, 554},
        {&OptionSettings::ToneBurst, 555},
        {&OptionSettings::Option1712, 556},
        {&OptionSettings::ExtendedChannels, 557},
        {&OptionSettings::DisplayColor, 558},
        {&OptionSettings::Option1714, 559},
        {&OptionSettings::Option1718, 564},
        {&OptionSettings::Option1719, 565},
        {&OptionSettings::Option1713, 566},
        {&OptionSettings::PowerOnPasswordEnabled, 568},
    };
    std::int16_t value = 1;
    for (const auto& [field, address] : plainBytes)
        option().*field = value++;
    // These fields share packed bytes in 560..564 and at 574 instead of owning one byte each.
    option().TailElimination = 2;
    option().Option1730 = 1;
    option().Option1732 = 1;
    option().Option1818 = 1;
    option().Option1819 = 1;
    // Each four-character hexadecimal tone code packs into two bytes at 569..572, and lowercase
    // letters are accepted.
    option().toneCode1.Assign("0107");
    option().toneCode2.Assign("83ed");
    model->settings.dtmf.ToneTimeIndex = 5;
    SetCommDataByOption(*model);

    value = 1;
    for (const auto& [field, address] : plainBytes)
        EXPECT_EQ(model->image.bytes[address], value++) << "address " << address;
    EXPECT_EQ(ImageBytes(560, 5), (Bytes{4, 0, 5, 9, 16})); // 560, 561 unused, 562, 563, 564
    EXPECT_EQ(ImageBytes(569, 4), (Bytes{0x01, 0x07, 0x83, 0xED}));
    // 574 holds Option1818 and Option1819 as the two low bits, so both set gives 3.
    EXPECT_EQ(ImageBytes(574, 1), Bytes{3});
    EXPECT_EQ(ImageBytes(553, 1), Bytes{0}); // belongs to no field
}

// The power-on message takes seven bytes at 992 and the password six at 528. On writing, the
// unused tail becomes NUL, a lone NUL password gives all zeros, and text after an embedded NUL is
// dropped. On reading, the message stops at 0xFF and the password at a NUL, and both are padded
// with blanks.
TEST_F(FunctionSettingsCodecTest, PowerOnTextsEndInNuls) {
    struct Case {
        std::string message;
        std::string password;
        Bytes messageBytes;
        Bytes passwordBytes;
    };
    const Case cases[] = {
        {"Welcome", std::string(1, '\0'), {'W', 'e', 'l', 'c', 'o', 'm', 'e'}, Bytes(6, 0)},
        {"Hi", "1234", {'H', 'i', 0, 0, 0, 0, 0}, {'1', '2', '3', '4', 0, 0}},
        {"We come", "123456", {'W', 'e', ' ', 'c', 'o', 'm', 'e'}, {'1', '2', '3', '4', '5', '6'}},
        {"", std::string("12\0   ", 6), Bytes(7, 0), {'1', '2', 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The loop stays within one fixture, so the image is reinitialised for each case.
        InitCommData(model->image);
        option().PowerOnMessage.Assign(c.message);
        option().PowerOnPassword.Assign(c.password);
        SetCommDataByOption(*model);
        EXPECT_EQ(ImageBytes(992, 7), c.messageBytes);
        EXPECT_EQ(ImageBytes(528, 6), c.passwordBytes);
        GetCommDataByOption(model->image, *model);
        EXPECT_EQ(option().PowerOnMessage.Stripped(), FixedText<7>(c.message).Stripped());
        EXPECT_EQ(option().PowerOnPassword.Stripped(), FixedText<6>(c.password).Stripped());
    }
    PutImage(992, {'A', 'B', 0xFF, 'C', 0, 0, 0});
    PutImage(528, {'9', 0, '8', 0, 0, 0});
    GetCommDataByOption(model->image, *model);
    EXPECT_EQ(option().PowerOnMessage.Raw(), "AB     ");
    EXPECT_EQ(option().PowerOnPassword.Raw(), "9     ");
}

// Each case puts one value outside its byte or bit field, or gives a tone code that is not four
// hexadecimal characters. An out-of-byte ToneTimeIndex in the DTMF record throws the same way.
TEST_F(FunctionSettingsCodecTest, OptionValuesThatDoNotFitAByteThrow) {
    struct Case {
        const char* what;
        void (*spoil)(OptionSettings&);
    };
    const Case cases[] = {
        {"no channel chosen", [](OptionSettings& o) { o.OptionChannel = -1; }},
        {"byte above 255", [](OptionSettings& o) { o.Option1702 = 256; }},
        {"tail elimination overflowing", [](OptionSettings& o) { o.TailElimination = 128; }},
        {"flag below 0", [](OptionSettings& o) { o.Option1731 = -1; }},
        {"tone with a letter", [](OptionSettings& o) { o.toneCode1.Assign("01G7"); }},
        {"tone too short", [](OptionSettings& o) { o.toneCode2.Assign("12"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset leaves the spoiled field as the only bad value.
        ResetOptionSettings(option());
        c.spoil(option());
        EXPECT_THROW(SetCommDataByOption(*model), EncodeError);
    }
    ResetOptionSettings(option());
    model->settings.dtmf.ToneTimeIndex = 300;
    EXPECT_THROW(SetCommDataByOption(*model), EncodeError);
}

// Traced: 550 = 2 decodes Option1796 to 0. 553 = 0x77 is left for ClearUnusedOptionByte. 560 =
// 0xFF gives TailElimination 3, and 562 = 3 gives ToneTimeIndex 3. 563 = 0xF4 clears
// Option1730..1732, and 574 = 0xFE gives Option1818 0 and Option1819 1. Zero tone bytes read as
// "0000".
TEST_F(FunctionSettingsCodecTest, OptionDecodingCorrectsWhatTheEditorCannotShow) {
    PutImage(550, {2, 0, 0, 0x77});
    PutImage(560, {0xFF, 0, 3, 0xF4});
    PutImage(574, {0xFE});
    GetCommDataByOption(model->image, *model);
    EXPECT_EQ(option().Option1796, 0);
    EXPECT_EQ(model->image.bytes[553],
              0x77); // the decoder leaves it; a read's correction clears it
    ClearUnusedOptionByte(model->image);
    EXPECT_EQ(model->image.bytes[553], 0);
    EXPECT_EQ(option().TailElimination, 3);
    EXPECT_EQ(model->settings.dtmf.ToneTimeIndex, 3);
    EXPECT_EQ((std::tuple{option().Option1730, option().Option1731, option().Option1732}),
              (std::tuple{0, 0, 0}));
    EXPECT_EQ(option().Option1818, 0);
    EXPECT_EQ(option().Option1819, 1);
    EXPECT_EQ(option().toneCode1.Raw(), "0000");

    // A 1 at 550 is kept, and 0x0B at 563 sets all three flags.
    PutImage(550, {1});
    PutImage(563, {0x0B});
    GetCommDataByOption(model->image, *model);
    EXPECT_EQ(option().Option1796, 1);
    EXPECT_EQ((std::tuple{option().Option1730, option().Option1731, option().Option1732}),
              (std::tuple{1, 1, 1}));
}

TEST_F(FunctionSettingsCodecTest, RandomOptionsSurviveEncodingAndDecoding) {
    // The fixed seed makes the 200 iterations reproducible; pick(high) draws from 0 to high
    // inclusive.
    std::mt19937 random(8191);
    auto pick = [&](int high) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, high)(random));
    };
    auto text = [&](int maxLength, std::string_view alphabet) {
        std::string t;
        for (int i = pick(maxLength); i > 0; --i)
            t += alphabet[pick(static_cast<int>(alphabet.size()) - 1)];
        return t;
    };
    for (int iteration = 0; iteration < 200; ++iteration) {
        OptionSettings o;
        // Every int16 field first gets a random byte value; the lines below then narrow the fields
        // that cannot hold one.
        ForEachField(o, [&](auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<Field, std::int16_t>)
                field = pick(255);
        });
        // The fields the radio does not keep, and the bit fields at their widths.
        o.Option1716 = o.OptionBusyLock = o.Option1706 = o.Option1708 = o.Option1715 = 0;
        o.reserved1 = o.reserved2 = 0;
        o.Option1796 = pick(1);
        o.TailElimination = pick(3);
        o.Option1730 = pick(1);
        o.Option1731 = pick(1);
        o.Option1732 = pick(1);
        o.Option1818 = static_cast<std::uint8_t>(pick(1));
        o.Option1819 = static_cast<std::uint8_t>(pick(1));
        o.toneCode1.Assign(std::string{'0', static_cast<char>('0' + pick(9)), 'A', 'F'});
        o.toneCode2.Assign("83ED");
        o.PowerOnMessage.Assign(text(7, "ABCxyz019 !-"));
        o.PowerOnPassword.Assign(text(6, "0123456789"));
        // Assigning the stripped text back leaves the padding the decoder itself produces, so the
        // records compare equal.
        o.PowerOnMessage.Assign(o.PowerOnMessage.Stripped());
        o.PowerOnPassword.Assign(o.PowerOnPassword.Stripped());
        const std::int16_t toneTime = pick(5);

        InitCommData(model->image);
        option() = o;
        model->settings.dtmf.ToneTimeIndex = toneTime;
        SetCommDataByOption(*model);
        // The whole settings record is cleared, including the DTMF part, so every compared value
        // can only come from the image.
        model->settings = SettingsRecord{};
        GetCommDataByOption(model->image, *model);
        // ASSERT stops at the first mismatch instead of repeating it over the remaining
        // iterations.
        ASSERT_EQ(option(), o);
        ASSERT_EQ(model->settings.dtmf.ToneTimeIndex, toneTime);
    }
}

// Channel fields are stored minus one (31 as 30, 255 as 254), and channel 0, meaning none, is
// stored as 0xFF. Scan occupies 944..957 and alert 928..940. Byte 935 is skipped, so its 0x5A
// survives, and the alert's eighth field goes to 936.
TEST_F(FunctionSettingsCodecTest, ScanAndAlertBytesWithTheirChannelNumbers) {
    scan() = ScanSettings{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 31, 200, 255};
    alert() = AlertSettings{1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12};
    model->image.bytes[935] = 0x5A;
    SetCommDataByScan(*model);
    SetCommDataByAlert(*model);
    EXPECT_EQ(ImageBytes(944, 14), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0xFF, 30, 199, 254}));
    EXPECT_EQ(ImageBytes(928, 13), (Bytes{1, 2, 3, 4, 5, 6, 7, 0x5A, 0xFF, 9, 10, 11, 12}));

    const ScanSettings scanWritten = scan();
    const AlertSettings alertWritten = alert();
    scan() = ScanSettings{};
    alert() = AlertSettings{};
    GetCommDataByScan(model->image, *model);
    GetCommDataByAlert(model->image, *model);
    EXPECT_EQ(scan(), scanWritten);
    EXPECT_EQ(alert(), alertWritten);

    model->image.bytes[936] = 30;
    GetCommDataByAlert(model->image, *model);
    // Reading adds one back: byte 30 at 936 decodes to channel 31.
    EXPECT_EQ(alert().EmergencyChannel, 31);
}

// ScanMode is set first so the check proves the decoder overwrote it. Options decode to zeros,
// "0000" tone codes and empty texts.
TEST_F(FunctionSettingsCodecTest, DecodingAFreshImageGivesZerosAndChannelOne) {
    model->settings.scan.ScanMode = 9;
    GetCommDataByScan(model->image, *model);
    GetCommDataByAlert(model->image, *model);
    GetCommDataByOption(model->image, *model);
    // A zero channel byte is channel 1; only 0xFF means none.
    EXPECT_EQ(scan(), (ScanSettings{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(alert(), (AlertSettings{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    OptionSettings zeros;
    zeros.toneCode1.Assign("0000");
    zeros.toneCode2.Assign("0000");
    zeros.PowerOnMessage.Assign("");
    zeros.PowerOnPassword.Assign("");
    EXPECT_EQ(option(), zeros);
}

TEST_F(FunctionSettingsCodecTest, EncodersMarkTheBlocksOfTheirSections) {
    SetCommDataByScan(*model);
    SetCommDataByAlert(*model);
    SetCommDataByOption(*model);
    // Collects the blocks that the image's written map attributes to the given section.
    const auto marked = [&](CodecSection section) {
        std::vector<int> blocks;
        for (int block = 0; block < kMarkedBlockCount; ++block) {
            if (model->image.written.WrittenBy(block, {section}))
                blocks.push_back(block);
        }
        return blocks;
    };
    // Scan 944..959 is block 59, alert 928..943 is block 58, options 528..575 are blocks 33 to 35,
    // and the message at 992 is block 62.
    EXPECT_EQ(marked(CodecSection::Scan), std::vector<int>{59});
    EXPECT_EQ(marked(CodecSection::Alert), std::vector<int>{58});
    EXPECT_EQ(marked(CodecSection::Option), (std::vector<int>{33, 34, 35, 62}));
}

// The band code is a single byte at 23. Text fields stop at a NUL or at 0xFF, as SalesAreaCode
// shows, and are padded with blanks. Text that ends in padding blanks, as FactoryDate and Handler
// do, reads back with its blanks. RepairReason takes all 96 bytes. versionText reads "V1.01"
// although no bytes were put for it.
TEST_F(FunctionSettingsCodecTest, EmbeddedTextsRunToTheirFirstNul) {
    auto put = [&](int address, std::string_view text) {
        PutImage(address, Bytes(text.begin(), text.end()));
    };
    model->image.bytes[23] = 49;
    put(25, "AB\xFF"
            "C");
    put(32, std::string("2024031500") + '\0' + "1");
    put(48, "2024-03-15      ");
    put(64, "03-1-E-1");
    put(72, "001A");
    put(80, "2024-03-16");
    put(96, "DEALER");
    put(112, "2024-03-17");
    put(128, "2024-03-18");
    put(144, "Handler  ");
    put(160, std::string(95, 'r') + "R");
    GetCommDataByEmbeddedMessage(model->image, *model);

    const EmbeddedMessage& m = model->embedded;
    EXPECT_EQ(m.RadioBandCode, 49);
    EXPECT_EQ(m.SalesAreaCode.Raw(), "AB  ");
    EXPECT_EQ(m.SerialNumber.Raw(), "2024031500  ");
    EXPECT_EQ(m.FactoryDate.Stripped(), "2024-03-15");
    EXPECT_EQ(m.BatchNumber.Raw(), "03-1-E-1");
    EXPECT_EQ(m.CustomerCode.Raw(), "001A");
    EXPECT_EQ(m.RepairDate.Stripped(), "2024-03-16");
    EXPECT_EQ(m.DealerCode.Stripped(), "DEALER");
    EXPECT_EQ(m.StockInDate.Stripped(), "2024-03-17");
    EXPECT_EQ(m.SaleDate.Stripped(), "2024-03-18");
    EXPECT_EQ(m.Handler.Raw(), std::string("Handler") + std::string(9, ' '));
    EXPECT_EQ(m.RepairReason.Raw(), std::string(95, 'r') + "R");
    EXPECT_EQ(m.versionText, "V1.01");
}

// Every integer starts at 1 and every text at "XXXXXXXX", so fields the reset leaves alone stay at
// 1 or "XXXX". Other integers become 0, the message "Welcome" and the password a lone NUL.
TEST(FunctionSettingsDefaultsTest, NewDataResetsEditedOptionsAndKeepsTheOthers) {
    OptionSettings o;
    ForEachField(o, [](auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_integral_v<Field>)
            field = 1;
        else
            field.Assign("XXXXXXXX");
    });
    ResetOptionSettings(o);
    OptionSettings expected;
    expected.PowerOnMessage.Assign("Welcome");
    expected.PowerOnPassword.Assign(std::string(1, '\0'));
    // The four-character tone codes keep only "XXXX" of the eight assigned characters.
    expected.toneCode1.Assign("XXXX");
    expected.toneCode2.Assign("XXXX");
    expected.WeatherChannel = expected.reserved1 = expected.reserved2 = expected.DisplayColor =
        expected.ExtendedChannels = expected.Option1728 = 1;
    expected.Option1818 = expected.Option1819 = 1;
    EXPECT_EQ(o, expected);

    ScanSettings scan{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    ResetScanSettings(scan);
    // Only the fourth and fifth scan fields get a nonzero default (5); the alert's last two fields
    // get 1 and 5.
    EXPECT_EQ(scan, (ScanSettings{0, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    AlertSettings alert{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    ResetAlertSettings(alert);
    EXPECT_EQ(alert, (AlertSettings{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5}));
}

// ResetEmbeddedMessage clears the band code and the name fields and builds the rest from the given
// date. The serial is the date's eight digits followed by "0001". Dates use year-month-day form
// unless a text is passed, which then replaces FactoryDate. The batch number begins with the
// two-digit month, so the December case gives "12-1-E-1".
TEST(FunctionSettingsDefaultsTest, TheEmbeddedMessageCarriesTheDate) {
    EmbeddedMessage m;
    m.DealerCode.Assign("OLD");
    m.RadioBandCode = 7;
    ResetEmbeddedMessage(m, 2024y / March / 5d);
    EXPECT_EQ(m.RadioBandCode, 0);
    EXPECT_EQ(m.SalesAreaCode.Stripped(), "");
    EXPECT_EQ(m.SerialNumber.Raw(), "202403050001");
    EXPECT_EQ(m.FactoryDate.Stripped(), "2024-03-05");
    EXPECT_EQ(m.BatchNumber.Raw(), "03-1-E-1");
    EXPECT_EQ(m.CustomerCode.Raw(), "001A");
    EXPECT_EQ(m.RepairDate.Stripped(), "2024-03-05");
    EXPECT_EQ(m.DealerCode.Stripped(), "");
    EXPECT_EQ(m.StockInDate.Stripped(), "2024-03-05");
    EXPECT_EQ(m.SaleDate.Stripped(), "2024-03-05");
    EXPECT_EQ(m.Handler.Stripped(), "");
    EXPECT_EQ(m.RepairReason.Stripped(), "");
    EXPECT_EQ(m.versionText, "V1.01");

    ResetEmbeddedMessage(m, 2025y / December / 31d, "31/12/2025");
    EXPECT_EQ(m.SerialNumber.Raw(), "202512310001");
    EXPECT_EQ(m.FactoryDate.Stripped(), "31/12/2025");
    EXPECT_EQ(m.BatchNumber.Raw(), "12-1-E-1");
}

} // namespace
} // namespace krv

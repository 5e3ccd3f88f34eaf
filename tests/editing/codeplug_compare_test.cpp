/*
 * Tests CompareCodeplugs and CompareWithRadio. Each takes two codeplugs, or a program and a radio
 * image, along with the language texts, and returns differences whose Text() reads as place,
 * caption, old value, arrow, new value. Nearly every case copies a small two-channel codeplug,
 * changes one thing and expects exactly one line. Channels are paired by their channel number, not
 * by their slot in entries, and list fields read as the editor's entries. Before a radio
 * comparison, InitCommData and then SetCommData encode the program's records into its image, so
 * that the program can be compared with a radio image.
 */
#include "codeplug/bulk_codec.h"
#include "editing/codeplug_compare.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace krv {
namespace {

using test::EditingFixture;
using test::UsedChannel;

// Two channels and otherwise new-data records.
std::unique_ptr<Codeplug> SmallCodeplug() {
    // Channels 1 and 12 sit in slots 0 and 1, and ChannelCount matches those two used slots;
    // "046256250" reads as 462.56250 MHz in the lines below.
    auto codeplug = std::make_unique<Codeplug>();
    codeplug->channels.entries[0] = UsedChannel(1);
    codeplug->channels.entries[1] = UsedChannel(12, "046256250");
    codeplug->channels.ChannelCount = 2;
    return codeplug;
}

// EditingFixture supplies app.texts, the language the difference lines are written in.
class CodeplugCompare : public testing::Test, protected EditingFixture {};

TEST_F(CodeplugCompare, IdenticalDataHasNoDifferences) {
    const auto a = SmallCodeplug();
    // A codeplug compared with itself gives an empty list.
    EXPECT_TRUE(CompareCodeplugs(*a, *a, app.texts).empty());
}

TEST_F(CodeplugCompare, OneChangedFieldOfEachRecordKindGivesOneLineNamingIt) {
    struct Case {
        const char* kind;
        std::function<void(Codeplug&)> change;
        const char* line;
    };
    // Each line reads "place caption: old arrow new". An empty text reads "(empty)", and a missing
    // tone reads "Off".
    const Case cases[] = {
        {"channel frequency",
         [](Codeplug& c) { c.channels.entries[1].RxFrequency.Assign("046257500"); },
         "CH 12 RX Frequency: 462.56250 MHz \u2192 462.57500 MHz"},
        {"channel name", [](Codeplug& c) { c.channels.entries[0].Name.Assign("BASE"); },
         "CH 1 Channel Name: (empty) \u2192 BASE"},
        {"channel tone", [](Codeplug& c) { c.channels.entries[0].TxTone.Assign("0100"); },
         "CH 1 CTCSS/DCS Encode: Off \u2192 67.0"},
        {"non-standard tone", [](Codeplug& c) { c.channels.entries[0].RxTone.Assign("84D2"); },
         "CH 1 CTCSS/DCS Decode: Off \u2192 123.4"},
        {"channel added",
         [](Codeplug& c) {
             // Adding channel 30 in slot 2 and raising the count to 3 gives one line that
             // summarises the whole channel: in use, frequency and name.
             c.channels.entries[2] = UsedChannel(30, "046272500");
             c.channels.entries[2].Name.Assign("DEPOT");
             c.channels.ChannelCount = 3;
         },
         "CH 30: (not in use) \u2192 in use, 462.72500 MHz, DEPOT"},
        {"channel taken out",
         [](Codeplug& c) {
             // Slot 0 takes a copy of channel 12 and the count drops to 1, so channel 12 stays
             // unchanged and only channel 1 is reported as taken out.
             c.channels.entries[0] = c.channels.entries[1];
             c.channels.ChannelCount = 1;
         },
         "CH 1: in use, 462.56250 MHz \u2192 (not in use)"},
        {"option", [](Codeplug& c) { c.settings.option.Option1705 = 5; },
         "Function Settings: Squelch Level: 0 \u2192 5"},
        {"power-on message", [](Codeplug& c) { c.settings.option.PowerOnMessage.Assign("HELLO"); },
         "Function Settings: Power-on Message: (empty) \u2192 HELLO"},
        {"scan", [](Codeplug& c) { c.settings.scan.PriorityChannel1 = 12; },
         "Scan: Priority Channel 1: (none) \u2192 11"},
        {"alert", [](Codeplug& c) { c.settings.alert.AlarmTime = 3; },
         "Emergency Alarm: Alarm Time (s): (0) \u2192 3"},
        {"DTMF memory",
         [](Codeplug& c) {
             // The stored letter E shows as "*", and Length 7 sets how many digits are shown.
             c.settings.dtmf.MemoryCodes[2].Digits.Assign("123E456");
             c.settings.dtmf.MemoryCodes[2].Length = 7;
         },
         "DTMF: M3: (empty) \u2192 123*456"},
        {"2-Tone code", [](Codeplug& c) { c.settings.twoTone.Codes[4].Name.Assign("FIRE"); },
         "2-Tone: code 5 name: (empty) \u2192 FIRE"},
        {"5-Tone", [](Codeplug& c) { c.settings.fiveTone.OwnId.Assign("12345"); },
         "5-Tone: own ID: (empty) \u2192 12345"},
        {"contact book", [](Codeplug& c) { c.contactBook[4].Code.Assign("00123"); },
         "Contact book 5 code: (empty) \u2192 00123"},
        {"text with a line break", [](Codeplug& c) { c.embedded.Handler.Assign("A\nB"); },
         "Embedded information handler: (empty) \u2192 A\\x0AB"},
        {"embedded", [](Codeplug& c) { c.embedded.SerialNumber.Assign("SN42"); },
         "Embedded information serial number: (empty) \u2192 SN42"},
    };
    // Every case starts from a fresh SmallCodeplug. The ASSERT stops a case whose count is not 1
    // before differences[0] is read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto before = SmallCodeplug();
        auto after = std::make_unique<Codeplug>(*before);
        c.change(*after);
        const auto differences = CompareCodeplugs(*before, *after, app.texts);
        ASSERT_EQ(differences.size(), 1u);
        EXPECT_EQ(differences[0].Text(), c.line);
    }
}

// A field an editor offers in a drop-down list reads as the list's caption and the entry the
// user picks there; a value the list has no entry for shows as its stored number in brackets,
// so that it never reads like an entry.
TEST_F(CodeplugCompare, ListFieldsReadAsTheEditorShowsThem) {
    // Here the before change is applied first, and after is copied from the changed codeplug, so
    // both sides share the old value and differ only in the after change.
    struct Case {
        const char* kind;
        std::function<void(Codeplug&)> before;
        std::function<void(Codeplug&)> after;
        const char* line;
    };
    const Case cases[] = {
        {"channel power", [](Codeplug& c) { c.channels.entries[1].Power = 0; },
         [](Codeplug& c) { c.channels.entries[1].Power = 2; }, "CH 12 TX Power: High \u2192 Low"},
        {"channel bandwidth", [](Codeplug& c) { c.channels.entries[1].Bandwidth = 0; },
         [](Codeplug& c) { c.channels.entries[1].Bandwidth = 2; },
         "CH 12 Bandwidth: 25KHz \u2192 12.5KHz"},
        {"channel check box", [](Codeplug& c) { c.channels.entries[1].ScanSkip = 0; },
         [](Codeplug& c) { c.channels.entries[1].ScanSkip = 1; }, "CH 12 Scan Skip: Off \u2192 On"},
        {"alarm ID code of its type",
         [](Codeplug& c) {
             c.settings.alert.EmergencyIdType = 1; // DTMF: the memory codes M1 ..
             // ID codes count from 0 over the DTMF memories, so 0 reads M1 and 2 reads M3.
             c.settings.alert.EmergencyIdCode = 0;
         },
         [](Codeplug& c) { c.settings.alert.EmergencyIdCode = 2; },
         "Emergency Alarm: ID Code: M1 \u2192 M3"},
        {"function settings check box", [](Codeplug& c) { c.settings.option.Option1730 = 1; },
         [](Codeplug& c) { c.settings.option.Option1730 = 0; },
         "Function Settings: Voice Prompt: On \u2192 Off"},
        {"scan mode", [](Codeplug& c) { c.settings.scan.ScanMode = 0; },
         [](Codeplug& c) { c.settings.scan.ScanMode = 1; }, "Scan: Scan Mode: Off \u2192 On"},
        {"revert channel", [](Codeplug& c) { c.settings.scan.RevertChannel = 2; },
         [](Codeplug& c) { c.settings.scan.RevertChannel = 3; },
         "Scan: Revert Channel: Priority1 \u2192 Priority2"},
        {"function setting with off", [](Codeplug& c) { c.settings.option.Option1710 = 0; },
         [](Codeplug& c) { c.settings.option.Option1710 = 2; },
         "Function Settings: VOX Level: Off \u2192 2"},
        {"value the list lacks", [](Codeplug& c) { c.settings.option.Option1710 = 0; },
         [](Codeplug& c) { c.settings.option.Option1710 = 9; },
         "Function Settings: VOX Level: Off \u2192 (9)"},
        {"DTMF digit", [](Codeplug& c) { c.settings.dtmf.SeparatorDigit = 14; },
         [](Codeplug& c) { c.settings.dtmf.SeparatorDigit = 15; }, "DTMF: Separator: * \u2192 #"},
        {"alarm time counted from 1", [](Codeplug& c) { c.settings.alert.AlarmTime = 1; },
         [](Codeplug& c) { c.settings.alert.AlarmTime = 30; },
         "Emergency Alarm: Alarm Time (s): 1 \u2192 30"},
        {"2-Tone decode format", [](Codeplug& c) { c.settings.twoTone.DecodeFormat = 0; },
         [](Codeplug& c) { c.settings.twoTone.DecodeFormat = 3; },
         "2-Tone: Decode Format: A-B \u2192 B-A"},
        {"5-Tone decode response", [](Codeplug& c) { c.settings.fiveTone.DecodeResponse = 0; },
         [](Codeplug& c) { c.settings.fiveTone.DecodeResponse = 1; },
         "5-Tone: Decode Response: None \u2192 Alert Tone"},
        {"5-Tone decode time", [](Codeplug& c) { c.FiveToneExtra = 12; },
         [](Codeplug& c) { c.FiveToneExtra = 250; }, "5-Tone: Decode Time (ms): 120 \u2192 (250)"},
    };
    // One case of note: FiveToneExtra 12 reads as 120 ms, while 250 has no list entry and so shows
    // as "(250)".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto before = SmallCodeplug();
        c.before(*before);
        auto after = std::make_unique<Codeplug>(*before);
        c.after(*after);
        const auto differences = CompareCodeplugs(*before, *after, app.texts);
        ASSERT_EQ(differences.size(), 1u);
        EXPECT_EQ(differences[0].Text(), c.line);
    }
}

// The Chinese texts come from the source tree, so captions and list entries must come from the
// texts passed in, not from built-in strings.
TEST_F(CodeplugCompare, CaptionsAndEntriesAreInTheLanguageOfTheTexts) {
    LanguageTexts chinese;
    chinese.Load(std::string(KRV_SOURCE_DIR) + "/resources/language/chinese.ini");
    const auto before = SmallCodeplug();
    auto after = std::make_unique<Codeplug>(*before);
    // ScanMode is flipped whichever way it starts, and the expected line is built from the same
    // starting value.
    after->settings.scan.ScanMode = before->settings.scan.ScanMode == 0 ? 1 : 0;
    const auto differences = CompareCodeplugs(*before, *after, chinese);
    ASSERT_EQ(differences.size(), 1u);
    const std::string off = "\u5173", on = "\u5f00";
    EXPECT_EQ(
        differences[0].Text(),
        "\u626b\u63cf\u4fe1\u606f: \u626b\u63cf\u6a21\u5f0f: " +
            (before->settings.scan.ScanMode == 0 ? off + " \u2192 " + on : on + " \u2192 " + off));
}

TEST_F(CodeplugCompare, ChannelsAreMatchedByNumberNotByPlace) {
    const auto before = SmallCodeplug();
    auto after = std::make_unique<Codeplug>(*before);
    // Swapping slots keeps every channel under its own number, so nothing differs.
    std::swap(after->channels.entries[0], after->channels.entries[1]);
    EXPECT_TRUE(CompareCodeplugs(*before, *after, app.texts).empty());
}

TEST_F(CodeplugCompare, RadioComparisonSeesOnlyWhatAWriteSends) {
    auto program = SmallCodeplug();
    // The records are encoded into the image first; ASSERT stops the test if encoding fails.
    InitCommData(program->image);
    ASSERT_TRUE(SetCommData(*program).Succeeded());
    CodeplugImage radio = program->image;
    // An image encoded from the program matches that program.
    EXPECT_TRUE(CompareWithRadio(*program, radio, app.texts).empty());

    radio.bytes[0x0020] ^= 0xFF; // embedded information: read, never written
    radio.bytes[0x0150] ^= 0xFF; // inside the range a write skips
    EXPECT_TRUE(CompareWithRadio(*program, radio, app.texts).empty());

    program->channels.entries[1].RxFrequency.Assign("046257500"); // the records, not the image
    // The image is rebuilt from the changed records. The line then reads program value first and
    // radio value second: 462.57500 arrow 462.56250.
    InitCommData(program->image);
    ASSERT_TRUE(SetCommData(*program).Succeeded());
    const auto differences = CompareWithRadio(*program, radio, app.texts);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].Text(), "CH 12 RX Frequency: 462.57500 MHz \u2192 462.56250 MHz");
}

} // namespace
} // namespace krv

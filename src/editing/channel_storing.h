#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/codeplug.h"

#include <array>
#include <string>
#include <string_view>

namespace krv {

// The channel editor's fields as they stand when OK is pressed; a list position of -1 means the
// list has no selection. The offset and its direction are not among them: storing derives both
// from the two frequencies.
struct ChannelEditFields {
    std::string rxText;       // receive box
    std::string txText;       // transmit box
    std::string repeaterText; // the repeater list's selected frequency, "" for none
    std::array<std::string, 7> nameBoxes;
    int stepIndex = 0;
    int bandwidth = 2; // the mirror position of the visible bandwidth entry
    int power = 0;
    int rxKind = -1; // ToneKindEntry
    int txKind = -1;
    std::string rxCtcssText, rxDcsText, txCtcssText, txDcsText;
    int rxCtcssIndex = -1, rxDcsIndex = -1, txCtcssIndex = -1, txDcsIndex = -1;
    int scrambler = 0;
    int dtmfPttId = 0;
    int fiveTonePttId = 0;
    int busyLock = 0;
    int squelchMode = 0; // the master list position of the shown squelch mode
    int extraDisplay = 0;
    std::string signallingText;
    bool txInhibit = false, reverse = false, talkaround = false, compander = false,
         scanSkip = false, pttIdDecode = false;
    int dtmfCode = -1;          // DTMF code selector position
    std::string twoToneCode;    // the number the 2-Tone selector shows, "" for none
    std::string fiveToneCode;   // the same for 5-Tone
    std::string pttIdCode;      // the PTT ID code box
    bool rxDcsInverted = false; // the hidden boxes, read only when adding
    bool txDcsInverted = false;
    bool pttId = false;
};

// What the frequency checks need: the band, the texts of their warning, where it is shown.
struct ChannelStoreContext {
    const AppState& app;
    MessageSink& messages;
};

// A PTT ID code shorter than 5 characters gets "0" characters appended: "12" -> "12000".
std::string PadPttIdCode(std::string code);

// Rewrites the existing entry of `number` from the fields; the entry's inverted-DCS flags, tone
// list positions and PTT ID flag are kept. Without an entry: "No Find Data!", nothing changes.
bool ModifyUFreData(ChannelTable& table, int number, const ChannelEditFields& fields,
                    const ChannelStoreContext& context);
// Appends a new entry for `number` built from the fields alone.
bool AddNewUFreData(ChannelTable& table, int number, const ChannelEditFields& fields,
                    const ChannelStoreContext& context);

// What OK did with the edited channel.
enum class ChannelEditResult {
    kVfoNeedsFrequency, // the VFO cannot be cleared: nothing changed, the editor stays open
    kCleared,           // no receive frequency: the channel is gone (or was never there)
    kStored,            // the channel was rewritten or added
};
inline constexpr std::string_view kVfoNeedsFrequency = "VFO can't be null!";

// OK of the channel editor: a receive box without a number deletes the channel, except for the
// VFO, which shows kVfoNeedsFrequency and changes nothing; otherwise the channel is rewritten
// when it exists and added when not (with its PTT ID code padded). Every OK that changed the
// table repairs the scan and alert settings' channel references.
ChannelEditResult StoreEditedChannel(Codeplug& codeplug, int number, ChannelEditFields fields,
                                     const ChannelStoreContext& context);

} // namespace krv

#pragma once

#include "app/language_texts.h"
#include "codeplug/dtmf_settings.h"
#include "codeplug/function_settings.h"
#include "codeplug/tone_settings.h"
#include "editing/position_list.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

using AlertList = PositionList<AlertSettings>;

// Which list of AlertPositionLists is which.
enum AlertListIndex {
    kEmergencyModeList,
    kIdTypeList,
    kAlarmTimeList,
    kTxTimeList,
    kRxTimeList,
    kChannelSelectList,
    kCyclesList,
    kPreAlertTimeList,
    kLoneWorkerTimeList,
};

// The lists of the alarm editor that store a position (or the number shown), in the order above.
std::vector<AlertList> AlertPositionLists(const LanguageTexts& texts);

// Identity code types.
inline constexpr int kIdTypeDtmf = 1;
inline constexpr int kIdTypeFiveTone = 2;

// The identity codes a type offers: none for type 0; the DTMF memory codes that are filled as
// M1..M16; the 5-Tone codes in use by number, or the lone entry "0" when none is.
TextList AlertIdCodeList(int idType, const DtmfSettings& dtmf, const FiveToneSettings& fiveTone);
// The list text of a stored identity code of a type.
std::string AlertIdCodeText(int idType, int idCode);
// The identity code a list text of a type stores; 0 for type 0 or an empty text.
std::uint8_t StoredAlertIdCode(int idType, std::string_view text);

// Which controls of the alarm editor can be used, by the emergency mode position (-1: none).
struct AlertEnabling {
    bool alarmTime;
    bool idAndTimes; // identity code type and code, transmit and receive times
};
AlertEnabling AlertEnablingOf(int emergencyMode);

} // namespace krv

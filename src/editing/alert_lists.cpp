/*
 * Supplies the alarm editor's lists. AlertPositionLists builds each list control from its name,
 * the AlertSettings member it edits, a caption key, a flag, a number and the items. The identity
 * code functions map between the code stored for an identity type and its list text.
 * AlertEnablingOf decides which controls the emergency mode leaves usable.
 */
#include "editing/alert_lists.h"

#include <cstddef>

namespace krv {

std::vector<AlertList> AlertPositionLists(const LanguageTexts& texts) {
    const auto text = [&texts](int key) { return texts.GetLanguageText(key); };
    TextList cycles = {text(LanguageKey(2636))};
    for (const std::string& count : NumberItems(1, 255))
        cycles.push_back(count);
    using A = AlertSettings;
    // The entries must stay in the order of AlertListIndex. For the pure number lists, the number
    // before the items equals the first number shown (1 or 5). The cycles list puts one language
    // text before 1..255.
    return {
        {"cmbEmergencyMode",
         &A::EmergencyMode,
         LanguageKey(2602),
         true,
         0,
         {text(LanguageKey(2630)), text(LanguageKey(2631)), text(LanguageKey(2632)),
          text(LanguageKey(2633))}},
        {"cmbIdType",
         &A::EmergencyIdType,
         LanguageKey(2603),
         true,
         0,
         {text(LanguageKey(2436)), "DTMF", "5Tone"}},
        {"cmbAlarmTime", &A::AlarmTime, LanguageKey(2605), true, 1, NumberItems(1, 255)},
        {"cmbTxTime", &A::EmergencyTxTime, LanguageKey(2606), true, 1, NumberItems(1, 255)},
        {"cmbRxTime", &A::EmergencyRxTime, LanguageKey(2607), true, 1, NumberItems(1, 255)},
        {"cmbChannelSelect",
         &A::EmergencyChannelSelect,
         LanguageKey(2608),
         true,
         0,
         {text(LanguageKey(2634)), text(LanguageKey(2635))}},
        {"cmbCycles", &A::EmergencyCycles, LanguageKey(2611), true, 0, cycles},
        {"cmbPreAlertTime", &A::LoneWorkerPreAlertTime, LanguageKey(2614), true, 1,
         NumberItems(1, 254)},
        {"cmbLoneWorkerTime", &A::LoneWorkerTime, LanguageKey(2615), true, 5, NumberItems(5, 255)},
    };
}

TextList AlertIdCodeList(int idType, const DtmfSettings& dtmf, const FiveToneSettings& fiveTone) {
    TextList list;
    if (idType == kIdTypeDtmf) {
        for (std::size_t m = 0; m < dtmf.MemoryCodes.size(); ++m)
            if (dtmf.MemoryCodes[m].Length > 0)
                list.push_back("M" + std::to_string(m + 1));
    } else if (idType == kIdTypeFiveTone) {
        // 5-Tone codes are numbered from 0 and DTMF memories from 1. An unused 5-Tone slot is
        // skipped, so the list may have gaps, such as "0", "3".
        for (std::size_t n = 0; n < fiveTone.Codes.size(); ++n)
            if (fiveTone.Codes[n].EmptyFlag == 0)
                list.push_back(std::to_string(n));
        if (list.empty())
            list.push_back("0");
    }
    return list;
}

std::string AlertIdCodeText(int idType, int idCode) {
    if (idType == kIdTypeDtmf)
        return "M" + std::to_string(idCode + 1);
    return std::to_string(idCode);
}

std::uint8_t StoredAlertIdCode(int idType, std::string_view text) {
    if (text.empty())
        return 0;
    int code = 0;
    // With a leading M, "M3" stores 2, and an unreadable number after the M gives 1 - 1 = 0. A
    // DTMF text without the M, and any other type, stores 0. So does a result outside 0..255.
    if (idType == kIdTypeDtmf && text.front() == 'M')
        code = NumberOr(text.substr(1), 1) - 1;
    else if (idType == kIdTypeFiveTone)
        code = NumberOr(text, 0);
    return code >= 0 && code <= 255 ? static_cast<std::uint8_t>(code) : 0;
}

AlertEnabling AlertEnablingOf(int emergencyMode) {
    // Mode 0 enables only the alarm time. Every other value enables the identity and time controls
    // instead.
    const bool alarmOnly = emergencyMode == 0;
    return {alarmOnly, !alarmOnly};
}

} // namespace krv

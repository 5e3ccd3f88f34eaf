/*
 * Builds the scan editor's position lists and decides which revert entries each priority mode
 * allows. It also sets which controls are enabled and cleans up loaded settings so every stored
 * value shows an entry. RevertChoices, RevertAfterModeChange and ScanAfterLoading work together so
 * the revert position stays one the current priority mode offers.
 */
#include "editing/scan_lists.h"

#include "codeplug/number_text.h"

#include <algorithm>

namespace krv {

namespace {

// Position k shows (k + first) x 0.1 s for k = 0..last - first.
TextList TenthsOfSeconds(int first, int last) {
    TextList list;
    // FormatScaled with one decimal writes k tenths: 5 gives "0.5".
    for (int k = first; k <= last; ++k)
        list.push_back(FormatScaled(k, 1, 1));
    return list;
}

// Position k shows (k + 2) x 25 ms, the radio's wait time steps.
TextList WaitTimes() {
    TextList list;
    // The list has 254 entries, from 50 ms for 2 up to 6375 ms for 255.
    for (int k = 2; k <= 255; ++k)
        list.push_back(std::to_string(k * 25));
    return list;
}

constexpr int kRevertChoiceCount = 8;

} // namespace

std::vector<ScanList> ScanPositionLists(const LanguageTexts& texts) {
    const auto text = [&texts](int key) { return texts.GetLanguageText(key); };
    const std::string priority = text(LanguageKey(2403));
    using S = ScanSettings;
    // Each entry gives the control, field, caption, shown flag, offset and items. ScanType and
    // WaitTime are hidden but still load and store. WaitTime's offset of 2 stores position 3 as 5,
    // which shows 125.
    return {
        {"cmbScanMode",
         &S::ScanMode,
         LanguageKey(2402),
         true,
         0,
         {text(LanguageKey(2430)), text(LanguageKey(2431))}},
        {"cmbPriorityMode",
         &S::PriorityMode,
         LanguageKey(2403),
         true,
         0,
         {text(LanguageKey(2430)), priority + "1", priority + "2",
          priority + "1 + " + priority + "2"}},
        {"cmbLookBackTimeA", &S::LookBackTimeA, LanguageKey(2407), true, 0, TenthsOfSeconds(5, 50)},
        {"cmbLookBackTimeB", &S::LookBackTimeB, LanguageKey(2408), true, 0, TenthsOfSeconds(5, 50)},
        {"cmbRxResumeDelay", &S::RxResumeDelay, LanguageKey(2409), true, 0, TenthsOfSeconds(1, 50)},
        {"cmbTxResumeDelay", &S::TxResumeDelay, LanguageKey(2410), true, 0, TenthsOfSeconds(1, 50)},
        {"cmbScanType",
         &S::ScanType,
         LanguageKey(2411),
         false,
         0,
         {text(LanguageKey(2436)), text(LanguageKey(2437)), text(LanguageKey(2438)),
          text(LanguageKey(2439))}},
        {"cmbWaitTime", &S::WaitTime, LanguageKey(2412), false, 2, WaitTimes()},
    };
}

TextList FullRevertList(const LanguageTexts& texts) {
    const auto text = [&texts](int key) { return texts.GetLanguageText(key); };
    const std::string priority = text(LanguageKey(2403));
    const std::string talkback = " + " + text(LanguageKey(2433));
    // Positions 0, 1, 4 and 5 need no priority; positions 2 and 6 use priority 1, and positions 3
    // and 7 use priority 2.
    return {text(LanguageKey(2432)),
            text(LanguageKey(2432)) + talkback,
            priority + "1",
            priority + "2",
            text(LanguageKey(2434)),
            text(LanguageKey(2435)),
            priority + "1" + talkback,
            priority + "2" + talkback};
}

std::vector<int> RevertChoices(int priorityMode) {
    switch (priorityMode) {
    case 0:
        // Priority mode 0 keeps only the entries without a priority; modes 1 and 2 add the entries
        // for their own priority, and mode 3 allows all eight.
        return {0, 1, 4, 5};
    case 1:
        return {0, 1, 2, 4, 5, 6};
    case 2:
        return {0, 1, 3, 4, 5, 7};
    case 3:
        return {0, 1, 2, 3, 4, 5, 6, 7};
    default:
        // An unknown mode allows nothing, so RevertAfterModeChange falls back to 0.
        return {};
    }
}

int RevertAfterModeChange(int priorityMode, int revertChannel) {
    // A stored position beyond the list shows as R0.
    const int current =
        revertChannel >= 0 && revertChannel < kRevertChoiceCount ? revertChannel : 0;
    const std::vector<int> choices = RevertChoices(priorityMode);
    // Revert 6 with priority mode 2 is not among {0, 1, 3, 4, 5, 7}, so it becomes 0.
    return std::find(choices.begin(), choices.end(), current) != choices.end() ? current : 0;
}

ScanEnabling ScanEnablingOf(int scanMode, int priorityMode) {
    // Any scan mode other than 1 disables all three groups of controls.
    if (scanMode != 1)
        return {false, false, false};
    // The second flag follows priority 1 (modes 1 and 3), and the third follows priority 2 (modes
    // 2 and 3).
    return {true, priorityMode == 1 || priorityMode == 3, priorityMode == 2 || priorityMode == 3};
}

ScanSettings ScanAfterLoading(ScanSettings settings, const ScanList& priorityMode) {
    // The priority mode is read through its list's ShownPosition, so a stored mode with no entry
    // counts as mode 0 and keeps only the revert entries allowed there.
    settings.RevertChannel = static_cast<std::uint8_t>(
        RevertAfterModeChange(priorityMode.ShownPosition(settings), settings.RevertChannel));
    // A ScanEntryTone above 1 is reset to 0.
    if (settings.ScanEntryTone > 1)
        settings.ScanEntryTone = 0;
    return settings;
}

} // namespace krv

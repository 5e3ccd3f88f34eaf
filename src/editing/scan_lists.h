#pragma once

#include "app/language_texts.h"
#include "codeplug/function_settings.h"
#include "editing/position_list.h"

#include <string_view>
#include <vector>

namespace krv {

using ScanList = PositionList<ScanSettings>;

// The lists of the scan editor that store a position, in the window's order: scan mode,
// priority mode, then (after the priority channels and the revert channel) the two look-back
// times, the two resume delays, the scan type and the wait time (the last two kept hidden).
std::vector<ScanList> ScanPositionLists(const LanguageTexts& texts);
// How many of the lists above stand before the priority channel lists.
inline constexpr int kListsBeforeChannels = 2;

// The full revert list R0..R7, whose position RevertChannel holds.
TextList FullRevertList(const LanguageTexts& texts);
// The positions in the full revert list that a priority mode position offers.
std::vector<int> RevertChoices(int priorityMode);
// The revert position kept when the priority mode changes: the current one when the mode still
// offers it, otherwise R0.
int RevertAfterModeChange(int priorityMode, int revertChannel);

// Which controls of the scan editor can be used.
struct ScanEnabling {
    bool others; // everything but the scan mode and the priority channels
    bool priorityChannel1;
    bool priorityChannel2;
};
ScanEnabling ScanEnablingOf(int scanMode, int priorityMode);

// What opening the editor stores even when it is then cancelled: the revert channel as the
// priority mode shows it, and a scan entry tone above 1 as 0.
ScanSettings ScanAfterLoading(ScanSettings settings, const ScanList& priorityMode);

} // namespace krv

#pragma once

#include "app/language_texts.h"
#include "codeplug/codeplug.h"

#include <functional>
#include <string>
#include <vector>

namespace krv {

// How an editor shows one field of a record `R` in a drop-down list or a check box: the caption
// beside it and the entry a stored value selects (a check box reads "Off" or "On"), so that a
// field can be named and read elsewhere (a comparison of two codeplugs) exactly as the user sees
// it in the editor.
template <class R> struct ShownList {
    const char* name; // of the editor's control
    std::string caption;
    // The entry the list shows for the record's value; empty when it has none that stores the
    // value back unchanged (the editor would show another entry or correct the value).
    std::function<std::string(const R&)> entry;
};

// The lists of the channel, scan, emergency alarm, DTMF, 2-Tone, 5-Tone and function settings
// editors, the channel lists among them.
template <class R> std::vector<ShownList<R>> ShownListsOf(const LanguageTexts& texts);

template <>
std::vector<ShownList<ChannelRecord>> ShownListsOf<ChannelRecord>(const LanguageTexts& texts);
template <>
std::vector<ShownList<ScanSettings>> ShownListsOf<ScanSettings>(const LanguageTexts& texts);
template <>
std::vector<ShownList<AlertSettings>> ShownListsOf<AlertSettings>(const LanguageTexts& texts);
template <>
std::vector<ShownList<DtmfSettings>> ShownListsOf<DtmfSettings>(const LanguageTexts& texts);
template <>
std::vector<ShownList<TwoToneSettings>> ShownListsOf<TwoToneSettings>(const LanguageTexts& texts);
template <>
std::vector<ShownList<FiveToneSettings>> ShownListsOf<FiveToneSettings>(const LanguageTexts& texts);
template <>
std::vector<ShownList<OptionSettings>> ShownListsOf<OptionSettings>(const LanguageTexts& texts);

} // namespace krv

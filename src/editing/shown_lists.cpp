/*
 * Builds, for each record type the editors show, its drop-down lists and check boxes, each with a
 * caption and a function that gives the entry a record's value selects. The scan, alarm, DTMF,
 * 2-Tone, 5-Tone and option lists reuse those modules' own position and store functions. So each
 * entry function first works out the position the editor would show, then checks that storing that
 * position gives back the same value, and returns empty text when it does not. Captions are looked
 * up once, while the lists are built. None of the entry functions captures texts; they capture
 * only fields, offsets and copies of the lists or their items.
 */
#include "editing/shown_lists.h"

#include "editing/alert_lists.h"
#include "editing/channel_lists.h"
#include "editing/dtmf_lists.h"
#include "editing/five_tone_lists.h"
#include "editing/function_settings_lists.h"
#include "editing/regular_channels.h"
#include "editing/scan_lists.h"
#include "editing/two_tone_lists.h"

namespace krv {

namespace {

// Any position outside the items reads as empty text, which ShownList treats as no entry; this
// includes the negative position of a value below a list's offset.
std::string EntryAt(const TextList& items, int position) {
    return position >= 0 && position < static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(position)]
               : std::string();
}

// A list of the scan or alarm editor: the position is the value less the list's offset.
template <class R>
ShownList<R> FromPositionList(const PositionList<R>& list, const LanguageTexts& texts) {
    // Example: with offset 1, a stored 3 selects items[2], while a stored 0 gives position -1 and
    // so empty text. The lambda keeps its own copies of field, offset and items.
    return {list.name, texts.GetLanguageText(list.captionKey),
            [field = list.field, offset = list.offset, items = list.items](const R& record) {
                return EntryAt(items, record.*field - offset);
            }};
}

// A regular channel list of the scan and alarm editors, which shows the channel number less one;
// no channel (0) selects nothing.
template <class R>
ShownList<R> ChannelList(const char* name, int captionKey, std::uint8_t R::*field,
                         const LanguageTexts& texts) {
    // A nonzero value is written by RegularChannelText from the channel number itself, so this
    // list needs no item list.
    return {name, texts.GetLanguageText(captionKey), [field](const R& record) {
                return record.*field == 0 ? std::string("(none)")
                                          : RegularChannelText(record.*field);
            }};
}

// A list whose position is the stored value.
template <class R, class Field>
ShownList<R> IndexList(const char* name, std::string caption, Field R::*field, TextList items) {
    return {name, std::move(caption), [field, items = std::move(items)](const R& record) {
                return EntryAt(items, record.*field);
            }};
}

// A check box, set by the value 1 and clear by 0; it cannot show any other value.
template <class R, class Field>
ShownList<R> CheckBox(const char* name, std::string caption, Field R::*field,
                      const LanguageTexts& texts) {
    // Uses the off/on list as items, so 0 selects its first entry, 1 its second, and any larger
    // value falls outside the items and reads empty.
    return IndexList(name, std::move(caption), field, OffOnList(texts));
}

} // namespace

template <>
std::vector<ShownList<ChannelRecord>> ShownListsOf<ChannelRecord>(const LanguageTexts& texts) {
    using C = ChannelRecord;
    // Used only while the lists are built; the entry functions below do not keep it.
    const auto caption = [&texts](int key) { return texts.GetLanguageText(key); };
    // The call alert list skips the value 3.
    ShownList<C> extraDisplay{
        "cboExtraDisplay", caption(1116), [items = ExtraDisplayList(texts)](const C& channel) {
            // A value is shown only when mapping it to a position and back gives the same value.
            // Otherwise the editor would show another value, so the entry is empty.
            const int position = ExtraDisplayPositionOf(channel.ExtraDisplay);
            return ExtraDisplayValueOf(position) == channel.ExtraDisplay ? EntryAt(items, position)
                                                                         : std::string();
        }};
    return {
        IndexList("cboBandwidth", caption(1106), &C::Bandwidth, BandwidthMirror()),
        IndexList("cboPower", caption(1109), &C::Power, PowerList(texts)),
        IndexList("cboScrambler", caption(1742), &C::Scrambler, OffOnList(texts)),
        IndexList("cboBusyLock", caption(1717), &C::BusyLock, BusyLockList(texts)),
        IndexList("cboDtmfPttId", caption(1743), &C::DtmfPttId, PttIdList(texts)),
        IndexList("cboFiveTonePttId", caption(1744), &C::FiveTonePttId, PttIdList(texts)),
        IndexList("cboSquelchMode", caption(1745), &C::SquelchMode, SquelchMasterList(texts)),
        extraDisplay,
        CheckBox("chkTxInhibit", caption(1105), &C::TxInhibit, texts),
        CheckBox("chkReverse", caption(1207), &C::Reverse, texts),
        CheckBox("chkTalkaround", caption(1114), &C::Talkaround, texts),
        CheckBox("chkCompander", caption(1746), &C::Compander, texts),
        CheckBox("chkScanSkip", caption(1111), &C::ScanSkip, texts),
    };
}

template <>
std::vector<ShownList<ScanSettings>> ShownListsOf<ScanSettings>(const LanguageTexts& texts) {
    std::vector<ShownList<ScanSettings>> shown;
    // The position lists come first, in the order ScanPositionLists gives them, then the two
    // priority channels, the revert channel and the entry tone.
    for (const ScanList& list : ScanPositionLists(texts))
        shown.push_back(FromPositionList(list, texts));
    shown.push_back(ChannelList("cmbPriorityChannel1", LanguageKey(2404),
                                &ScanSettings::PriorityChannel1, texts));
    shown.push_back(ChannelList("cmbPriorityChannel2", LanguageKey(2405),
                                &ScanSettings::PriorityChannel2, texts));
    shown.push_back({"cmbRevertChannel", texts.GetLanguageText(LanguageKey(2406)),
                     [revert = FullRevertList(texts)](const ScanSettings& scan) {
                         // RevertChannel indexes the full revert list directly, not the narrower
                         // choices of the current priority mode.
                         return EntryAt(revert, scan.RevertChannel);
                     }});
    shown.push_back(CheckBox("chkScanEntryTone", texts.GetLanguageText(LanguageKey(2413)),
                             &ScanSettings::ScanEntryTone, texts));
    return shown;
}

template <>
std::vector<ShownList<AlertSettings>> ShownListsOf<AlertSettings>(const LanguageTexts& texts) {
    std::vector<ShownList<AlertSettings>> shown;
    for (const AlertList& list : AlertPositionLists(texts))
        shown.push_back(FromPositionList(list, texts));
    shown.push_back(ChannelList("cmbEmergencyChannel", LanguageKey(2610),
                                &AlertSettings::EmergencyChannel, texts));
    shown.push_back(
        {"cmbIdCode", texts.GetLanguageText(LanguageKey(2604)), [](const AlertSettings& alert) {
             // With no ID type the code has no entry, whatever EmergencyIdCode holds.
             return alert.EmergencyIdType == 0
                        ? std::string()
                        : AlertIdCodeText(alert.EmergencyIdType, alert.EmergencyIdCode);
         }});
    shown.push_back(CheckBox("chkAutoDetect", texts.GetLanguageText(LanguageKey(2613)),
                             &AlertSettings::LoneWorkerAutoDetect, texts));
    return shown;
}

template <>
std::vector<ShownList<DtmfSettings>> ShownListsOf<DtmfSettings>(const LanguageTexts& texts) {
    std::vector<ShownList<DtmfSettings>> shown;
    for (const DtmfList& list : DtmfSettingsLists(texts))
        shown.push_back({list.name, texts.GetLanguageText(list.captionKey),
                         [list](const DtmfSettings& settings) {
                             // ShowDtmfList gets a copy, so whatever it does to its record leaves
                             // settings untouched for the comparison below.
                             DtmfSettings opened = settings;
                             const int position = ShowDtmfList(list, opened);
                             // The entry counts only when the value stored for the shown position
                             // equals the record's field; a value the list cannot store back
                             // unchanged reads empty.
                             return StoredDtmfValue(list, position) == settings.*list.field
                                        ? EntryAt(list.items, position)
                                        : std::string();
                         }});
    shown.push_back(CheckBox("chkSideTone", texts.GetLanguageText(LanguageKey(1612)),
                             &DtmfSettings::SideTone, texts));
    return shown;
}

template <>
std::vector<ShownList<TwoToneSettings>> ShownListsOf<TwoToneSettings>(const LanguageTexts& texts) {
    std::vector<ShownList<TwoToneSettings>> shown;
    // The encode lists are added before the decode lists, each group in its own order.
    for (const std::vector<TwoToneList>& lists :
         {TwoToneEncodeLists(texts), TwoToneDecodeLists(texts)})
        for (const TwoToneList& list : lists)
            shown.push_back({list.name, list.caption, [list](const TwoToneSettings& settings) {
                                 // The whole record is compared after the position is stored. A
                                 // store that changes any field, not only this list's, therefore
                                 // leaves the entry empty.
                                 const int position = ShownTwoTonePosition(list, settings);
                                 TwoToneSettings stored = settings;
                                 StoreTwoTonePosition(list, stored, position);
                                 return stored == settings ? EntryAt(list.items, position)
                                                           : std::string();
                             }});
    shown.push_back(CheckBox("chkSideTone", texts.GetLanguageText("OPTION", "60312"),
                             &TwoToneSettings::SideTone, texts));
    return shown;
}

template <>
std::vector<ShownList<FiveToneSettings>>
ShownListsOf<FiveToneSettings>(const LanguageTexts& texts) {
    std::vector<ShownList<FiveToneSettings>> shown;
    for (const FiveToneList& list : FiveToneHeaderLists(texts))
        shown.push_back({list.name, list.caption, [list](const FiveToneSettings& settings) {
                             FiveToneSettings opened = settings;
                             // A negative position means the list shows no entry for this record,
                             // so no store is tried.
                             const int position = list.shown(opened);
                             if (position < 0)
                                 return std::string();
                             FiveToneSettings stored = settings;
                             // This is the same round trip as for the 2-Tone lists: the entry
                             // counts only if storing the shown position changes nothing in the
                             // record.
                             list.store(stored, position);
                             return stored == settings ? EntryAt(list.items, position)
                                                       : std::string();
                         }});
    shown.push_back(CheckBox("chkSideTone", texts.GetLanguageText("OPTION", "60312"),
                             &FiveToneSettings::SideTone, texts));
    return shown;
}

template <>
std::vector<ShownList<OptionSettings>> ShownListsOf<OptionSettings>(const LanguageTexts& texts) {
    std::vector<ShownList<OptionSettings>> shown;
    // The channel list's entries depend on the channels; its entry is named by its text.
    for (const OptionList& list : FunctionSettingsLists(texts, ChannelTable{}, OptionSettings{})) {
        if (list.captionKey == 0)
            continue; // shown beside another list, without a caption of its own
        shown.push_back({list.name, texts.GetLanguageText(list.captionKey),
                         [list](const OptionSettings& settings) {
                             const ShownEntry entry = ShownOptionEntry(list, settings);
                             // An entry named by its own text is used as it is; otherwise its
                             // position picks the text from the items.
                             const std::string text = entry.text.empty()
                                                          ? EntryAt(list.items, entry.position)
                                                          : entry.text;
                             // The text must be non-empty and must store back as the record's
                             // current field value; otherwise the entry is empty.
                             return !text.empty() && StoredOptionValue(list, entry.position,
                                                                       text) == settings.*list.field
                                        ? text
                                        : std::string();
                         }});
    }
    using O = OptionSettings;
    const auto caption = [&texts](int key) { return texts.GetLanguageText(key); };
    // Each check box is copied out of the initializer list and then moved into shown.
    for (ShownList<O> box : {
             CheckBox("chkOption1730", caption(1730), &O::Option1730, texts),
             CheckBox("chkOption1731", caption(1731), &O::Option1731, texts),
             CheckBox("chkOption1732", caption(1732), &O::Option1732, texts),
             CheckBox("chkOption1818", caption(1818), &O::Option1818, texts),
             CheckBox("chkOption1819", caption(1819), &O::Option1819, texts),
             CheckBox("chkPassWordEnabled", caption(1737), &O::PowerOnPasswordEnabled, texts),
         })
        shown.push_back(std::move(box));
    return shown;
}

} // namespace krv

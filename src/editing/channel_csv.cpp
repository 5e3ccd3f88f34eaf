/*
 * Turns channel records into CSV rows and CSV fields back into records. Export writes every column
 * from the stored record and maps tone codes to the Tone, CrossMode, frequency, code and polarity
 * columns. Import copies a base record and runs one reader per column group, each changing only
 * what its columns hold. A column the file lacks leaves that part of the record as it was. The
 * first problem in reader order refuses the whole row, and RowRefusalText turns it into a message
 * from the language texts.
 */
#include "editing/channel_csv.h"

#include "app/text_utils.h"
#include "codeplug/digits.h"
#include "codeplug/frequency.h"
#include "codeplug/number_text.h"
#include "codeplug/tones.h"
#include "editing/channel_lists.h"
#include "editing/channel_texts.h"
#include "editing/frequency_value.h"
#include "editing/transmit_frequency.h"

#include <algorithm>
#include <cctype>

namespace krv {

namespace {

constexpr std::size_t kNameLength = 7;
constexpr int kCsvDecimals = 6; // MHz in rows: 462.562500
// A tone code's first pair.
constexpr std::string_view kCtcssPair = "01";
constexpr std::string_view kDcsPair = "02";
constexpr std::string_view kInvertedDcsPair = "03";
// A non-standard CTCSS tone is stored as 0x8000 plus its tenths: 69.3 Hz is 0x8000 + 693, "82B5".
constexpr int kNonStandardToneBase = 0x8000; // 8000 + tone x 10

// What a row writes in the tone columns a channel does not use.
constexpr std::string_view kUnusedTone = "88.5";
constexpr std::string_view kUnusedDcsCode = "023";
constexpr std::string_view kUnusedCrossMode = "Tone->Tone";

// Power thresholds between the levels, in tenths of a watt.
constexpr long long kHighFromTenths = 35;
// Worked: "5W" is 50 tenths, which is high (level 0). "2.5" is 25, middle (level 1). "1" is 10,
// low (level 2).
constexpr long long kMiddleFromTenths = 15;

struct Problem {
    RowProblem problem;
    std::vector<std::string> values;
};
using MaybeProblem = std::optional<Problem>;

std::size_t Index(CsvColumn column) {
    return static_cast<std::size_t>(column);
}

// The CTCSS tones ("67.0" ..) and DCS codes ("023" ..) in the order of the radio's lists.
const std::vector<std::string>& CtcssTones() {
    // Built once from the tone list with an empty off text, taking the 38 entries after position
    // 0. Row values are then compared with the radio's own texts.
    static const std::vector<std::string> tones = [] {
        const auto list = ToneList("");
        return std::vector<std::string>(list.begin() + 1, list.begin() + 1 + kCtcssToneCount);
    }();
    return tones;
}

const std::vector<std::string>& DcsCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> list;
        // Only DCS entries contain "--". The three characters after it are the bare code, so
        // "1--023N" gives "023".
        for (const std::string& entry : ToneList("")) // "1--023N"
            if (const auto dashes = entry.find("--"); dashes != std::string::npos)
                list.push_back(entry.substr(dashes + 2, 3));
        return list;
    }();
    return codes;
}

// MHz as rows write them: six decimals.
std::string CsvMegahertz(Frequency frequency) {
    return FormatScaled(frequency.Units() * 10, 1, kCsvDecimals);
}

// One side of a channel's tone: none, a CTCSS tone ("88.5") or a DCS code ("023").
enum class ToneType { kNone, kCtcss, kDcs };
struct ToneSide {
    ToneType type = ToneType::kNone;
    int index = -1;    // position in the radio's list; -1 for a non-standard CTCSS tone
    std::string value; // the tone in Hz or the three-digit code
    bool inverted = false;

    bool operator==(const ToneSide&) const = default;
};

std::optional<int> HexValue(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

// Anything other than four hex characters reads as no tone, and so do "FFFF" and pairs outside
// 01..03. A first digit 8 or 9 marks a non-standard tone: "82B5" − 0x8000 = 693 tenths, shown as
// "69.3". Otherwise the low byte is the list index, and an index past its table also reads as no
// tone. A DCS code is inverted either by the "03" pair or by the record's separate flag.
ToneSide ToneSideOf(const FixedText<4>& tone, std::int16_t dcsInverted) {
    const std::string code = tone.Stripped();
    const auto value = HexValue(code);
    if (code.size() != 4 || !value)
        return {};
    const std::string_view pair = std::string_view(code).substr(0, 2);
    const int index = *value & 0xFF;
    if (code.front() == '8' || code.front() == '9')
        return {ToneType::kCtcss, -1, FormatScaled(*value - kNonStandardToneBase, 1, 1)};
    if (pair == kCtcssPair && index < kCtcssToneCount)
        return {ToneType::kCtcss, index, CtcssTones()[index]};
    const bool dcs = pair == kDcsPair || pair == kInvertedDcsPair;
    if (dcs && index < kDcsCodeCount)
        return {ToneType::kDcs, index, DcsCodes()[index],
                pair == kInvertedDcsPair || dcsInverted != 0};
    return {};
}

std::string_view TypeWord(ToneType type) {
    return type == ToneType::kCtcss ? "Tone" : type == ToneType::kDcs ? "DTCS" : "";
}

char PolarityLetter(const ToneSide& side) {
    return side.type == ToneType::kDcs && side.inverted ? 'R' : 'N';
}

// Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode and CrossMode of a channel
// that transmits `tx` and receives `rx`.
void WriteTones(CsvRow& row, const ToneSide& tx, const ToneSide& rx) {
    auto at = [&row](CsvColumn column) -> std::string& { return row[Index(column)]; };
    // Unused columns get fixed fillers so every row has all of them. The polarity column always
    // has two letters, transmit then receive.
    at(CsvColumn::kRToneFreq) = at(CsvColumn::kCToneFreq) = kUnusedTone;
    at(CsvColumn::kDtcsCode) = at(CsvColumn::kRxDtcsCode) = kUnusedDcsCode;
    at(CsvColumn::kCrossMode) = kUnusedCrossMode;
    at(CsvColumn::kDtcsPolarity) = {PolarityLetter(tx), PolarityLetter(rx)};
    if (tx.type == ToneType::kCtcss)
        at(CsvColumn::kRToneFreq) = tx.value;
    if (rx.type == ToneType::kCtcss)
        at(CsvColumn::kCToneFreq) = rx.value;
    if (tx.type == ToneType::kDcs)
        at(CsvColumn::kDtcsCode) = tx.value;
    if (rx.type == ToneType::kDcs)
        at(CsvColumn::kRxDtcsCode) = rx.value;

    std::string& mode = at(CsvColumn::kTone);
    // Same compares type and value but not polarity. Two DCS sides with one code and different
    // polarities therefore give "DTCS" with polarity "NR" or "RN".
    const bool same = tx.type == rx.type && tx.value == rx.value;
    if (tx.type == ToneType::kNone && rx.type == ToneType::kNone) {
        mode = "";
    } else if (tx.type == ToneType::kCtcss && rx.type == ToneType::kNone) {
        mode = "Tone";
    } else if (tx.type == ToneType::kCtcss && same) {
        mode = "TSQL";
        at(CsvColumn::kCToneFreq) = tx.value;
    } else if (tx.type == ToneType::kDcs && same) {
        mode = "DTCS";
    } else {
        // All remaining mixes are Cross. With no transmit tone and receive CTCSS the mode is
        // "->Tone". With two different CTCSS tones it is "Tone->Tone".
        mode = "Cross";
        at(CsvColumn::kCrossMode) =
            std::string(TypeWord(tx.type)) + "->" + std::string(TypeWord(rx.type));
    }
}

std::string StepKilohertz(const ChannelRecord& channel, std::int16_t bandCode) {
    const auto steps = StepList(bandCode);
    const int index = channel.StepIndex;
    if (index < 0 || index >= static_cast<int>(steps.size()))
        return {};
    std::string step = steps[static_cast<std::size_t>(index)];
    // Each step entry ends in a letter. Dropping it leaves the number that is reread in
    // hundredths. A stored index outside the band's step list leaves the column empty.
    step.pop_back(); // "12.5K"
    return FormatScaled(ScaledValue(step, 2).value_or(0), 1, 2);
}

std::string_view WattsOf(std::int16_t power) {
    if (power == 3)
        return kPowerWatts[2].watts; // the radio reads a stored 3 as Low
    // Values outside 0..3 are written as the first entry.
    return kPowerWatts[power >= 0 && power <= 2 ? power : 0].watts;
}

// A name byte above 127 as the Latin-1 character it is, so that the row stays UTF-8.
std::string Utf8Name(const std::string& name) {
    std::string text;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // Latin-1 byte 0xE9 becomes the two UTF-8 bytes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

// The channel's offset direction; one no channel can hold counts as simplex.
int DirectionOf(const ChannelRecord& channel) {
    return IsOffsetDirection(channel.OffsetDirection) ? int{channel.OffsetDirection} : kSimplex;
}

Frequency StoredFrequency(const FixedText<9>& digits) {
    // A stored text that does not read as a number gives the frequency 0.
    return Frequency(ScaledValue(digits.Stripped(), 0).value_or(0));
}

// ---- reading a row ----

// The trimmed text of a column; a missing column reads as empty.
std::string Field(const CsvFields& fields, CsvColumn column) {
    const auto& field = fields[Index(column)];
    return field ? std::string(TrimBlanks(*field)) : std::string();
}

bool Has(const CsvFields& fields, CsvColumn column) {
    return fields[Index(column)].has_value();
}

enum class BandFit { kInside, kOutside, kOffGrid };

BandFit FitOf(Frequency frequency, const Warned<double>& checked) {
    if (checked.warning != FrequencyWarning::None)
        return BandFit::kOutside;
    // Without a warning, the checked value is converted back and compared. A frequency that does
    // not come back unchanged counts as off the grid, not outside the band.
    return Frequency::FromMegahertz(checked.value) == frequency ? BandFit::kInside
                                                                : BandFit::kOffGrid;
}

MaybeProblem CheckRx(Frequency rx, const AppState& app) {
    const FrequencyLimits& limits = app.limits;
    switch (FitOf(rx, CheckRxFrequency(rx.Megahertz(), limits, app.BandCode))) {
    case BandFit::kOutside:
        return Problem{
            RowProblem::kRxOutOfBand,
            {CsvMegahertz(rx), PlainNumberText(limits.rxLow), PlainNumberText(limits.rxHigh)}};
    case BandFit::kOffGrid:
        return Problem{RowProblem::kRxOffGrid, {CsvMegahertz(rx)}};
    case BandFit::kInside:
        break;
    }
    return std::nullopt;
}

MaybeProblem CheckTx(Frequency tx, int number, const AppState& app) {
    const FrequencyLimits& limits = app.limits;
    switch (FitOf(tx, CheckTxFrequency(tx.Megahertz(), limits, app.BandCode))) {
    case BandFit::kOutside:
        return Problem{
            RowProblem::kTxOutOfBand,
            {CsvMegahertz(tx), PlainNumberText(limits.txLow), PlainNumberText(limits.txHigh)}};
    case BandFit::kOffGrid:
        return Problem{RowProblem::kTxOffGrid, {CsvMegahertz(tx)}};
    case BandFit::kInside:
        break;
    }
    // Repeater channels may transmit only on one of the listed frequencies, which are compared as
    // parsed frequencies, not as text.
    if (IsRepeaterChannel(number) &&
        std::ranges::none_of(RepeaterFrequencies(), [tx](const std::string& allowed) {
            return Frequency::FromText(allowed) == tx;
        }))
        return Problem{RowProblem::kRepeaterTx, {std::to_string(number), CsvMegahertz(tx)}};
    return std::nullopt;
}

std::optional<Frequency> PositiveFrequency(const std::string& text, bool zeroAllowed) {
    const auto frequency = Frequency::FromText(text);
    // A zero offset is allowed, for + or − with no shift. A frequency itself must be at least one
    // unit.
    if (!frequency || frequency->Units() < (zeroAllowed ? 0 : 1))
        return std::nullopt;
    return frequency;
}

// Frequency, Duplex and Offset: the receive frequency, the offset and its direction, and
// transmit inhibit ("off"). Without a Duplex column the channel keeps its offset.
MaybeProblem ReadFrequencies(const CsvFields& fields, int number, ChannelRecord& channel,
                             const AppState& app) {
    const std::string rxText = Field(fields, CsvColumn::kFrequency);
    if (rxText.empty())
        return Problem{RowProblem::kNoFrequency, {}};
    const auto rx = PositiveFrequency(rxText, false);
    if (!rx)
        return Problem{RowProblem::kFrequency, {rxText}};
    if (auto problem = CheckRx(*rx, app))
        return problem;
    // The record is written before the later checks. A refused row returns no record, so the
    // partly changed copy is never used.
    channel.RxFrequency.Assign(rx->Digits());

    const std::string duplex = AsciiLower(Field(fields, CsvColumn::kDuplex));
    const std::string offsetText = Field(fields, CsvColumn::kOffset);
    std::optional<Frequency> tx;
    // The choices, in order: no Duplex column keeps the stored direction and offset; an empty
    // Duplex is simplex; + and − apply Offset; "split" reads Offset as the transmit frequency
    // itself; "off" inhibits transmit. The text is lower-cased first, so "Split" and "OFF" are
    // accepted too.
    if (!Has(fields, CsvColumn::kDuplex)) {
        tx = TransmitFrequency(*rx, DirectionOf(channel), StoredFrequency(channel.OffsetFrequency));
    } else if (duplex.empty()) {
        tx = rx;
    } else if (duplex == "+" || duplex == "-") {
        const auto offset = PositiveFrequency(offsetText, true);
        if (!offset)
            return Problem{RowProblem::kOffset, {offsetText}};
        tx = TransmitFrequency(*rx, duplex == "+" ? kTransmitAbove : kTransmitBelow, *offset);
    } else if (duplex == "split") {
        tx = PositiveFrequency(offsetText, false);
        if (!tx)
            return Problem{RowProblem::kOffset, {offsetText}};
    } else if (duplex != "off") {
        return Problem{RowProblem::kDuplex, {Field(fields, CsvColumn::kDuplex)}};
    }
    if (Has(fields, CsvColumn::kDuplex))
        channel.TxInhibit = duplex == "off" ? 1 : 0;
    // A channel that stays inhibited, whether set by "off" or already stored so with no Duplex
    // column, keeps its stored offset and skips the transmit check.
    if (!tx || channel.TxInhibit != 0)
        return std::nullopt; // a channel that does not transmit keeps its offset
    if (auto problem = CheckTx(*tx, number, app))
        return problem;
    const ChannelOffset offset = OffsetBetween(*rx, *tx);
    channel.OffsetDirection = static_cast<std::int16_t>(offset.direction);
    channel.OffsetFrequency.Assign(offset.distance.Digits());
    return std::nullopt;
}

std::variant<ToneSide, Problem> CtcssSide(const std::string& text) {
    // Comparing in hundredths lets "100", "100.0" and "100.00" all match the list entry "100.0".
    // Only listed tones are accepted, so a non-standard tone is refused.
    const auto hundredths = ScaledValue(text, 2);
    const auto& tones = CtcssTones();
    for (std::size_t i = 0; hundredths && i < tones.size(); ++i)
        if (ScaledValue(tones[i], 2) == hundredths)
            return ToneSide{ToneType::kCtcss, static_cast<int>(i), tones[i]};
    return Problem{RowProblem::kTone, {text}};
}

std::variant<ToneSide, Problem> DcsSide(const std::string& text, char polarity) {
    const bool octal = !text.empty() && text.size() <= 3 &&
                       text.find_first_not_of("01234567") == std::string::npos;
    // Codes of one to three octal digits are padded on the left, so "23" becomes "023". The result
    // must still be one of the radio's codes.
    const std::string code = std::string(3 - std::min<std::size_t>(text.size(), 3), '0') + text;
    const auto& codes = DcsCodes();
    const auto found = std::ranges::find(codes, code);
    if (!octal || found == codes.end())
        return Problem{RowProblem::kDcsCode, {text}};
    return ToneSide{ToneType::kDcs, static_cast<int>(found - codes.begin()), code, polarity == 'R'};
}

// One side of a tone mode: the word "Tone", "DTCS" or "" and the columns that hold its value.
std::variant<ToneSide, Problem> SideOf(std::string_view word, const std::string& tone,
                                       const std::string& code, char polarity) {
    if (word == "Tone")
        return CtcssSide(tone);
    if (word == "DTCS")
        return DcsSide(code, polarity);
    return ToneSide{};
}

struct ToneSides {
    ToneSide tx, rx;
};

std::variant<ToneSides, Problem> ReadToneSides(const CsvFields& fields) {
    const std::string mode = AsciiLower(Field(fields, CsvColumn::kTone));
    std::string polarity = Field(fields, CsvColumn::kDtcsPolarity);
    if (polarity.empty())
        polarity = "NN";
    // Polarity is checked only when a side uses DCS. A bad polarity column therefore does not
    // refuse a CTCSS-only row.
    const bool polarityValid = polarity.size() == 2 && std::ranges::all_of(polarity, [](char c) {
                                   return c == 'N' || c == 'R';
                               });
    std::string_view txWord, rxWord;
    if (mode == "tone") {
        txWord = "Tone";
    } else if (mode == "tsql") {
        txWord = rxWord = "Tone";
    } else if (mode == "dtcs") {
        txWord = rxWord = "DTCS";
    } else if (mode == "cross") {
        static constexpr std::string_view kCrossModes[] = {"Tone->Tone", "DTCS->",     "->DTCS",
                                                           "Tone->DTCS", "DTCS->Tone", "->Tone",
                                                           "DTCS->DTCS", "Tone->"};
        const std::string cross = Field(fields, CsvColumn::kCrossMode);
        // The CrossMode text must match one of the eight forms exactly, case included. The mode
        // word itself is compared in lower case.
        if (std::ranges::find(kCrossModes, cross) == std::end(kCrossModes))
            return Problem{RowProblem::kCrossMode, {cross}};
        const std::size_t arrow = cross.find("->");
        // Only "DTCS" can stand left of the arrow besides "Tone" or nothing. So a non-empty left
        // part that is not "Tone" is DCS.
        txWord = std::string_view(cross).substr(0, arrow) == "Tone" ? "Tone"
                 : arrow > 0                                        ? "DTCS"
                                                                    : "";
        const std::string_view right = std::string_view(cross).substr(arrow + 2);
        rxWord = right == "Tone" ? "Tone" : right == "DTCS" ? "DTCS" : "";
    } else if (!mode.empty()) {
        return Problem{RowProblem::kToneMode, {Field(fields, CsvColumn::kTone)}};
    }
    if ((txWord == "DTCS" || rxWord == "DTCS") && !polarityValid)
        return Problem{RowProblem::kDcsPolarity, {polarity}};

    // Tone and Cross transmit rToneFreq and receive cToneFreq; TSQL uses cToneFreq both ways.
    // DTCS uses DtcsCode both ways; Cross receives RxDtcsCode.
    const std::string txTone =
        Field(fields, mode == "tsql" ? CsvColumn::kCToneFreq : CsvColumn::kRToneFreq);
    const std::string rxCode =
        Field(fields, mode == "cross" ? CsvColumn::kRxDtcsCode : CsvColumn::kDtcsCode);
    auto tx = SideOf(txWord, txTone, Field(fields, CsvColumn::kDtcsCode), polarity.front());
    if (auto* problem = std::get_if<Problem>(&tx))
        return *problem;
    auto rx = SideOf(rxWord, Field(fields, CsvColumn::kCToneFreq), rxCode, polarity.back());
    if (auto* problem = std::get_if<Problem>(&rx))
        return *problem;
    return ToneSides{std::get<ToneSide>(tx), std::get<ToneSide>(rx)};
}

// A tone the row leaves as it was keeps its stored code: the radio writes "no tone" in more
// than one way, and a file read back must not change.
void StoreTone(FixedText<4>& tone, std::int16_t& dcsInverted, const ToneSide& side) {
    // A side that reads back equal, index, value and polarity alike, keeps the stored bytes and
    // flag. A "03" code or an alternative way of writing no tone therefore survives a round trip.
    if (ToneSideOf(tone, dcsInverted) == side)
        return;
    std::string code(kToneOff);
    if (side.type != ToneType::kNone) {
        const auto index = static_cast<unsigned>(side.index);
        // The index becomes two hex digits: index 11 gives "010B". An inverted code is stored as a
        // "02" pair with the flag set to 1.
        code = std::string(side.type == ToneType::kCtcss ? kCtcssPair : kDcsPair) +
               HexDigitChar(index >> 4) + HexDigitChar(index);
    }
    tone.Assign(code);
    dcsInverted = side.type == ToneType::kDcs && side.inverted ? 1 : 0;
}

// Whether the tone that governs the squelch mode is set: transmit while reverse is on, else
// receive.
bool GoverningToneSet(const ChannelRecord& channel) {
    const FixedText<4>& tone = channel.Reverse != 0 ? channel.TxTone : channel.RxTone;
    return ToneSideOf(tone, 0).type != ToneType::kNone;
}

MaybeProblem ReadTones(const CsvFields& fields, ChannelRecord& channel) {
    if (!Has(fields, CsvColumn::kTone))
        return std::nullopt;
    const auto sides = ReadToneSides(fields);
    if (const auto* problem = std::get_if<Problem>(&sides))
        return *problem;
    const auto& [tx, rx] = std::get<ToneSides>(sides);
    const bool governedBefore = GoverningToneSet(channel);
    StoreTone(channel.TxTone, channel.TxDcsInverted, tx);
    StoreTone(channel.RxTone, channel.RxDcsInverted, rx);
    const bool governed = GoverningToneSet(channel);
    // When the governing tone goes from set to unset or back, SquelchModeChoices picks the squelch
    // mode again. An unchanged state leaves the stored mode alone.
    if (governed != governedBefore) {
        const auto reverse = channel.Reverse != 0 ? ReverseState::kChecked : ReverseState::kClear;
        channel.SquelchMode = static_cast<std::int16_t>(
            SquelchModeChoices(channel.SquelchMode, governed, reverse, false).selected);
    }
    return std::nullopt;
}

MaybeProblem ReadMode(const CsvFields& fields, ChannelRecord& channel) {
    const std::string mode = Field(fields, CsvColumn::kMode);
    if (mode.empty())
        return std::nullopt;
    if (EqualsIgnoreCase(mode, "FM"))
        channel.Bandwidth = channel.Bandwidth == 1 ? 1 : 0; // 20 kHz is wide too
    else if (EqualsIgnoreCase(mode, "NFM"))
        channel.Bandwidth = 2;
    else
        return Problem{RowProblem::kMode, {mode}};
    return std::nullopt;
}

MaybeProblem ReadStep(const CsvFields& fields, ChannelRecord& channel, std::int16_t bandCode) {
    const std::string step = Field(fields, CsvColumn::kTStep);
    if (step.empty())
        return std::nullopt;
    const auto hundredths = ScaledValue(step, 2);
    const auto steps = StepList(bandCode);
    for (std::size_t i = 0; hundredths && i < steps.size(); ++i) {
        const std::string& entry = steps[i];
        // The row's step is compared in hundredths with each entry minus its final letter. "12.5"
        // then matches an entry "12.5K" and stores that entry's index.
        if (ScaledValue(std::string_view(entry).substr(0, entry.size() - 1), 2) == hundredths) {
            channel.StepIndex = static_cast<std::int16_t>(i);
            return std::nullopt;
        }
    }
    return Problem{RowProblem::kStep, {step}};
}

MaybeProblem ReadSkip(const CsvFields& fields, ChannelRecord& channel) {
    if (!Has(fields, CsvColumn::kSkip))
        return std::nullopt;
    const std::string skip = Field(fields, CsvColumn::kSkip);
    if (!skip.empty() && !EqualsIgnoreCase(skip, "S"))
        return Problem{RowProblem::kSkip, {skip}};
    // A present but empty Skip column clears the flag. "S" or "s" sets it.
    channel.ScanSkip = skip.empty() ? 0 : 1;
    return std::nullopt;
}

MaybeProblem ReadPower(const CsvFields& fields, ChannelRecord& channel) {
    const std::string power = Field(fields, CsvColumn::kPower);
    if (power.empty())
        return std::nullopt;
    std::string_view number = power;
    // Field has already trimmed the text, and an empty one returned earlier. back() therefore sees
    // the unit letter, if there is one.
    if (number.back() == 'W' || number.back() == 'w')
        number.remove_suffix(1);
    const auto tenths = ScaledValue(TrimBlanks(number), 1);
    if (!tenths || *tenths <= 0)
        return Problem{RowProblem::kPower, {power}};
    const int level = *tenths >= kHighFromTenths ? 0 : *tenths >= kMiddleFromTenths ? 1 : 2;
    channel.Power = kPowerWatts[static_cast<std::size_t>(level)].power;
    return std::nullopt;
}

// Letters, digits and blanks, as the radio shows them: small letters become capitals.
MaybeProblem ReadName(const CsvFields& fields, ChannelRecord& channel) {
    const auto& field = fields[Index(CsvColumn::kName)];
    if (!field)
        return std::nullopt;
    std::string name = *field;
    // Only trailing blanks and tabs go, and leading ones stay. An all-blank name becomes empty,
    // because npos + 1 is 0.
    name.erase(name.find_last_not_of(" \t") + 1);
    if (name.size() > kNameLength)
        return Problem{RowProblem::kNameLength, {name}};
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || !(std::isalnum(byte) || c == ' '))
            return Problem{RowProblem::kNameCharacters, {name}};
        // Only ASCII letters, digits and spaces pass. They are upper-cased before the
        // length-checked name is stored: "abc 1" becomes "ABC 1".
        c = static_cast<char>(std::toupper(byte));
    }
    channel.Name.Assign(name);
    return std::nullopt;
}

// The reason texts in the order of RowProblem.
constexpr int kProblemKeys[] = {
    LanguageKey(6120), LanguageKey(6121), LanguageKey(6122), LanguageKey(6123), LanguageKey(6124),
    LanguageKey(6125), LanguageKey(6126), LanguageKey(6127), LanguageKey(6128), LanguageKey(6129),
    LanguageKey(6130), LanguageKey(6131), LanguageKey(6132), LanguageKey(6133), LanguageKey(6134),
    LanguageKey(6135), LanguageKey(6136), LanguageKey(6137), LanguageKey(6138), LanguageKey(6139),
    LanguageKey(6140), LanguageKey(6141), LanguageKey(6142), LanguageKey(6143), LanguageKey(6144),
};
// Ties the key count to the last RowProblem value, so adding a problem without its text fails to
// compile.
static_assert(std::size(kProblemKeys) == static_cast<std::size_t>(RowProblem::kNameCharacters) + 1);

} // namespace

CsvRow ChannelToCsvRow(const ChannelRecord& channel, std::int16_t bandCode) {
    CsvRow row;
    auto at = [&row](CsvColumn column) -> std::string& { return row[Index(column)]; };
    at(CsvColumn::kLocation) = std::to_string(channel.Number);
    at(CsvColumn::kName) = Utf8Name(ChannelName(channel));
    at(CsvColumn::kFrequency) = CsvMegahertz(StoredFrequency(channel.RxFrequency));

    const int direction = DirectionOf(channel);
    static constexpr std::string_view kDuplex[] = {"", "-", "+"};
    // The direction's value selects the duplex text. Transmit inhibit overrides it with "off". A
    // simplex channel writes a zero offset whatever is stored.
    at(CsvColumn::kDuplex) = channel.TxInhibit != 0 ? "off" : kDuplex[direction];
    at(CsvColumn::kOffset) = CsvMegahertz(
        direction == kSimplex ? Frequency() : StoredFrequency(channel.OffsetFrequency));

    WriteTones(row, ToneSideOf(channel.TxTone, channel.TxDcsInverted),
               ToneSideOf(channel.RxTone, channel.RxDcsInverted));
    at(CsvColumn::kMode) = channel.Bandwidth == 2 ? "NFM" : "FM";
    at(CsvColumn::kTStep) = StepKilohertz(channel, bandCode);
    at(CsvColumn::kSkip) = channel.ScanSkip != 0 ? "S" : "";
    at(CsvColumn::kPower) = WattsOf(channel.Power);
    return row;
}

std::string FillPlaceholders(std::string text, const std::vector<std::string>& values) {
    // Marks are replaced from the highest number down, so "%1" never eats the start of "%10". Each
    // search resumes after the inserted value, so a value containing its own mark is not expanded
    // again. For example, "%1 of %2" with "3" and "7" becomes "3 of 7".
    for (std::size_t i = values.size(); i-- > 0;) {
        const std::string mark = "%" + std::to_string(i + 1);
        for (auto at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

std::string RowRefusalText(const RowRefusal& refusal, const LanguageTexts& texts) {
    const auto problem = static_cast<std::size_t>(refusal.problem);
    const std::string reason =
        FillPlaceholders(texts.GetLanguageText(kProblemKeys[problem]), refusal.values);
    // The reason is filled first, then set as the second value of the line message, with the line
    // number as the first.
    return FillPlaceholders(texts.GetLanguageText(LanguageKey(6104)),
                            {std::to_string(refusal.line), reason});
}

ChannelRecord NewImportedChannel(int number) {
    ChannelRecord channel = NewChannelRecord(number);
    channel.Valid = 1;
    channel.RxTone.Assign(kToneOff);
    channel.TxTone.Assign(kToneOff);
    // Only channels up to kLastLowPowerChannel start on the low-power entry. Both tones start as
    // "FFFF".
    if (number <= kLastLowPowerChannel)
        channel.Power = kLowPowerEntry;
    return channel;
}

std::variant<ChannelRecord, RowRefusal> ChannelFromCsvFields(const CsvFields& fields, int number,
                                                             const ChannelRecord& base,
                                                             const AppState& app) {
    ChannelRecord channel = base;
    channel.Number = static_cast<std::int16_t>(number);
    channel.Valid = 1;
    // The array is filled in order, so every reader runs even after an earlier one has failed. The
    // loop then reports the first problem in reader order. The line number is left 0 here.
    const MaybeProblem problems[] = {
        ReadFrequencies(fields, number, channel, app),
        ReadTones(fields, channel),
        ReadMode(fields, channel),
        ReadStep(fields, channel, app.BandCode),
        ReadSkip(fields, channel),
        ReadPower(fields, channel),
        ReadName(fields, channel),
    };
    for (const MaybeProblem& problem : problems)
        if (problem)
            return RowRefusal{0, problem->problem, problem->values};
    return channel;
}

} // namespace krv

#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace krv {

// A frequency, or the distance between two, counted in units of 10 Hz as the records' nine
// digits count it: 462.5625 MHz is 46256250. The editing rules compute with it, so a value
// goes from a box to a record without being written out and read back on the way.
class Frequency {
public:
    static constexpr int kDecimals = 5;              // 10 Hz is 0.00001 MHz
    static constexpr long long kLargest = 999999999; // "999999999", 9999.99999 MHz

    constexpr Frequency() = default;
    constexpr explicit Frequency(long long units)
        : units_(units) {}

    // A number of MHz as a box or list shows it ("462.5625", "467.725", " 5 "); nothing for a
    // text that is not a number or whose size nine record digits cannot hold (so that sums of
    // two frequencies never overflow). Digits beyond 10 Hz are rounded half away from zero.
    static std::optional<Frequency> FromText(std::string_view megahertz);
    // A number of MHz as the band checks compute it, on its shortest decimal form.
    static Frequency FromMegahertz(double megahertz);

    constexpr long long Units() const { return units_; }
    double Megahertz() const;
    // "462.56250": five decimals and at least `integerDigits` digits before the point (0 writes
    // ".50000" for half a MHz, 3 writes "046.25000").
    std::string Text(int integerDigits) const;
    // The record's nine digits, "046256250"; a negative value has none and gives "".
    std::string Digits() const;

    friend constexpr auto operator<=>(Frequency, Frequency) = default;
    friend constexpr Frequency operator+(Frequency a, Frequency b) {
        return Frequency(a.units_ + b.units_);
    }
    friend constexpr Frequency operator-(Frequency a, Frequency b) {
        return Frequency(a.units_ - b.units_);
    }

private:
    long long units_ = 0;
};

} // namespace krv

#pragma once
// The rules of the dialogs' fields: the range of values a field accepts, and the text written into
// the field for a value outside it ("s>0.0", "0<=p<1", "range").
#include <cstdint>

namespace kelvor {

// The values a rule accepts. Every test is written so that a value that is not a number falls
// outside every range but Any.
class Range {
public:
    static constexpr Range Any() { return {}; }
    static constexpr Range AtLeast(double low) { return {End::Closed, low, End::None, 0.0}; }   // low <= x
    static constexpr Range Above(double low) { return {End::Open, low, End::None, 0.0}; }       // low < x
    static constexpr Range AtMost(double high) { return {End::None, 0.0, End::Closed, high}; }  // x <= high
    static constexpr Range Closed(double low, double high) { return {End::Closed, low, End::Closed, high}; }
    static constexpr Range HalfOpen(double low, double high) { return {End::Closed, low, End::Open, high}; }
    static constexpr Range Open(double low, double high) { return {End::Open, low, End::Open, high}; }
    // A whole number: one equal to its floor.
    static constexpr Range Whole() { return Any().AndWhole(); }
    constexpr Range AndWhole() const {
        Range r = *this;
        r.whole_ = true;
        return r;
    }

    bool Accepts(double x) const;

private:
    enum class End : std::uint8_t { None, Closed, Open };
    constexpr Range() = default;
    constexpr Range(End lowEnd, double low, End highEnd, double high)
        : lowEnd_(lowEnd), highEnd_(highEnd), low_(low), high_(high) {}

    End lowEnd_ = End::None;
    End highEnd_ = End::None;
    bool whole_ = false;
    double low_ = 0.0;
    double high_ = 0.0;
};

// The ranges the distribution dialogs' rules name.
inline constexpr Range kNonNegative = Range::AtLeast(0.0);
inline constexpr Range kPositive = Range::Above(0.0);
inline constexpr Range kUnitClosed = Range::Closed(0.0, 1.0);
inline constexpr Range kUnitHalfOpen = Range::HalfOpen(0.0, 1.0);
inline constexpr Range kUnitOpen = Range::Open(0.0, 1.0);

struct Rule {
    Range accepts = Range::Any();
    const char *text = nullptr;  // written into the field for a value outside the range; null: no rule
};

// Whether `x` is a whole number.
bool IsWhole(double x);

}  // namespace kelvor

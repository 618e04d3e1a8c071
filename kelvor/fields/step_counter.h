#pragma once
// The counters of the long runs. A run that would hold the program for long lets the waiting
// messages through at fixed intervals of its inner steps, each counted by a program-wide counter
// that starts at 1 and is never reset, so the rhythm goes on across presses and dialogs. The
// counters are 16-bit: after 32767 they go on from -32768, and a negative multiple of the interval
// is due too.
#include <cstdint>

namespace kelvor {

class StepCounter {
public:
    explicit constexpr StepCounter(int interval) : interval_(interval) {}

    // Takes the counter's value and advances it; true when the value taken is a multiple of the
    // interval, that is, when the run lets messages through.
    bool Due() {
        const int taken = value_;
        value_ = static_cast<std::int16_t>(taken + 1);
        return taken % interval_ == 0;
    }
    std::int16_t Value() const { return value_; }
    int Interval() const { return interval_; }

private:
    std::int16_t value_ = 1;
    int interval_;
};

// The program's counters, one per kind of long run.
namespace steps {
// The multinomial dialog's probability evaluations: every 1000th.
StepCounter &MultinomialTerms();
// The random draws of the rank-sum power simulation: every 1000th.
StepCounter &RankSumDraws();
// The binomial terms of the exact test for one proportion: every 100th.
StepCounter &BinomialTerms();
// The terms of the negative binomial and hypergeometric distribution functions: every 1000th.
StepCounter &DiscreteSumTerms();
}  // namespace steps

}  // namespace kelvor

#pragma once
// The one shape every text variant shares: clear the error state, check, call, round, then write
// either the value or the recorded message into the caller's buffer.

#include <cstddef>

#include "internal.h"

namespace ormund {

enum class Rounding { Thousandth, Whole };

// Brings y to the nearest thousandth (halves upward) or raises it to the next integer.
double roundResult(double y, Rounding rounding);

// Steps 5 to 9 of every variant: returns 1 and leaves the message (cut to the prior text's
// length minus one) after a recorded failure, else 0 and the value in %.4g form ("+5000" for a
// whole result of 5000 or more). priorLength is the length of the text the buffer held on entry.
int writeResult(char *buf, std::size_t priorLength, double rounded, Rounding rounding);

std::size_t textLength(const char *buf);

// Arguments are accepted by default; GetN and GetPower name their own test.
struct NoCheck {
    template <typename... A>
    bool operator()(A...) const {
        return true;
    }
};

template <auto Function, Rounding R, typename Check = NoCheck, typename... A>
int textVariant(char *buf, A... args) {
    ErrorState &state = errorState();
    state.errflag = 0.0;
    const std::size_t prior = textLength(buf);
    if (!Check{}(args...)) {
        seterror("GetN: range error");
        return 1;
    }
    const double y = Function(args...);
    return writeResult(buf, prior, roundResult(y, R), R);
}

}  // namespace ormund

// Rounding and writing of the text variants' results.
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>

#include "text_variant.h"

namespace ormund {

namespace {

// The "C" locale, made once and shared. The atomic is initialised as a constant, so it needs no
// guard, which would tie the library to the C++ run time.
locale_t cLocale() {
    static std::atomic<locale_t> shared{nullptr};
    locale_t made = shared.load(std::memory_order_acquire);
    if (made != nullptr) return made;
    made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    locale_t expected = nullptr;
    if (!shared.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) {
        freelocale(made);  // another thread made it first
        return expected;
    }
    return made;
}

}  // namespace

double roundResult(double y, Rounding rounding) {
    return rounding == Rounding::Whole ? std::ceil(y) : std::floor(1000.0 * y + 0.5) / 1000.0;
}

std::size_t textLength(const char *buf) { return std::strlen(buf); }

int writeResult(char *buf, std::size_t priorLength, double rounded, Rounding rounding) {
    ErrorState &state = errorState();
    if (state.errflag == 1.0) {
        // A buffer that held no text receives nothing.
        if (priorLength > 0) {
            const std::size_t room = priorLength - 1;
            const std::size_t len = std::strlen(state.errmsg);
            const std::size_t n = len < room ? len : room;
            std::memcpy(buf, state.errmsg, n);
            buf[n] = '\0';
        }
        state.errflag = 0.0;
        return 1;
    }
    char text[32];
    // The decimal point is '.' whatever locale the calling program has set.
    const locale_t c = cLocale();
    const locale_t previous = c != nullptr ? uselocale(c) : nullptr;
    std::snprintf(text, sizeof text, "%.4g", rounded);
    if (previous != nullptr) uselocale(previous);
    if (rounding == Rounding::Whole && rounded >= 5000.0) std::strcpy(text, "+5000");
    std::strcpy(buf, text);
    return 0;
}

}  // namespace ormund

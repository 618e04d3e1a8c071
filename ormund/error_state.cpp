// The library's error state, the routine that records a failure, and the guarded logarithm.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "internal.h"
#include "ormund.h"

namespace ormund {

ErrorState &errorState() {
    // Zero at the start of every thread: empty message, no failure, no sample size yet.
    static thread_local ErrorState state{};
    return state;
}

double seterror(const char *message) {
    ErrorState &s = errorState();
    std::snprintf(s.errmsg, sizeof s.errmsg, "%s\n", message);
    // Keep the message without its line end.
    const std::size_t len = std::strlen(message);
    s.errmsg[len < sizeof s.errmsg - 1 ? len : sizeof s.errmsg - 1] = '\0';
    s.errflag = 1.0;
    return 1.0;
}

double safelog(double x) { return x > 0.0 ? std::log(x) : -DBL_MAX; }

}  // namespace ormund

// The exit procedure: the library holds nothing to release.
int WEP(int16_t) { return 1; }

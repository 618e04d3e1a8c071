// Placeholder bodies, replaced as each function is written.
#include "internal.h"
#include "ormund.h"

namespace ormund {
ErrorState &errorState() { static thread_local ErrorState s{}; return s; }
double seterror(const char *) { return 1.0; }
double safelog(double x) { return x; }
double erfx(double x) { return x; }
}  // namespace ormund

int WEP(int16_t) { return 1; }

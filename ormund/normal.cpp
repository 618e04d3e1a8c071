// Placeholder bodies, replaced as each function is written.
#include "ormund.h"

double probnorm(double x) {
    (void)x; return 0.0;
}
double probnormi(double p) {
    (void)p; return 0.0;
}

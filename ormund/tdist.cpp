// Placeholder bodies, replaced as each function is written.
#include "ormund.h"

double probt(double t, double df) {
    (void)t; (void)df; return 0.0;
}
double nct(double t, double df, double delta) {
    (void)t; (void)df; (void)delta; return 0.0;
}

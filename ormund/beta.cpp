// Placeholder bodies, replaced as each function is written.
#include "ormund.h"

double gammln(double x) {
    (void)x; return 0.0;
}
double betacf(double a, double b, double x) {
    (void)a; (void)b; (void)x; return 0.0;
}
double betai(double a, double b, double x) {
    (void)a; (void)b; (void)x; return 0.0;
}
double ncbeta(double x, double a, double b, double lam) {
    (void)x; (void)a; (void)b; (void)lam; return 0.0;
}
double probf(double f, double df1, double df2) {
    (void)f; (void)df1; (void)df2; return 0.0;
}
double ncf(double f, double df1, double df2, double nc) {
    (void)f; (void)df1; (void)df2; (void)nc; return 0.0;
}

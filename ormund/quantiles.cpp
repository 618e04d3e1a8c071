// Placeholder bodies, replaced as each function is written.
#include "ormund.h"

double cinv0(double p, double df) {
    (void)p; (void)df; return 0.0;
}
double ncfinv(double p, double df1, double df2, double nc) {
    (void)p; (void)df1; (void)df2; (void)nc; return 0.0;
}
double ncbetainv(double p, double a, double b, double lam) {
    (void)p; (void)a; (void)b; (void)lam; return 0.0;
}
double probfi(double p, double df1, double df2) {
    (void)p; (void)df1; (void)df2; return 0.0;
}
double probti(double p, double df) {
    (void)p; (void)df; return 0.0;
}
double ncti(double p, double df, double delta) {
    (void)p; (void)df; (void)delta; return 0.0;
}
double ncgammai(double p, double shape, double scale, double nc) {
    (void)p; (void)shape; (void)scale; (void)nc; return 0.0;
}
double ncchii(double p, double df, double nc) {
    (void)p; (void)df; (void)nc; return 0.0;
}
double probchii(double p, double df) {
    (void)p; (void)df; return 0.0;
}

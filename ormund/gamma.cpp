// Placeholder bodies, replaced as each function is written.
#include "ormund.h"

double gcf(double *gammcf, double a, double x, double *gln) {
    (void)gammcf; (void)a; (void)x; (void)gln; return 0.0;
}
double gser(double *gamser, double a, double x, double *gln) {
    (void)gamser; (void)a; (void)x; (void)gln; return 0.0;
}
double gammp(double x, double shape, double scale) {
    (void)x; (void)shape; (void)scale; return 0.0;
}
double ncgamma(double x, double shape, double scale, double nc) {
    (void)x; (void)shape; (void)scale; (void)nc; return 0.0;
}
double probchi(double x, double df) {
    (void)x; (void)df; return 0.0;
}
double ncchi(double x, double df, double nc) {
    (void)x; (void)df; (void)nc; return 0.0;
}

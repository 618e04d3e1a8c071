// Placeholder bodies, replaced as each function is written.
#include "ormund.h"

int Probnorm(char *buf, double x) {
    (void)buf; (void)x; return 1;
}
int Probnormi(char *buf, double p) {
    (void)buf; (void)p; return 1;
}
int Nct(char *buf, double t, double df, double delta) {
    (void)buf; (void)t; (void)df; (void)delta; return 1;
}
int Probt(char *buf, double t, double df) {
    (void)buf; (void)t; (void)df; return 1;
}
int Probti(char *buf, double p, double df) {
    (void)buf; (void)p; (void)df; return 1;
}
int Ncti(char *buf, double p, double df, double delta) {
    (void)buf; (void)p; (void)df; (void)delta; return 1;
}
int Ncgamma(char *buf, double x, double shape, double scale, double nc) {
    (void)buf; (void)x; (void)shape; (void)scale; (void)nc; return 1;
}
int Probchi(char *buf, double x, double df) {
    (void)buf; (void)x; (void)df; return 1;
}
int Ncchi(char *buf, double x, double df, double nc) {
    (void)buf; (void)x; (void)df; (void)nc; return 1;
}
int Ncgammai(char *buf, double p, double shape, double scale, double nc) {
    (void)buf; (void)p; (void)shape; (void)scale; (void)nc; return 1;
}
int Ncchii(char *buf, double p, double df, double nc) {
    (void)buf; (void)p; (void)df; (void)nc; return 1;
}
int Probchii(char *buf, double p, double df) {
    (void)buf; (void)p; (void)df; return 1;
}
int Probf(char *buf, double f, double df1, double df2) {
    (void)buf; (void)f; (void)df1; (void)df2; return 1;
}
int Probfi(char *buf, double p, double df1, double df2) {
    (void)buf; (void)p; (void)df1; (void)df2; return 1;
}
int Ncf(char *buf, double f, double df1, double df2, double nc) {
    (void)buf; (void)f; (void)df1; (void)df2; (void)nc; return 1;
}
int Ncfinv(char *buf, double p, double df1, double df2, double nc) {
    (void)buf; (void)p; (void)df1; (void)df2; (void)nc; return 1;
}
int Betai(char *buf, double a, double b, double x) {
    (void)buf; (void)a; (void)b; (void)x; return 1;
}
int Ncbetainv(char *buf, double p, double a, double b, double lam) {
    (void)buf; (void)p; (void)a; (void)b; (void)lam; return 1;
}
int Nsamps_t(char *buf, double es, double alpha, double power, double k, double tail) {
    (void)buf; (void)es; (void)alpha; (void)power; (void)k; (void)tail; return 1;
}
int Power_t(char *buf, double es, double alpha, double n, double k, double tail) {
    (void)buf; (void)es; (void)alpha; (void)n; (void)k; (void)tail; return 1;
}
int Nsamps_z(char *buf, double es, double alpha, double power, double k, double tail) {
    (void)buf; (void)es; (void)alpha; (void)power; (void)k; (void)tail; return 1;
}
int Power_z(char *buf, double es, double alpha, double n, double k, double tail) {
    (void)buf; (void)es; (void)alpha; (void)n; (void)k; (void)tail; return 1;
}
int GetN(char *buf, double alpha, double power, double p1, double p2) {
    (void)buf; (void)alpha; (void)power; (void)p1; (void)p2; return 1;
}
int GetPower(char *buf, double alpha, double n, double p1, double p2) {
    (void)buf; (void)alpha; (void)n; (void)p1; (void)p2; return 1;
}

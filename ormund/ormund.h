/* ormund: the distribution function library of Quantara.
 *
 * Cumulative probabilities take the point first, then the parameters; quantiles
 * (names ending in i or inv) take the probability first. A numeric function that
 * fails records its message in the library's error state and returns 1.0. Each
 * capitalised name is the text variant of its lowercase twin: it takes a text
 * buffer first, returns 0 with the formatted result in the buffer, or 1 with the
 * error message cut to the length of the buffer's prior text minus one.
 */
#ifndef ORMUND_H
#define ORMUND_H

#include <stdint.h>

#if defined(ORMUND_BUILDING)
#define ORMUND_API __attribute__((visibility("default")))
#else
#define ORMUND_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

ORMUND_API int WEP(int16_t exit_code);

/* special functions and building blocks */
ORMUND_API double gammln(double x);
ORMUND_API double betacf(double a, double b, double x);
ORMUND_API double gcf(double *gammcf, double a, double x, double *gln);
ORMUND_API double gser(double *gamser, double a, double x, double *gln);
ORMUND_API double cinv0(double p, double df);

/* distribution functions */
ORMUND_API double probnorm(double x);
ORMUND_API double probnormi(double p);
ORMUND_API double gammp(double x, double shape, double scale);
ORMUND_API double ncbeta(double x, double a, double b, double lam);
ORMUND_API double betai(double a, double b, double x);
ORMUND_API double ncf(double f, double df1, double df2, double nc);
ORMUND_API double probf(double f, double df1, double df2);
ORMUND_API double ncfinv(double p, double df1, double df2, double nc);
ORMUND_API double ncbetainv(double p, double a, double b, double lam);
ORMUND_API double probfi(double p, double df1, double df2);
ORMUND_API double nct(double t, double df, double delta);
ORMUND_API double probt(double t, double df);
ORMUND_API double probti(double p, double df);
ORMUND_API double ncti(double p, double df, double delta);
ORMUND_API double ncgamma(double x, double shape, double scale, double nc);
ORMUND_API double probchi(double x, double df);
ORMUND_API double ncchi(double x, double df, double nc);
ORMUND_API double ncgammai(double p, double shape, double scale, double nc);
ORMUND_API double ncchii(double p, double df, double nc);
ORMUND_API double probchii(double p, double df);

/* power and sample size; tail: 1 lower, 2 upper, 3 two-sided */
ORMUND_API double nsamps_t(double es, double alpha, double power, double k, double tail);
ORMUND_API double power_t(double es, double alpha, double n, double k, double tail);
ORMUND_API double nsamps_z(double es, double alpha, double power, double k, double tail);
ORMUND_API double power_z(double es, double alpha, double n, double k, double tail);
ORMUND_API double getN(double alpha, double power, double p1, double p2);
ORMUND_API double getPower(double alpha, double n, double p1, double p2);

/* text variants */
ORMUND_API int Probnorm(char *buf, double x);
ORMUND_API int Probnormi(char *buf, double p);
ORMUND_API int Nct(char *buf, double t, double df, double delta);
ORMUND_API int Probt(char *buf, double t, double df);
ORMUND_API int Probti(char *buf, double p, double df);
ORMUND_API int Ncti(char *buf, double p, double df, double delta);
ORMUND_API int Ncgamma(char *buf, double x, double shape, double scale, double nc);
ORMUND_API int Probchi(char *buf, double x, double df);
ORMUND_API int Ncchi(char *buf, double x, double df, double nc);
ORMUND_API int Ncgammai(char *buf, double p, double shape, double scale, double nc);
ORMUND_API int Ncchii(char *buf, double p, double df, double nc);
ORMUND_API int Probchii(char *buf, double p, double df);
ORMUND_API int Probf(char *buf, double f, double df1, double df2);
ORMUND_API int Probfi(char *buf, double p, double df1, double df2);
ORMUND_API int Ncf(char *buf, double f, double df1, double df2, double nc);
ORMUND_API int Ncfinv(char *buf, double p, double df1, double df2, double nc);
ORMUND_API int Betai(char *buf, double a, double b, double x);
ORMUND_API int Ncbetainv(char *buf, double p, double a, double b, double lam);
ORMUND_API int Nsamps_t(char *buf, double es, double alpha, double power, double k, double tail);
ORMUND_API int Power_t(char *buf, double es, double alpha, double n, double k, double tail);
ORMUND_API int Nsamps_z(char *buf, double es, double alpha, double power, double k, double tail);
ORMUND_API int Power_z(char *buf, double es, double alpha, double n, double k, double tail);
ORMUND_API int GetN(char *buf, double alpha, double power, double p1, double p2);
ORMUND_API int GetPower(char *buf, double alpha, double n, double p1, double p2);

/* The export ordinals. Linux binds by name; the numbers are kept so callers and
 * tests can see the library's interface as numbered. */
struct ormund_export { int ordinal; const char *name; };
#define ORMUND_EXPORTS_INIT { \
  {1, "WEP"}, {2, "gammln"}, {3, "gammp"}, {4, "ncbeta"}, {5, "betai"}, {6, "ncf"}, \
  {7, "probf"}, {8, "probnormi"}, {9, "probnorm"}, {10, "ncfinv"}, {11, "ncbetainv"}, \
  {12, "probfi"}, {13, "nct"}, {14, "probt"}, {15, "probti"}, {16, "ncti"}, \
  {17, "ncgamma"}, {18, "probchi"}, {19, "ncchi"}, {20, "ncgammai"}, {21, "ncchii"}, \
  {22, "probchii"}, {23, "nsamps_t"}, {24, "power_t"}, {25, "nsamps_z"}, \
  {26, "power_z"}, {27, "getN"}, {28, "getPower"}, \
  {29, "Probnorm"}, {30, "Probnormi"}, {31, "Nct"}, {32, "Probt"}, {33, "Probti"}, \
  {34, "Ncti"}, {35, "Ncgamma"}, {36, "Probchi"}, {37, "Ncchi"}, {38, "Ncgammai"}, \
  {39, "Ncchii"}, {40, "Probchii"}, {41, "Probf"}, {42, "Probfi"}, {43, "Ncf"}, \
  {44, "Ncfinv"}, {45, "Betai"}, {46, "Ncbetainv"}, {47, "Nsamps_t"}, \
  {48, "Power_t"}, {49, "Nsamps_z"}, {50, "Power_z"}, {51, "GetN"}, \
  {52, "GetPower"}, {53, "betacf"}, {54, "cinv0"}, {55, "gcf"}, {56, "gser"} }
#define ORMUND_EXPORT_COUNT 56

#ifdef __cplusplus
}
#endif
#endif

/* ormund: the distribution function library of Quantara.
 *
 * Cumulative probabilities take the point first, then the parameters; quantiles
 * (names ending in i or inv) take the probability first. A numeric function that
 * fails records its message in the library's error state and returns 1.0. Each
 * capitalised name is the text variant of its lowercase twin: it takes a text
 * buffer first, returns 0 with the formatted result in the buffer, or 1 with the
 * error message cut to the length of the buffer's prior text minus one.
 *
 * The text buffer belongs to the caller. On entry it holds a zero-terminated text
 * (the calculator passes 40 bytes: 38 blanks and two zeros); it must have room for
 * at least ORMUND_TEXT_BUFFER_MIN bytes. A result is written as at most 11
 * characters and a zero (the rounded value in "%.4g" form, "-1.798e+308" at the
 * widest, or "+5000"); a message is never longer than the text the buffer held, so
 * a buffer that held no text receives nothing. Nothing else of the buffer is
 * written.
 *
 * Programs bind by name; the numbers of the exports (1 WEP to 56 gser) are those of
 * the library's interface table, which its tests keep.
 */
#ifndef ORMUND_H
#define ORMUND_H

#include <stdint.h>

#if defined(ORMUND_BUILDING)
#define ORMUND_API __attribute__((visibility("default")))
#else
#define ORMUND_API
#endif

#define ORMUND_TEXT_BUFFER_MIN 12

#ifdef __cplusplus
extern "C" {
#endif

/* The exit procedure of the library: releases nothing and returns 1. */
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

#ifdef __cplusplus
}
#endif
#endif

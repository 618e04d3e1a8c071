// Placeholder bodies, replaced as each function is written.
#include "ormund.h"

double nsamps_t(double es, double alpha, double power, double k, double tail) {
    (void)es; (void)alpha; (void)power; (void)k; (void)tail; return 0.0;
}
double power_t(double es, double alpha, double n, double k, double tail) {
    (void)es; (void)alpha; (void)n; (void)k; (void)tail; return 0.0;
}
double nsamps_z(double es, double alpha, double power, double k, double tail) {
    (void)es; (void)alpha; (void)power; (void)k; (void)tail; return 0.0;
}
double power_z(double es, double alpha, double n, double k, double tail) {
    (void)es; (void)alpha; (void)n; (void)k; (void)tail; return 0.0;
}
double getN(double alpha, double power, double p1, double p2) {
    (void)alpha; (void)power; (void)p1; (void)p2; return 0.0;
}
double getPower(double alpha, double n, double p1, double p2) {
    (void)alpha; (void)n; (void)p1; (void)p2; return 0.0;
}

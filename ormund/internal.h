// Internal to ormund: the error state and the helpers every function shares.
#ifndef ORMUND_INTERNAL_H
#define ORMUND_INTERNAL_H

namespace ormund {

// The library's one error state. Per thread: every single caller sees it as the library's one state.
struct ErrorState {
    char errmsg[100];
    double errflag;
    double lastn;
};

ErrorState &errorState();

// Records a failure and returns 1.0, the value every failing numeric function returns.
double seterror(const char *message);

// log x for x > 0, else minus the largest double.
double safelog(double x);

// The error function with the single-precision steps of the normal distribution.
double erfx(double x);

}  // namespace ormund

#endif

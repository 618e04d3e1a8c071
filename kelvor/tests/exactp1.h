#pragma once
// The exact test engine for one binomial proportion. Given x successes in n trials, it computes in
// one pass, under the hypothesis p0: the exact p-value of x; the non-randomised test that rejects
// the counts whose p-value is below alpha, with its critical values, its size and its power under
// p1; the exact confidence limits for p; and the randomised UMPU test, with its critical values,
// the rejection probabilities on them, its decision for x, the size of its non-randomised part and
// its power under p1.
//
// Every binomial probability is one term of the run, which lets the dialog's waiting messages
// through every 100th term; when the dialog is closed meanwhile the run stops, and what it leaves
// is not to be shown.
#include "kelvor/fields/fields.h"

#include <cstdint>

namespace kelvor {

// The largest sample taken. Up to it the log-gamma terms are good to about 1e-8, well inside the
// tie rule's 1e-7, and a run takes a fraction of a second; beyond it equally probable counts
// would be told apart by rounding alone.
inline constexpr double kMaxTrials = 1e7;

class exactp1 {
public:
    // sides: 0 left-tailed, 1 right-tailed, 2 two-sided. `dialog` only lets the messages through.
    exactp1(
        double x, double n, double p0, double p1, std::int16_t sides, double alpha, double confcoef, Fields &dialog);

    double x, n, phat = 0.0, p0, p1, alpha, confcoef;
    std::int16_t sides;

    double pval = 1.0;
    // UMPU decision for x: 0 do not reject, 1 reject, strictly between: reject with that probability.
    double umputest = 0.0;
    // The p-value test rejects 0..PVALlcv (none when -1) and PVALrcv..n (none when n + 1).
    double PVALlcv = 0.0, PVALrcv, PVALalpha, PVALpower;
    // The UMPU test rejects below lcv and above rcv, and lcv and rcv with probabilities testa1, testa2.
    double lcv = 0.0, rcv, testa1 = 0.0, testa2 = 0.0;
    double UMPUalpha, UMPUpower;
    double lci = 0.0, uci = 1.0;
    // The input rules that failed; with any, nothing is computed and the results keep their presets.
    std::int16_t nerrors = 0;
    // The run stopped before its end.
    bool stopped = false;

private:
    void validate();
    void compute(Fields &dialog);
};

}  // namespace kelvor

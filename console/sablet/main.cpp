// sablet: the exact power of the UMPU test for 2x2 tables under three sampling designs.
#include "console/sablet/dialogue.h"
#include "console/sablet/exact_test.h"
#include "console/sablet/plot.h"
#include "console/sablet/power_designs.h"
#include "console/sablet/power_grid.h"
#include "platform/console/console.h"

#include <cmath>

namespace pc = platform::console;
using namespace sablet;

int ConsoleMain() {
    pc::SetCaption("Fisher's Exact Test Power");

    // The vectors are indexed either by support point (test, xs, prob) or by grid point (w, power,
    // cpr, p1, p2, del).
    fvec test = allocvec(kVectorCount), xs = allocvec(kVectorCount), prob = allocvec(kVectorCount);
    fvec w = allocvec(kVectorCount), power = allocvec(kVectorCount), cpr = allocvec(kVectorCount);
    fvec p1 = allocvec(kVectorCount), p2 = allocvec(kVectorCount), del = allocvec(kVectorCount);
    fourfold observed = newtable();
    Params par;
    readparams(par);
    readtable(observed);
    // The designs with free margins get this second table to work on, apart from the observed one.
    fourfold work = newtable();
    copytable(work, observed);

    int last = 0;
    maketest(observed, test, xs, prob, last, par.tail, par.alpha);
    // last is an index, so 0 means a single support point: with r1 = 0, r2 = 6, c1 = 3 both ends
    // of the support are 0. The margins then fix n11 and no table is more extreme than another, so
    // the run ends before any grid is built.
    if (last == 0) {
        pc::Printf(" No test possible: pval is 1.0\n");
        return 1;
    }
    float testval = observedtest(observed, xs, test, last);
    float pval = pvalue(observed, par.tail);
    int nlambda = 0;
    makegrid(observed, w, cpr, p1, p2, nlambda);

    for (int i = 0; i <= last; ++i) pc::Printf("x,test: %4.0f %4.3f\n", xs[size_t(i)], test[size_t(i)]);
    pc::Printf("if x=n11: 1-reject, 0-don't reject, 0 to 1-reject with prob. p\n");

    // With both margins fixed, the test built above serves the whole grid. The other designs take
    // tail and alpha instead, with scratch vectors to work in.
    if (par.margins == 2) {
        powerindep(observed, xs, test, last, cpr, nlambda, power);
    } else {
        WorkVectors work_vectors;
        if (par.margins == 1)
            powercomp(observed, work, w, nlambda, par.tail, par.alpha, work_vectors, power);
        else
            powerdouble(observed, work, w, nlambda, par.tail, par.alpha, work_vectors, power);
    }

    // Entries 0 to o - 1 are the grid; entry o belongs to the observed table. It is reported on
    // its own line and left out of the table and the loops.
    const size_t o = size_t(nlambda);
    for (size_t i = 0; i < o; ++i) {
        if (par.margins == 2)
            pc::Printf("cpr, power: %8.2f %4.3f\n", cpr[i], power[i]);
        else if (par.margins == 0)
            pc::Printf("cpr, power: %8.2f  %4.3f\n", cpr[i], power[i]);
        else
            pc::Printf("p1, p2, del, power:  %4.3f  %4.3f  %6.2f %4.3f\n", p1[i], p2[i], p1[i] - p2[i], power[i]);
    }
    pressanykey();
    // Taken from the raw ratio at o, which the conversion loop below does not reach.
    double lncpr = std::log(double(cpr[o]));
    if (par.margins == 2)
        pc::Printf("observed log cpr, test, pval, power: %8.2f  %4.2f %4.3f %4.3f\n", lncpr, testval, pval, power[o]);
    else if (par.margins == 0)
        pc::Printf("observed log cpr, test, pval, power: %8.2f %4.2f %4.3f %4.3f\n", lncpr, testval, pval, power[o]);
    else
        pc::Printf("observed p1, del, test, pval, power: %4.3f %6.2f %4.2f %4.3f %4.3f\n",
                   p1[o],
                   p1[o] - p2[o],
                   testval,
                   pval,
                   power[o]);

    // Converts in place, so it must follow the printing of the raw ratios. On the log scale a
    // ratio of 1 falls at 0, and 4 and 0.25 lie equally far from it at about 1.39 and -1.39.
    for (size_t i = 0; i < o; ++i) {
        cpr[i] = float(std::log(double(cpr[i])));
        del[i] = p1[i] - p2[i];
    }
    // Only the comparative trial is plotted against p1 - p2; the other two designs use cpr, which
    // holds logarithms by now.
    if (par.margins == 1) {
        pc::Printf("    Plot of power by difference in proportions \n");
        pc::Printf("%s", plotcurve(nlambda, del, power).c_str());
    } else {
        pc::Printf("    Plot of power by cross product ratio \n");
        pc::Printf("%s", plotcurve(nlambda, cpr, power).c_str());
    }
    pressanykey();
    pc::Printf("\n");

    normalend();
    return 0;
}

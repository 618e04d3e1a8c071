/*
 * Keeps one counter for each kind of long run as a function-local static, built on the first call
 * and returned by reference, so callers in different dialogs advance the same value and share its
 * rhythm.
 */
#include "kelvor/fields/step_counter.h"

namespace kelvor::steps {
namespace {

constexpr int kMultinomialInterval = 1000;
constexpr int kRankSumInterval = 1000;
constexpr int kBinomialInterval = 100;
constexpr int kDiscreteSumInterval = 1000;

}  // namespace

StepCounter &MultinomialTerms() {
    static StepCounter counter(kMultinomialInterval);
    return counter;
}

StepCounter &RankSumDraws() {
    static StepCounter counter(kRankSumInterval);
    return counter;
}

StepCounter &BinomialTerms() {
    static StepCounter counter(kBinomialInterval);
    return counter;
}

StepCounter &DiscreteSumTerms() {
    static StepCounter counter(kDiscreteSumInterval);
    return counter;
}

}  // namespace kelvor::steps

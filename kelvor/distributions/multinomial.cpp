/*
 * Computes the multinomial probability of a set of counts, or the distribution function summed
 * over smaller counts, from a dialog's fields. RunMultinomial validates the fields, builds a
 * Profile of log probabilities and passes it to multinompdf for one term or to multinomcdf, which
 * calls multinompdf once per term. The last category's count is always taken as what the others
 * leave of N. An empty optional travels back up when a step is refused, and nothing more is
 * written then. The progress sign is shared by all runs in the program.
 */
#include "kelvor/distributions/multinomial.h"

#include "kelvor/distributions/discrete_forms.h"
#include "kelvor/fields/step_counter.h"
#include "ormund.h"
#include "stats/probability_profile.h"

#include <cmath>
#include <limits>

namespace kelvor::multinomial {
namespace {

constexpr int kSignEvery = 10;
constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();

// The two things to find, read by the first letter of the list's text.
constexpr int kProbability = 1;
constexpr int kDistributionFunction = 0;
constexpr ListChoice kChoices[] = {{'P', kProbability}, {'D', kDistributionFunction}};

}  // namespace

const char *ProgressSign::Next() {
    const int taken = pumps_;
    // The count wraps at 16 bits: after 32767 comes -32768, so the signs at 32760 and -32760 are
    // 16 calls apart instead of 10.
    pumps_ = static_cast<std::int16_t>(taken + 1);
    if (taken % kSignEvery != 0) return nullptr;
    const char *sign = tick_ ? "Tick" : "Tock";
    tick_ = !tick_;
    return sign;
}

ProgressSign &Progress() {
    static ProgressSign sign;
    return sign;
}

Profile::Profile(std::span<const double> p, double N)
    : k_(static_cast<int>(p.size())), N_(N), logFactorialN_(gammln(N + 1.0)) {
    for (int i = 0; i < k_; ++i) {
        // The minus infinity makes a positive count in a zero-probability category come out as
        // exp(-inf) = 0.
        logP_[i] = p[i] > 0.0 ? std::log(p[i]) : kMinusInfinity;
    }
}

// A zero count must skip the product, since 0 times minus infinity is NaN; it contributes a factor
// of 1.
double Profile::Weighted(int category, double count) const { return count == 0.0 ? 0.0 : count * logP_[category]; }

// Leaves the last entry of counts unread and uses r = N - S for it. With N = 3, three
// probabilities of 1/3 and first counts 1 and 1, r is 1 and the result is ln(6/27).
double Profile::LogProbability(std::span<const double> counts) const {
    double S = 0.0;
    for (int i = 0; i + 1 < k_; ++i) S += counts[i];
    // Counts that exceed N are impossible; leaving here also keeps a negative r away from gammln.
    if (S > N_) return kMinusInfinity;
    const double r = N_ - S;
    double L = logFactorialN_ - gammln(r + 1.0) + Weighted(k_ - 1, r);
    for (int i = 0; i + 1 < k_; ++i) L = L + Weighted(i, counts[i]) - gammln(counts[i] + 1.0);
    return L;
}

std::optional<double> multinompdf(Fields &fields, const Profile &profile, std::span<const double> counts) {
    const bool go = fields.Step(steps::MultinomialTerms(), [&fields] {
        if (const char *sign = Progress().Next()) fields.SetText(kSampleSize, sign);
    });
    if (!go) return std::nullopt;
    return std::exp(profile.LogProbability(counts));
}

// Size of the grid multinomcdf walks: first counts 1 and 2 of three categories give 2 * 3 = 6
// terms.
double TermCount(std::span<const double> counts) {
    double terms = 1.0;
    for (std::size_t i = 0; i + 1 < counts.size(); ++i) terms *= counts[i] + 1.0;
    return terms;
}

std::optional<double> multinomcdf(Fields &fields, const Profile &profile, std::span<const double> counts) {
    const int k = profile.Categories();
    // A lone category must take all of N, so no term is summed.
    if (k == 1) return 1.0;
    // The counters run over whole numbers far past 16 bits; the innermost is the last of k - 1.
    const int levels = k - 1;
    std::array<std::int64_t, kMaxCategories> top{};
    for (int i = 0; i < levels; ++i) top[i] = static_cast<std::int64_t>(counts[i]);
    std::array<std::int64_t, kMaxCategories> c{};
    std::array<double, kMaxCategories> term{};
    double sum = 0.0;
    for (;;) {
        for (int i = 0; i < levels; ++i) term[i] = static_cast<double>(c[i]);
        const std::optional<double> p = multinompdf(fields, profile, std::span(term.data(), k));
        if (!p) return std::nullopt;
        sum += *p;
        // Advances like an odometer: levels at their top return to 0 and the next one to the left
        // goes up. With tops 1 and 2 the order is 00, 01, 02, 10, 11, 12, and running off the left
        // end finishes the sum.
        int level = levels - 1;
        while (level >= 0 && c[level] == top[level]) c[level--] = 0;
        if (level < 0) return sum;
        ++c[level];
    }
}

void SetupMultinomial(Fields &fields) {
    fields.SetText(kCategories, "3");
    fields.SetItems(kFind, {"Prob", "DistF"}, 0);
}

void RunMultinomial(Fields &fields) {
    fields.SetText(kStatus, "Enter k, probabilities, and frequencies");
    int errors = 0;
    double kRead = 0.0;
    errors += fields.ReadEditDouble(kCategories, kRead);
    // Written as a negated test so that NaN fails too; it also bounds k before it sizes the spans
    // and indexes the arrays.
    if (!(IsWhole(kRead) && kRead >= 1.0 && kRead <= kMaxCategories)) {
        fields.SetText(kCategories, "1<k<=10");
        fields.SetText(kStatus, "Set K correctly");
        ++errors;
    }
    std::array<double, kMaxCategories> p{};
    std::array<double, kMaxCategories> x{};
    double N = 0.0;
    int k = 0;
    // The rows are read only under a good k.
    if (errors == 0) {
        k = static_cast<int>(kRead);
        for (int i = 0; i < k; ++i) {
            errors += fields.ReadEditDouble(kProbabilityIds[i], p[i]);
            errors += fields.ReadEditDouble(kCountIds[i], x[i]);
            N += x[i];
            if (!(IsWhole(x[i]) && x[i] >= 0.0)) {
                fields.SetText(kCountIds[i], "x>0,int");
                ++errors;
            }
        }
        if (!(N > 0.0)) {
            fields.SetText(kStatus, "N>0");
            fields.SetText(kSampleSize, "N>0");
            ++errors;
        } else if (!(N <= forms::kMaxTrials)) {
            fields.SetText(kStatus, "N<=1e8");
            fields.SetText(kSampleSize, "N<=1e8");
            ++errors;
        }
        if (stats::checkprofile<double>(std::span(p.data(), k)) != 0) {
            ++errors;
            fields.SetText(kResult, "Error");
            fields.SetText(kStatus, "Probs may not sum to 1 if k is not set correctly");
        }
    }
    const int mode = fields.ReadChoice(kFind, kChoices, kProbability, "Prob");
    if (errors != 0) return;
    const std::span<const double> counts(x.data(), k);
    // Checked before the sum starts, as the term count is a product: counts of 99 in four leading
    // categories already need 100^4 = 1e8 terms.
    if (mode == kDistributionFunction && TermCount(counts) > kMaxTerms) {
        fields.SetText(kStatus, "DistF needs more than 1e8 terms; use smaller counts");
        return;
    }

    fields.SetText(kResult, "      ");
    const Profile profile(std::span(p.data(), k), N);
    std::optional<double> result;
    if (mode == kProbability) {
        result = multinompdf(fields, profile, counts);
    } else {
        fields.SetText(kStatus, "Calculating the Distribution Function. Please be patient.");
        result = multinomcdf(fields, profile, counts);
    }
    if (!result) return;  // the dialog is gone or the program is ending
    fields.ShowDouble(kResult, 6, 5, *result);
    // Puts N back over any progress sign left in this field by the sum.
    fields.ShowDouble(kSampleSize, 6, 0, N);
    fields.SetText(kStatus, "Enter more data or quit");
}

}  // namespace kelvor::multinomial

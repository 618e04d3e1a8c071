#include "kelvor/distributions/discrete_forms.h"

#include "kelvor/fields/step_counter.h"
#include "kelvor/fields/text_variant_call.h"
#include "ormund.h"
#include "stats/hypergeometric.h"
#include "stats/term_logs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kelvor::forms {
namespace {

constexpr NumberResult Shown(int id) { return {id, 6, 5}; }
constexpr Rule kWhole = {Range::Whole(), "range"};

// A refused distribution function's field and the sign that one is being summed.
constexpr const char *kOverflow = "Overflow";
constexpr const char *kWorking = "Working";

// Sums term(l) for l = first ... last, one step of a long run each. False when the run must stop.
template <typename Term>
bool SumTerms(Fields &fields, std::int64_t first, std::int64_t last, Term term, double &sum, double &lastTerm) {
    for (std::int64_t l = first; l <= last; ++l) {
        if (!fields.Step(steps::DiscreteSumTerms())) return false;
        lastTerm = term(static_cast<double>(l));
        sum += lastTerm;
    }
    return true;
}

// x successes in n trials, success probability p. P(X <= x) is 1 − P(X >= x) + P(X = x), the
// upper tail being the incomplete beta function; its text variant says whether the library failed.
void Binomial(const DiscreteForm &form, const DiscreteValues &v, Fields &fields) {
    const double x = v[0], n = v[1], p = v[2];
    const double prob = std::exp(stats::lnbinomprob(x, n, p));
    ShowResult(fields, form.probability, prob);
    if (x == 0.0) {
        ShowResult(fields, form.distribution, prob);
        return;
    }
    if (!CallTextVariant(Betai, x, n - x + 1.0, p)) {
        fields.SetText(form.distribution.id, kOverflow);
        return;
    }
    ShowResult(fields, form.distribution, 1.0 - betai(x, n - x + 1.0, p) + prob);
}

// x events of mean lambda. P(X <= x) is 1 − P(X >= x + 1), the upper tail being the gamma
// distribution of shape x + 1 at lambda; the central form of its text variant says whether the
// library failed.
void Poisson(const DiscreteForm &form, const DiscreteValues &v, Fields &fields) {
    const double x = v[0], lambda = v[1];
    fields.SetText(form.distribution.id, kWorking);
    ShowResult(fields, form.probability, std::exp(x * std::log(lambda) - lambda - gammln(x + 1.0)));
    if (!CallTextVariant(Ncgamma, lambda, x + 1.0, 1.0, 0.0)) {
        fields.SetText(form.distribution.id, kOverflow);
        return;
    }
    ShowResult(fields, form.distribution, 1.0 - gammp(lambda, x + 1.0, 1.0));
}

// x failures before the r-th success, success probability p: P(X <= x) summed from 0.
void NegativeBinomial(const DiscreteForm &form, const DiscreteValues &v, Fields &fields) {
    const double x = v[0], r = v[1], p = v[2];
    fields.SetText(form.distribution.id, kWorking);
    const stats::NegBinomialLogTerm term(r, p);
    double sum = 0.0, prob = 0.0;
    const auto probability = [&term](double l) { return std::exp(term(l)); };
    if (!SumTerms(fields, 0, static_cast<std::int64_t>(x), probability, sum, prob)) return;
    ShowResult(fields, form.probability, prob);
    ShowResult(fields, form.distribution, sum);
}

// x defectives in a sample of n from M items, K of them defective: P(X <= x) summed from the
// lowest count the sample can hold up to x, or to K when x is beyond it (the rest is impossible).
void Hypergeometric(const DiscreteForm &form, const DiscreteValues &v, Fields &fields) {
    const double x = v[0], n = v[1], K = v[2], M = v[3];
    fields.SetText(form.distribution.id, kWorking);
    const double start = M - K > n ? 0.0 : n - M + K;
    const double last = std::min(x, K);
    double sum = 0.0, lastTerm = 0.0;
    const auto probability = [n, K, M](double l) { return stats::hyperprob(l, n, K, M); };
    if (!SumTerms(
            fields, static_cast<std::int64_t>(start), static_cast<std::int64_t>(last), probability, sum, lastTerm))
        return;
    // P(X = x) is the last term when the sum reached x; a count beyond K has 0, and so has one
    // below the start, where the sum does not run.
    ShowResult(fields, form.probability, last == x ? lastTerm : 0.0);
    ShowResult(fields, form.distribution, sum);
}

bool XWithinN(std::span<const double> v) { return v[0] >= 0.0 && v[0] <= v[1]; }
bool SecondPositive(std::span<const double> v) { return v[1] > 0.0; }
bool FirstSummable(std::span<const double> v) { return v[0] <= kMaxSummedCount; }

}  // namespace

const DiscreteForm kBinomial = {
    .templateId = 3600,
    .inputs = {Ruled(136, 0.0, kWhole), Ruled(137, 0.0, kWhole), Ruled(138, 0.0, {kUnitOpen, "0<p<1"})},
    .across = {{
        {136, "0<=x<=n", XWithinN},
        {137, "n>0", SecondPositive},
        {137, "n<=1e8", [](std::span<const double> v) { return v[1] <= kMaxTrials; }},
    }},
    .probability = Shown(139),
    .distribution = Shown(140),
    .compute = Binomial,
};

const DiscreteForm kPoisson = {
    .templateId = 4000,
    .inputs = {Ruled(136, 1.0, kWhole, {kNonNegative, "x>=0"}), Ruled(137, 1.0, {kPositive, "Lam>0.0"})},
    .across = {{{136, "x<=1e9", FirstSummable}}},
    .probability = Shown(138),
    .distribution = Shown(139),
    .compute = Poisson,
    .clearedAtSetup = false,
};

const DiscreteForm kNegativeBinomial = {
    .templateId = 3900,
    .inputs = {Ruled(136, 0.0, kWhole, {kNonNegative, "x>=0"}),
               Ruled(137, 0.0, {kPositive, "r>0"}),
               Ruled(138, 0.0, {kUnitOpen, "0<p<1"})},
    .across = {{
        {136, "x<=1e9", FirstSummable},
        {137, "r<=1e9", [](std::span<const double> v) { return v[1] <= kMaxSummedCount; }},
    }},
    .probability = Shown(139),
    .distribution = Shown(140),
    .compute = NegativeBinomial,
};

const DiscreteForm kHypergeometric = {
    .templateId = 3700,
    .inputs = {Ruled(136, 0.0, kWhole), Ruled(137, 0.0, kWhole), Ruled(138, 0.0, kWhole), Ruled(139, 0.0, kWhole)},
    .across = {{
        {136, "0<=x<=n", XWithinN},
        {137, "1<=n<=M", [](std::span<const double> v) { return v[1] >= 1.0 && v[1] <= v[3]; }},
        {138, "0<=K<=M", [](std::span<const double> v) { return v[2] >= 0.0 && v[2] <= v[3]; }},
        {139, "M>=1", [](std::span<const double> v) { return v[3] >= 1.0; }},
        {139, "M<=1e8", [](std::span<const double> v) { return v[3] <= kMaxTrials; }},
    }},
    .probability = Shown(140),
    .distribution = Shown(143),
    .compute = Hypergeometric,
};

const DiscreteForm *FindDiscreteForm(int templateId) {
    for (const DiscreteForm *form : {&kBinomial, &kPoisson, &kNegativeBinomial, &kHypergeometric})
        if (form->templateId == templateId) return form;
    return nullptr;
}

}  // namespace kelvor::forms

/*
 * Tabulates the nonzero terms of a binomial distribution once and answers questions about its
 * tails from running sums. The constructor fills the terms and, from either end, the sums of mass
 * and of count times mass; the const methods then only look up or search these tables. Counts are
 * passed as doubles holding whole numbers, and a count outside first_..last_ has probability 0.
 */
#include "kelvor/tests/null_distribution.h"

#include "stats/probability_ties.h"

#include <algorithm>

namespace kelvor {

NullDistribution::NullDistribution(PumpedBinomial &binomial, double p0)
    : n_(binomial.Trials()), p0_(p0), mode_(binomial.Mode(p0)) {
    // From the mode outward on each side, up to the first term that is 0.
    std::vector<double> down;
    // The terms fall away from the mode, so the first one that is 0 ends the side: those beyond it
    // would be 0 too.
    for (double i = mode_ - 1.0; i >= 0.0; --i) {
        const double term = binomial.binpdf(i, p0);
        if (term == 0.0) break;
        down.push_back(term);
    }
    terms_.assign(down.rbegin(), down.rend());
    // The mode's own term is never 0 (it is at least 1/(n + 1)) but in a stopped run, whose results
    // are not shown.
    terms_.push_back(binomial.binpdf(mode_, p0));
    for (double i = mode_ + 1.0; i <= n_; ++i) {
        const double term = binomial.binpdf(i, p0);
        if (term == 0.0) break;
        terms_.push_back(term);
    }
    first_ = mode_ - static_cast<double>(down.size());
    last_ = first_ + static_cast<double>(terms_.size() - 1);

    const std::size_t size = terms_.size();
    fromLeft_.resize(size);
    fromRight_.resize(size);
    momentFromLeft_.resize(size);
    momentFromRight_.resize(size);
    long double mass = 0.0L, moment = 0.0L;
    for (std::size_t j = 0; j < size; ++j) {
        mass += terms_[j];
        moment += (first_ + static_cast<double>(j)) * static_cast<long double>(terms_[j]);
        fromLeft_[j] = mass;
        momentFromLeft_[j] = moment;
    }
    mass = moment = 0.0L;
    // Summed afresh from the right rather than taken as 1 minus the left sums, which would lose a
    // small upper tail to cancellation.
    for (std::size_t j = size; j-- > 0;) {
        mass += terms_[j];
        moment += (first_ + static_cast<double>(j)) * static_cast<long double>(terms_[j]);
        fromRight_[j] = mass;
        momentFromRight_[j] = moment;
    }
}

double NullDistribution::Probability(double i) const { return i < first_ || i > last_ ? 0.0 : terms_[Index(i)]; }

// Strictly below c, hence the entry before c's own; c <= first_ has to return early or the index
// would run below 0.
long double NullDistribution::MassBelow(double c) const {
    if (c <= first_) return 0.0L;
    return c > last_ ? fromLeft_.back() : fromLeft_[Index(c) - 1];
}

long double NullDistribution::MassAbove(double c) const {
    if (c >= last_) return 0.0L;
    return c < first_ ? fromRight_.front() : fromRight_[Index(c) + 1];
}

long double NullDistribution::MomentBelow(double c) const {
    if (c <= first_) return 0.0L;
    return c > last_ ? momentFromLeft_.back() : momentFromLeft_[Index(c) - 1];
}

long double NullDistribution::MomentAbove(double c) const {
    if (c >= last_) return 0.0L;
    return c < first_ ? momentFromRight_.front() : momentFromRight_[Index(c) + 1];
}

// Includes k itself, by asking for the mass below k + 1. Rounding can carry the sum just past 1,
// hence the cap.
double NullDistribution::Below(double k) const { return static_cast<double>(std::min(MassBelow(k + 1.0), 1.0L)); }

double NullDistribution::Above(double k) const { return static_cast<double>(std::min(MassAbove(k - 1.0), 1.0L)); }

// Finds the count c where the mass from the left first exceeds s, and the fraction gamma of c's
// term that brings it to s exactly. With terms 0.25, 0.5, 0.25 from 0 and s = 0.5: c = 1, gamma =
// (0.5 - 0.25) / 0.5 = 0.5, moment 0.5 * 1 * 0.5 = 0.25.
NullDistribution::Part NullDistribution::LeftPart(long double s) const {
    const auto at = std::upper_bound(fromLeft_.begin(), fromLeft_.end(), s);
    if (at == fromLeft_.end()) return {last_, 1.0, momentFromLeft_.back()};
    const double c = first_ + static_cast<double>(at - fromLeft_.begin());
    const long double b = terms_[Index(c)];
    const double gamma = static_cast<double>(std::clamp((s - MassBelow(c)) / b, 0.0L, 1.0L));
    return {c, gamma, MomentBelow(c) + gamma * c * b};
}

NullDistribution::Part NullDistribution::RightPart(long double s) const {
    // fromRight_ falls, so the search finds the first entry not above s; c is the one before it.
    const auto beyond =
        std::partition_point(fromRight_.begin(), fromRight_.end(), [s](long double m) { return m > s; });
    if (beyond == fromRight_.begin()) return {first_, 1.0, momentFromRight_.front()};
    const double c = first_ + static_cast<double>(beyond - fromRight_.begin() - 1);
    const long double b = terms_[Index(c)];
    const double gamma = static_cast<double>(std::clamp((s - MassAbove(c)) / b, 0.0L, 1.0L));
    return {c, gamma, MomentAbove(c) + gamma * c * b};
}

// The terms rise up to the mode and fall after it, so the counts no more probable than b are the
// counts up to some a on the left and from some c on the right.
double NullDistribution::NoMoreProbable(double b) const {
    const auto tied = [b](double term) { return stats::nomoreprobable(term, b); };
    // One past the mode, so the mode belongs to the left search only and no term is counted twice,
    // even when all are tied.
    const auto mode = terms_.begin() + static_cast<std::ptrdiff_t>(Index(mode_)) + 1;
    const auto leftEnd = std::partition_point(terms_.begin(), mode, tied);
    const auto rightStart = std::partition_point(mode, terms_.end(), [&tied](double term) { return !tied(term); });
    long double mass = 0.0L;
    if (leftEnd != terms_.begin()) mass += fromLeft_[static_cast<std::size_t>(leftEnd - terms_.begin()) - 1];
    if (rightStart != terms_.end()) mass += fromRight_[static_cast<std::size_t>(rightStart - terms_.begin())];
    return static_cast<double>(mass);
}

}  // namespace kelvor

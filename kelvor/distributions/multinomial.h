#pragma once
// The multinomial dialog's computation, over its fields: the profile and counts read and
// checked, then the probability of the counts or the distribution function, which is summed over
// every smaller count vector and lets the program's messages through as it goes.
#include "kelvor/fields/fields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace kelvor::multinomial {

inline constexpr int kMaxCategories = 10;

// The controls the computation reads and writes.
inline constexpr std::array<int, kMaxCategories> kProbabilityIds = {136, 137, 138, 139, 140, 143, 144, 145, 108, 109};
inline constexpr std::array<int, kMaxCategories> kCountIds = {110, 111, 112, 114, 115, 116, 117, 118, 119, 120};
inline constexpr int kCategories = 146;  // k
inline constexpr int kFind = 147;        // "Prob" or "DistF"
inline constexpr int kResult = 150;
inline constexpr int kStatus = 132;
inline constexpr int kSampleSize = 135;  // N, and the sign of progress during a long run
inline constexpr int kCompute = 156;
inline constexpr int kHelp = 125;
inline constexpr unsigned long kHelpContext = 1005;

// The most terms a distribution function may sum; one with more is refused before it starts.
inline constexpr double kMaxTerms = 1e8;

// The program-wide sign of progress of the probability evaluations: every tenth pump writes
// "Tick" or "Tock" in turn, starting with "Tick". Its counter is 16-bit and never reset.
class ProgressSign {
public:
    // The sign this pump writes, or null.
    const char *Next();

private:
    std::int16_t pumps_ = 0;
    bool tick_ = true;
};

// The one sign shared by every multinomial dialog.
ProgressSign &Progress();

// A profile p1 ... pk and the sample size N, with what each probability evaluation reuses.
class Profile {
public:
    Profile(std::span<const double> p, double N);

    // ln P(X1 = c1, ..., X(k-1) = c(k-1)) with the last category taking the rest of N; minus
    // infinity for counts that cannot occur (more than N, or a count in a category of
    // probability 0, which otherwise adds nothing: 0·ln 0 counts as 0).
    double LogProbability(std::span<const double> counts) const;
    int Categories() const { return k_; }
    double SampleSize() const { return N_; }

private:
    // c·ln p, 0 for a count of 0 whatever p is.
    double Weighted(int category, double count) const;

    int k_;
    double N_;
    double logFactorialN_;
    std::array<double, kMaxCategories> logP_{};
};

// One probability evaluation: a step of the run on the program's multinomial counter (with the
// sign of progress written into the N field before a pump), then the probability of the counts.
// Nothing when the run must stop.
std::optional<double> multinompdf(Fields &fields, const Profile &profile, std::span<const double> counts);

// The distribution function: P(X1 <= x1, ..., X(k-1) <= x(k-1)) summed over every count vector
// below the counts, the innermost loop the last of the k - 1. Nothing when the run must stop.
std::optional<double> multinomcdf(Fields &fields, const Profile &profile, std::span<const double> counts);

// How many terms the distribution function sums: (x1 + 1)·...·(x(k-1) + 1).
double TermCount(std::span<const double> counts);

// Set-up: "3" categories, the list of what to find with "Prob" selected.
void SetupMultinomial(Fields &fields);

// One press of the compute button.
void RunMultinomial(Fields &fields);

}  // namespace kelvor::multinomial

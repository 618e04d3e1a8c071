#include "kelvor/fit/gof.h"

#include "kelvor/fit/fit_library.h"
#include "kelvor/fit/gof_letters.h"

#include <algorithm>
#include <cmath>

namespace kelvor {
namespace {

// A count, or a typed-in expected count, a fit can use: positive and finite.
bool UsableCount(double c) { return c > 0.0 && std::isfinite(c); }

bool IsWholeNumber(double x) { return std::isfinite(x) && x == std::floor(x); }

// The letter of `type`, built on the same arguments; none for a type outside 0 to 8.
gof *MakeLetter(std::int16_t type,
                std::int16_t typedIn,
                double k,
                double alpha,
                const double *observed,
                double *expected,
                const double *bins) {
    switch (type) {
    case kRawFit: return new RAWgof(type, typedIn, k, alpha, observed, expected, bins, 0);
    case kNormalFit: return new NORMALgof(type, typedIn, k, alpha, observed, expected, bins, 0);
    case kContUniformFit: return new CONT_UNIFORMgof(type, typedIn, k, alpha, observed, expected, bins, 0);
    case kExponFit: return new EXPONgof(type, typedIn, k, alpha, observed, expected, bins, 0);
    case kGammaFit: return new GAMMAgof(type, typedIn, k, alpha, observed, expected, bins, 0);
    case kBinomialFit: return new BINOMIALgof(type, typedIn, k, alpha, observed, expected, bins, 0);
    case kDiscUniformFit: return new DISC_UNIFORMgof(type, typedIn, k, alpha, observed, expected, bins, 0);
    case kPoissonFit: return new POISSONgof(type, typedIn, k, alpha, observed, expected, bins, 0);
    case kNegBinFit: return new NEG_BINgof(type, typedIn, k, alpha, observed, expected, bins, 0);
    default: return nullptr;
    }
}

}  // namespace

// The loops run over k bins, but never past the twenty-first: a larger k is refused already.
gof::gof(std::int16_t type,
         std::int16_t typedIn,
         double k,
         double alpha,
         const double *observed,
         double *expected,
         const double *bins,
         std::int16_t ownsLetter)
    : type_(type), k_(k), pvalue_(alpha), power_(alpha), alpha_(alpha), observed_(observed), expected_(expected),
      binValues_(bins), ownsLetter_(ownsLetter), typedIn_(typedIn),
      bins_(k > 0.0 ? static_cast<int>(std::min(std::ceil(k), kMaxBins + 1.0)) : 0) {
    Validate();
    if (ownsLetter_ == 0) return;
    letter_ = MakeLetter(type, typedIn, k, alpha, observed, expected, bins);
    if (letter_ == nullptr) Fail();
}

gof::~gof() {
    if (ownsLetter_ != 0) delete letter_;
}

// Every test is written so that a value that is not a number fails it.
void gof::Validate() {
    if (!(k_ <= kMaxBins)) Fail();
    if (!(alpha_ > 0.0 && alpha_ < 1.0)) Fail();
    for (int i = 0; i < bins_; ++i) {
        N_ += observed_[i];
        if (!UsableCount(observed_[i]) || !IsWholeNumber(observed_[i])) Fail();
        if (TypedIn() && !UsableCount(expected_[i])) Fail();
    }
    for (int i = 0; i < bins_; ++i)
        for (int j = i + 1; j < bins_; ++j)
            if (!(binValues_[i] <= binValues_[j])) Fail();
}

// An envelope whose type was refused has nothing to fit; its error count says so.
gof &gof::fit() {
    if (ownsLetter_ != 0) {
        if (letter_ != nullptr) letter_->fit();
        return *this;
    }
    setdf();
    expect();
    chisqtest();
    return *this;
}

double gof::df() const { return letter_ ? letter_->df() : df_; }
double gof::nbins() const { return letter_ ? letter_->nbins() : k_; }
double gof::samplesize() const { return letter_ ? letter_->samplesize() : N_; }
double gof::chisq() const { return letter_ ? letter_->chisq() : statistic_; }
double gof::pval() const { return letter_ ? letter_->pval() : pvalue_; }
double gof::power() const { return letter_ ? letter_->power() : power_; }
double gof::alpha() const { return letter_ ? letter_->alpha() : alpha_; }
const double *gof::observed() const { return letter_ ? letter_->observed() : observed_; }
double *gof::expected() const { return letter_ ? letter_->expected() : expected_; }
const double *gof::bins() const { return letter_ ? letter_->bins() : binValues_; }
const double *gof::theo() const { return letter_ ? letter_->theo() : saved_.data(); }
double gof::lambda() const { return letter_ ? letter_->lambda() : lambda_; }
std::int16_t gof::err() const { return letter_ ? letter_->err() : errors_; }

// Only the letters know how many parameters they estimate: a gof that is no letter fits nothing.
void gof::setdf() {
    if (letter_ != nullptr)
        letter_->setdf();
    else
        Fail();
}

void gof::expect() {
    if (letter_ != nullptr) letter_->expect();
}

bool gof::Check(bool ok) {
    if (!ok) Fail();
    return ok;
}

void gof::SetDfFor(int estimated) {
    df_ = k_ - (estimated + 1);
    if (!(df_ > 0.0)) Fail();
}

bool gof::BinValuesFollow(BinRule rule) {
    for (int i = 0; i < bins_; ++i) {
        const double x = binValues_[i];
        const bool whole = rule == BinRule::Whole || rule == BinRule::WholeNonNegative;
        const bool nonNegative = rule == BinRule::NonNegative || rule == BinRule::WholeNonNegative;
        if ((whole && !IsWholeNumber(x)) || (nonNegative && !(x >= 0.0))) Fail();
    }
    return !Failed();
}

// Bin 0 has no lower limit: its count is in N but not in the sums.
gof::Moments gof::GroupedMoments() const {
    double s1 = 0.0, s2 = 0.0;
    for (int i = 1; i < bins_; ++i) {
        const double mid = (binValues_[i - 1] + binValues_[i]) / 2.0;
        s1 += observed_[i] * mid;
        s2 += observed_[i] * mid * mid;
    }
    return {s1 / N_, std::sqrt((N_ * s2 - s1 * s1) / (N_ * N_ - N_))};
}

// Without a bin there is no first or last bin value, and no last bin to take the rest.
bool gof::MomentsOfBins(BinRule rule, Moments &moments) {
    if (Failed() || !Check(bins_ >= 1) || !BinValuesFollow(rule)) return false;
    moments = GroupedMoments();
    return true;
}

void gof::FillExpected(const DistributionFunction &F) {
    Counts counts = {};
    for (int i = 0; i + 1 < bins_; ++i) {
        const std::optional<double> below = F(binValues_[i]);
        if (!below) {
            Fail();
            return;
        }
        counts[i] = *below;
    }
    counts[bins_ - 1] = 1.0;
    for (int i = bins_ - 1; i >= 1; --i) counts[i] -= counts[i - 1];
    for (int i = 0; i < bins_; ++i) counts[i] *= N_;
    StoreFitted(counts);
}

void gof::StoreFitted(const Counts &counts) {
    double *to = TypedIn() ? saved_.data() : expected_;
    std::copy_n(counts.begin(), bins_, to);
}

// Counts that are no positive finite numbers fail, so nothing that is not a number is shown.
void gof::chisqtest() {
    for (int i = 0; i < bins_; ++i) {
        if (!UsableCount(expected_[i])) Fail();
        if (TypedIn() && i < kMaxBins && !UsableCount(saved_[i])) Fail();
    }
    if (Failed()) return;
    double statistic = 0.0, nc = 0.0;
    for (int i = 0; i < bins_; ++i) {
        const double d = observed_[i] - expected_[i];
        statistic += d * d / expected_[i];
        const double shift = expected_[i] - saved_[i];
        if (TypedIn()) nc += shift * shift / saved_[i];
    }
    if (!TypedIn()) nc = statistic;
    if (!std::isfinite(statistic) || !std::isfinite(nc)) {
        Fail();
        return;
    }
    const std::optional<double> below = fit_library::ChiSquareBelow(statistic, df_);
    const std::optional<double> critical = fit_library::ChiSquareQuantile(1.0 - alpha_, df_);
    const std::optional<double> missed =
        critical ? fit_library::NoncentralChiSquareBelow(*critical, df_, nc) : std::nullopt;
    if (!below || !missed) {
        Fail();
        return;
    }
    statistic_ = statistic;
    lambda_ = nc;
    pvalue_ = 1.0 - *below;
    power_ = 1.0 - *missed;
}

}  // namespace kelvor

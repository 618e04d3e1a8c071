#pragma once
// The nine letters of the goodness-of-fit envelope, one per distribution. Each estimates its
// parameters from the binned counts and fills the expected counts; the rest is the envelope's.
// Every class but RAWgof estimates from the grouped moments, bin 0 left out of the sums (its
// count is in N): this is the fit's own estimator, not maximum likelihood.
#include "kelvor/fit/gof.h"

namespace kelvor {

// Equal expected counts N / k; the bin values are not used.
class RAWgof final : public gof {
public:
    using gof::gof;
    void setdf() override;
    void expect() override;
};

// Normal with the grouped mean and standard deviation.
class NORMALgof final : public gof {
public:
    using gof::gof;
    void setdf() override;
    void expect() override;
    const Moments &moments() const { return moments_; }

private:
    Moments moments_;
};

// Uniform on [a, b] = mean ∓ sqrt(3)·sd; its distribution function is not clamped to [0, 1].
class CONT_UNIFORMgof final : public gof {
public:
    using gof::gof;
    void setdf() override;
    void expect() override;
    const Moments &moments() const { return moments_; }
    double a() const { return a_; }
    double b() const { return b_; }

private:
    Moments moments_;
    double a_ = 0.0;
    double b_ = 0.0;
};

// Exponential with mean theta, the grouped mean; bin values >= 0.
class EXPONgof final : public gof {
public:
    using gof::gof;
    void setdf() override;
    void expect() override;
    const Moments &moments() const { return moments_; }
    double theta() const { return theta_; }

private:
    Moments moments_;
    double theta_ = 0.0;
};

// Gamma with shape mean²/sd² and scale sd²/mean; bin values >= 0.
class GAMMAgof final : public gof {
public:
    using gof::gof;
    void setdf() override;
    void expect() override;
    const Moments &moments() const { return moments_; }
    double shape() const { return shape_; }
    double scale() const { return scale_; }

private:
    Moments moments_;
    double shape_ = 0.0;
    double scale_ = 0.0;
};

// Binomial with n the last bin value and p = mean / n; whole bin values >= 0.
class BINOMIALgof final : public gof {
public:
    using gof::gof;
    void setdf() override;
    void expect() override;
    const Moments &moments() const { return moments_; }
    double n() const { return n_; }
    double p() const { return p_; }

private:
    Moments moments_;
    double n_ = 0.0;
    double p_ = 0.0;
};

// Uniform on the whole numbers from the first bin value to the last; whole bin values.
class DISC_UNIFORMgof final : public gof {
public:
    using gof::gof;
    void setdf() override;
    void expect() override;
    const Moments &moments() const { return moments_; }

private:
    Moments moments_;
};

// Poisson with rate lambda, the grouped mean; whole bin values >= 0.
class POISSONgof final : public gof {
public:
    using gof::gof;
    void setdf() override;
    void expect() override;
    const Moments &moments() const { return moments_; }
    double rate() const { return rate_; }

private:
    Moments moments_;
    double rate_ = 0.0;
};

// Negative binomial (failures before the r-th success) from dispersion e = (sd² − mean)/mean:
// r = mean / e, p = 1 / (e + 1); whole bin values >= 0, and the counts must be over-dispersed.
class NEG_BINgof final : public gof {
public:
    using gof::gof;
    void setdf() override;
    void expect() override;
    const Moments &moments() const { return moments_; }
    double r() const { return r_; }
    double e() const { return e_; }
    double p() const { return p_; }

private:
    Moments moments_;
    double r_ = 0.0;
    double e_ = 0.0;
    double p_ = 0.0;
};

}  // namespace kelvor

#pragma once
// The chi-square goodness-of-fit engine, an envelope and its letter. The caller builds a `gof`
// envelope on its bins (each bin's upper limit x, its observed count O and, when typed in, its
// expected count E), the distribution type and alpha; the envelope checks them and creates the
// letter of that type, one of nine classes (gof_letters.h), which fits the distribution to the
// binned counts and computes the expected counts, Pearson's statistic, its p-value and the power
// of the test. Every operation of the envelope is its letter's.
//
// Failed checks are only counted: `err` is 0 when everything held, and every other result is
// meaningful only then. The arrays belong to the caller; they must hold at least k elements (and
// no more than 21 are ever read) and outlive the object, which reads O and x and writes E.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace kelvor {

// The distribution types, by type number.
enum GofType : std::int16_t {
    kRawFit = 0,
    kNormalFit = 1,
    kContUniformFit = 2,
    kExponFit = 3,
    kGammaFit = 4,
    kBinomialFit = 5,
    kDiscUniformFit = 6,
    kPoissonFit = 7,
    kNegBinFit = 8,
};

// The saved counts have this many places, so k is at most this.
inline constexpr int kMaxBins = 20;

class gof {
public:
    // A caller passes ownsLetter 1; an envelope passes 0 to the letter it creates. A type number
    // outside 0 to 8 counts an error and creates no letter.
    gof(std::int16_t type,
        std::int16_t typedIn,
        double k,
        double alpha,
        const double *observed,
        double *expected,
        const double *bins,
        std::int16_t ownsLetter);
    virtual ~gof();
    gof(const gof &) = delete;
    gof &operator=(const gof &) = delete;

    // setdf, then expect, then chisqtest, on the letter; returns this object.
    virtual gof &fit();
    virtual double df() const;
    virtual double nbins() const;
    virtual double samplesize() const;
    virtual double chisq() const;
    virtual double pval() const;
    virtual double power() const;
    virtual double alpha() const;
    virtual const double *observed() const;
    virtual double *expected() const;
    virtual const double *bins() const;
    // The fitted counts when the expected counts were typed in; zeros otherwise.
    virtual const double *theo() const;
    virtual double lambda() const;
    virtual std::int16_t err() const;
    // Degrees of freedom k - (m + 1) for the m parameters the letter estimates.
    virtual void setdf();
    // Estimates the parameters and fills the expected counts.
    virtual void expect();

    // The mean and standard deviation of the binned counts, each bin from the second on standing
    // at the midpoint of its limits.
    struct Moments {
        double mean = 0.0;
        double sd = 0.0;
    };

protected:
    using Counts = std::array<double, kMaxBins>;
    // A distribution function at a bin value; nothing where it cannot be computed.
    using DistributionFunction = std::function<std::optional<double>(double x)>;

    // Which bin values a fit allows.
    enum class BinRule { Any, NonNegative, Whole, WholeNonNegative };

    // One failed check.
    void Fail() { ++errors_; }
    bool Failed() const { return errors_ != 0; }
    // `ok`, counting a failure when it is false.
    bool Check(bool ok);
    bool TypedIn() const { return typedIn_ != 0; }
    // The number of bins the loops run over.
    int Bins() const { return bins_; }
    double SampleSize() const { return N_; }

    // Degrees of freedom for `estimated` parameters; none left fails.
    void SetDfFor(int estimated);
    // The start of every fit from the moments: nothing failed so far, every bin value follows
    // `rule` (each one that breaks it counts), then `moments` of the bins. False to stop.
    bool MomentsOfBins(BinRule rule, Moments &moments);
    // The counts N·(F(x_i) − F(x_(i−1))), the last bin taking the rest, stored as the fitted
    // counts; one failure, and nothing stored, where F gives nothing.
    void FillExpected(const DistributionFunction &F);
    // The fitted counts into E, or into the saved counts when E holds typed-in counts.
    void StoreFitted(const Counts &counts);

private:
    void Validate();
    bool BinValuesFollow(BinRule rule);
    Moments GroupedMoments() const;
    void chisqtest();

    gof *letter_ = nullptr;
    std::int16_t type_;
    std::int16_t errors_ = 0;
    double N_ = 0.0;
    double df_ = 0.0;
    double k_;
    double statistic_ = 0.0;
    double pvalue_;
    double power_;
    double alpha_;
    const double *observed_;
    double *expected_;
    const double *binValues_;
    Counts saved_ = {};
    double lambda_ = 0.0;
    std::int16_t ownsLetter_;
    std::int16_t typedIn_;
    int bins_;
};

}  // namespace kelvor

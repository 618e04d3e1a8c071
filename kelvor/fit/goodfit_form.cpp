#include "kelvor/fit/goodfit_form.h"

#include "kelvor/fields/inputs.h"
#include "kelvor/fields/rules.h"
#include "kelvor/fit/gof.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kelvor::goodfit {
namespace {

constexpr double kStartAlpha = 0.2;
constexpr int kMostBins = kColumns;

constexpr const char *kEnterData = "Enter Data";
constexpr const char *kReading = "Enter k, probabilities, and frequencies";
constexpr const char *kInputError = "There was an input error.";
constexpr const char *kNotFit = "The distribution could not be fit. There may be too few bins, or the paramters for "
                                "the fit were not in range.";
constexpr const char *kDone = "Enter more data or select another distribution";

// The fits in the order the list shows them, each with its type number.
constexpr ListItem kFits[] = {
    {"Raw", kRawFit},
    {"Normal", kNormalFit},
    {"C Unif", kContUniformFit},
    {"Expon", kExponFit},
    {"Gamma", kGammaFit},
    {"Binom", kBinomialFit},
    {"D Unif", kDiscUniformFit},
    {"Poisson", kPoissonFit},
    {"Neg Bin", kNegBinFit},
};

// A count: a whole number from 0 (a 0 is refused by the fit, not here), at most kMostCount. The
// bound is tested first, so a negative count shows the rule of its sign.
constexpr Range kUpToMostCount = Range::Closed(-std::numeric_limits<double>::infinity(), kMostCount);
constexpr Range kWholeCount = Range::AtLeast(0.0).AndWhole();

constexpr NumberResult kPValueResult{kPValue, 5, 4};
constexpr NumberResult kPowerResult{kPower, 5, 4};
constexpr NumberResult kSampleSizeResult{kSampleSize, 5, 0};
constexpr NumberResult kChiSqResult{kChiSq, 6, 2};
constexpr NumberResult kEffectSizeResult{kEffectSize, 6, 2};
constexpr int kExpectedWidth = 6;
constexpr int kExpectedPrecision = 1;
// Emptied after a refusal; the E row keeps its texts.
constexpr NumberResult kOutputs[] = {kPowerResult, kPValueResult, kSampleSizeResult, kChiSqResult, kEffectSizeResult};

struct Bins {
    double x[kColumns] = {};
    double observed[kColumns] = {};
    double expected[kColumns] = {};
};

// Alpha and k, each field with its rule; `k` keeps 0 when its field cannot be read.
int ReadAlphaAndK(Fields &fields, double &alpha, double &k) {
    alpha = kStartAlpha;
    int errors = fields.ReadEditDouble(kAlpha, alpha);
    if (!kUnitOpen.Accepts(alpha)) {
        fields.SetText(kAlpha, "0<alpha<1");
        ++errors;
        alpha = kStartAlpha;
    }
    k = 0.0;
    errors += fields.ReadEditDouble(kBinCount, k);
    if (!Range::Closed(1.0, kMostBins).AndWhole().Accepts(k)) {
        fields.SetText(kBinCount, "1<k<=10");
        ++errors;
    }
    return errors;
}

// The leftmost `count` columns, each read in turn: x, O, and E when typed in. A field that
// cannot be read keeps 0.
int ReadBins(Fields &fields, int count, bool typedIn, Bins &bins) {
    int errors = 0;
    for (int i = 0; i < count; ++i) {
        const NumberInput column[] = {
            Free(kBinIds[i], 0.0),
            Ruled(kObservedIds[i], 0.0, {kUpToMostCount, "o<=1e9"}, {kWholeCount, "o>0,int"}),
            Ruled(kExpectedIds[i], 0.0, {kUpToMostCount, "E<=1e9"}, {kWholeCount, "E>0,int"}),
        };
        double values[3] = {};
        errors += ReadInputs(fields, std::span(column, typedIn ? 3 : 2), values);
        bins.x[i] = values[0];
        bins.observed[i] = values[1];
        bins.expected[i] = values[2];
    }
    return errors;
}

void Refuse(Fields &fields, const char *status) {
    fields.SetText(kStatus, status);
    WriteEach(fields, kOutputs, "");
}

}  // namespace

void SetupGoodfit(Fields &fields) {
    fields.SetText(kBinCount, "3");
    fields.SetText(kAlpha, "0.2");
    for (const NumberResult &output : kOutputs) fields.SetText(output.id, " ");
    fields.SetText(kStatus, kEnterData);
    std::vector<std::string> items;
    for (const ListItem &fit : kFits) items.emplace_back(fit.text);
    fields.SetItems(kFitTo, items, 0);
    for (const auto *row : {&kBinIds, &kObservedIds, &kExpectedIds})
        for (int id : *row) fields.SetText(id, "");
}

void RunGoodfit(Fields &fields) {
    fields.SetText(kStatus, kReading);
    double alpha = 0.0, k = 0.0;
    int errors = ReadAlphaAndK(fields, alpha, k);
    const int count = errors == 0 ? static_cast<int>(k) : 0;
    const bool typedIn = fields.IsChecked(kTypedIn);
    Bins bins;
    if (errors == 0) errors += ReadBins(fields, count, typedIn, bins);
    const int type = fields.ReadItem(kFitTo, kFits, kRawFit, "Raw");
    if (errors != 0) {
        Refuse(fields, kInputError);
        return;
    }

    gof fit(static_cast<std::int16_t>(type), typedIn ? 1 : 0, count, alpha, bins.observed, bins.expected, bins.x, 1);
    fit.fit();
    if (fit.err() != 0) {
        Refuse(fields, kNotFit);
        return;
    }
    if (!typedIn)
        for (int i = 0; i < count; ++i)
            fields.ShowDouble(kExpectedIds[i], kExpectedWidth, kExpectedPrecision, fit.expected()[i]);
    ShowResult(fields, kPValueResult, fit.pval());
    ShowResult(fields, kPowerResult, fit.power());
    ShowResult(fields, kSampleSizeResult, fit.samplesize());
    ShowResult(fields, kChiSqResult, fit.chisq());
    ShowResult(fields, kEffectSizeResult, std::sqrt(fit.lambda() / fit.samplesize()));
    fields.SetText(kStatus, kDone);
}

}  // namespace kelvor::goodfit

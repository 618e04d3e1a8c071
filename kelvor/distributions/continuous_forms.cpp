#include "kelvor/distributions/continuous_forms.h"

#include "kelvor/distributions/normal_quantile_texts.h"
#include "kelvor/fields/text_variant_call.h"
#include "ormund.h"

namespace kelvor::forms {

namespace {

// An input with one range rule.
constexpr NumberInput OneRule(int id, double start, Range accepts, const char *text) {
    return Ruled(id, start, {accepts, text});
}

// A failure the library reports shows "Overflow"; its message is not shown.
template <typename... Args>
std::string TextVariantResult(int (*variant)(char *buffer, Args...), Args... args) {
    return CallTextVariant(variant, args...).value_or("Overflow");
}

constexpr unsigned long kNormalHelp = 1013;
constexpr unsigned long kTHelp = 1021;
constexpr unsigned long kChiSquareHelp = 1001;
constexpr unsigned long kFBetaHelp = 1008;

}  // namespace

// Normal

const ContinuousForm kMeanStdProb = {
    .templateId = 100,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kNormalHelp,
    .inputs = {Free(101, 0.0), Free(102, 0.0), OneRule(103, 1.0, kPositive, "s>0.0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Probnorm, (v[0] - v[1]) / v[2]); },
};

const ContinuousForm kStandardNormalProb = {
    .templateId = 2900,
    .computeId = 103,
    .helpId = 105,
    .resultId = 102,
    .helpContext = kNormalHelp,
    .inputs = {Free(101, 0.0)},
    .compute = [](const FormValues &v) { return TextVariantResult(Probnorm, v[0]); },
    .errorIntoResult = false,
};

const ContinuousForm kStandardNormalQuantile = {
    .templateId = 200,
    .computeId = 103,
    .helpId = 105,
    .resultId = 102,
    .helpContext = kNormalHelp,
    .inputs = {OneRule(101, 0.0, kUnitClosed, "0<=p<=1")},
    .compute = [](const FormValues &v) { return StandardNormalQuantileText(v[0]); },
};

const ContinuousForm kNormalQuantile = {
    .templateId = 300,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kNormalHelp,
    .inputs = {OneRule(101, 0.5, kUnitClosed, "0<=p<=1"), Free(102, 0.0), OneRule(103, 1.0, kPositive, "s>0.0")},
    .compute = [](const FormValues &v) { return NormalQuantileText(v[0], v[1], v[2]); },
};

// T dist

const ContinuousForm kCentralTProb = {
    .templateId = 400,
    .computeId = 105,
    .helpId = 104,
    .resultId = 103,
    .helpContext = kTHelp,
    .inputs = {Free(101, 0.0), OneRule(102, 1.0, kPositive, "df>0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Probt, v[0], v[1]); },
};

const ContinuousForm kCentralTQuantile = {
    .templateId = 500,
    .computeId = 105,
    .helpId = 104,
    .resultId = 103,
    .helpContext = kTHelp,
    .inputs = {OneRule(101, 0.5, kUnitOpen, "0<p<1"), OneRule(102, 0.0, kPositive, "df>0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Probti, v[0], v[1]); },
};

const ContinuousForm kNoncentralTProb = {
    .templateId = 600,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kTHelp,
    .inputs = {Free(101, 0.0), OneRule(102, 1.0, kPositive, "df>0"), Free(103, 0.0)},
    .compute = [](const FormValues &v) { return TextVariantResult(Nct, v[0], v[1], v[2]); },
};

const ContinuousForm kNoncentralTQuantile = {
    .templateId = 700,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kTHelp,
    .inputs = {OneRule(101, 0.5, kUnitOpen, "0<p<1"), OneRule(102, 0.0, kPositive, "df>0"), Free(103, 0.0)},
    .compute = [](const FormValues &v) { return TextVariantResult(Ncti, v[0], v[1], v[2]); },
};

// Chi square

const ContinuousForm kChiSquareProb = {
    .templateId = 800,
    .computeId = 105,
    .helpId = 104,
    .resultId = 103,
    .helpContext = kChiSquareHelp,
    .inputs = {OneRule(101, 0.0, kNonNegative, "chi>=0"), OneRule(102, 1.0, kPositive, "df>0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Probchi, v[0], v[1]); },
};

const ContinuousForm kChiSquareQuantile = {
    .templateId = 900,
    .computeId = 105,
    .helpId = 104,
    .resultId = 103,
    .helpContext = kChiSquareHelp,
    .inputs = {OneRule(101, 0.5, kUnitHalfOpen, "0<=p<1"), OneRule(102, 0.0, kPositive, "df>0.0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Probchii, v[0], v[1]); },
};

const ContinuousForm kNoncentralChiProb = {
    .templateId = 1000,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kChiSquareHelp,
    .inputs = {OneRule(101, 0.0, kNonNegative, "c>=0"),
               OneRule(102, 0.0, kPositive, "df>0.0"),
               OneRule(103, 0.0, kNonNegative, "nc>=0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Ncchi, v[0], v[1], v[2]); },
};

const ContinuousForm kNoncentralChiQuantile = {
    .templateId = 1100,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kChiSquareHelp,
    .inputs = {OneRule(101, 0.0, kUnitHalfOpen, "0<=p<1"),
               OneRule(102, 0.0, kPositive, "df>0.0"),
               OneRule(103, 0.0, kNonNegative, "nc>=0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Ncchii, v[0], v[1], v[2]); },
};

// The gamma dialogs are the non-central gamma with no non-centrality.
const ContinuousForm kGammaProb = {
    .templateId = 1200,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kChiSquareHelp,
    .inputs = {OneRule(101, 0.0, kNonNegative, "g>=0"),
               OneRule(102, 0.0, kPositive, "a>0.0"),
               OneRule(103, 0.0, kPositive, "b=0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Ncgamma, v[0], v[1], v[2], 0.0); },
};

const ContinuousForm kGammaQuantile = {
    .templateId = 1300,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kChiSquareHelp,
    .inputs = {OneRule(101, 0.0, kUnitHalfOpen, "0<=p<1"),
               OneRule(102, 0.0, kPositive, "a>0.0"),
               OneRule(103, 0.0, kPositive, "b=0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Ncgammai, v[0], v[1], v[2], 0.0); },
};

// F and Beta

const ContinuousForm kCentralFProb = {
    .templateId = 1400,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kFBetaHelp,
    .inputs = {OneRule(101, 0.0, kNonNegative, "f>=0"),
               OneRule(102, 0.0, kPositive, "df1>0"),
               OneRule(103, 0.0, kPositive, "df2>0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Probf, v[0], v[1], v[2]); },
};

const ContinuousForm kCentralFQuantile = {
    .templateId = 1500,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kFBetaHelp,
    .inputs = {OneRule(101, 0.0, kUnitHalfOpen, "0<=p<1"),
               OneRule(102, 0.0, kPositive, "df1>0"),
               OneRule(103, 0.0, kPositive, "df2>0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Probfi, v[0], v[1], v[2]); },
};

const ContinuousForm kNoncentralFProb = {
    .templateId = 1600,
    .computeId = 106,
    .helpId = 108,
    .resultId = 105,
    .helpContext = kFBetaHelp,
    .inputs = {OneRule(101, 0.0, kNonNegative, "f>=0"),
               OneRule(102, 0.0, kPositive, "df1>0"),
               OneRule(103, 0.0, kPositive, "df2>0"),
               OneRule(104, 0.0, kNonNegative, "ncp>=0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Ncf, v[0], v[1], v[2], v[3]); },
};

const ContinuousForm kNoncentralFQuantile = {
    .templateId = 1700,
    .computeId = 106,
    .helpId = 108,
    .resultId = 105,
    .helpContext = kFBetaHelp,
    .inputs = {OneRule(101, 0.0, kUnitHalfOpen, "0<=p<1"),
               OneRule(102, 0.0, kPositive, "df1>0"),
               OneRule(103, 0.0, kPositive, "df2>0"),
               OneRule(104, 0.0, kNonNegative, "ncp>=0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Ncfinv, v[0], v[1], v[2], v[3]); },
};

// The beta probability reads x first and passes it last.
const ContinuousForm kBetaProb = {
    .templateId = 1800,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kFBetaHelp,
    .inputs = {OneRule(101, 0.0, kUnitClosed, "0<=x<=1"),
               OneRule(102, 0.0, kPositive, "a>0"),
               OneRule(103, 0.0, kPositive, "b>0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Betai, v[1], v[2], v[0]); },
};

// The beta quantile is the non-central beta quantile with no non-centrality.
const ContinuousForm kBetaQuantile = {
    .templateId = 3500,
    .computeId = 105,
    .helpId = 107,
    .resultId = 104,
    .helpContext = kFBetaHelp,
    .inputs = {OneRule(101, 0.0, kUnitClosed, "0<=p<=1"),
               OneRule(102, 0.0, kPositive, "a>0"),
               OneRule(103, 0.0, kPositive, "b>0")},
    .compute = [](const FormValues &v) { return TextVariantResult(Ncbetainv, v[0], v[1], v[2], 0.0); },
};

}  // namespace kelvor::forms

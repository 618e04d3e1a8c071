#pragma once
// For the tests and the latency benchmark: the form of each template, inputs of each continuous
// distribution dialog that compute, what each field shows when it alone is empty, and the
// extreme texts tried in every field whose rule accepts them.

#include <string>
#include <vector>

#include "kelvor/distributions/continuous_forms.h"

namespace kelvor {

namespace forms {

// The form of a template id, or null.
inline const ContinuousForm *FindForm(int templateId) {
    static const ContinuousForm *const all[] = {
        &kStandardNormalProb, &kMeanStdProb,         &kStandardNormalQuantile,
        &kNormalQuantile,     &kCentralTProb,        &kCentralTQuantile,
        &kNoncentralTProb,    &kNoncentralTQuantile, &kChiSquareProb,
        &kChiSquareQuantile,  &kNoncentralChiProb,   &kNoncentralChiQuantile,
        &kGammaProb,          &kGammaQuantile,       &kCentralFProb,
        &kCentralFQuantile,   &kNoncentralFProb,     &kNoncentralFQuantile,
        &kBetaProb,           &kBetaQuantile,
    };
    for (const ContinuousForm *form : all)
        if (form->templateId == templateId) return form;
    return nullptr;
}

}  // namespace forms

// An empty field shows "Error", or its rule text where its starting value breaks the rule.
struct EmptyField {
    int templateId;
    std::vector<std::string> good;   // inputs that compute
    std::vector<std::string> shows;  // what each field shows when it alone is empty
};

inline const EmptyField kEmptyFields[] = {
    {100, {"1", "0", "1"}, {"Error", "Error", "Error"}},
    {2900, {"1"}, {"Error"}},
    {200, {"0.5"}, {"Error"}},
    {300, {"0.5", "0", "1"}, {"Error", "Error", "Error"}},
    {400, {"1", "5"}, {"Error", "Error"}},
    {500, {"0.5", "5"}, {"Error", "df>0"}},
    {600, {"1", "5", "1"}, {"Error", "Error", "Error"}},
    {700, {"0.5", "5", "1"}, {"Error", "df>0", "Error"}},
    {800, {"1", "5"}, {"Error", "Error"}},
    {900, {"0.5", "5"}, {"Error", "df>0.0"}},
    {1000, {"1", "5", "1"}, {"Error", "df>0.0", "Error"}},
    {1100, {"0.5", "5", "1"}, {"Error", "df>0.0", "Error"}},
    {1200, {"1", "2", "1"}, {"Error", "a>0.0", "b=0"}},
    {1300, {"0.5", "2", "1"}, {"Error", "a>0.0", "b=0"}},
    {1400, {"1", "2", "5"}, {"Error", "df1>0", "df2>0"}},
    {1500, {"0.5", "2", "5"}, {"Error", "df1>0", "df2>0"}},
    {1600, {"1", "2", "5", "1"}, {"Error", "df1>0", "df2>0", "Error"}},
    {1700, {"0.5", "2", "5", "1"}, {"Error", "df1>0", "df2>0", "Error"}},
    {1800, {"0.5", "2", "3"}, {"Error", "a>0", "b>0"}},
    {3500, {"0.5", "2", "3"}, {"Error", "a>0", "b>0"}},
};

// Huge and tiny numbers the nine-character fields can hold; each is tried in a field, the
// others keeping their good inputs, wherever the field's rule accepts it.
inline const char *const kExtremeInputs[] = {"1e305", "-1e305", "1e300", "-1e300", "1e6", "-1e6", "1e-300"};

}  // namespace kelvor

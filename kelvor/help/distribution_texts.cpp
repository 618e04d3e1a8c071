#include "kelvor/help/distribution_texts.h"

namespace kelvor::help {

std::vector<FailureHelp> DistributionFailures() {
    return {
        {"Error (in a field)",
         "The field is empty or does not hold one number: a sign, digits with at most one decimal point, and "
         "an exponent if wanted (0.5, -2, 1.5e-10), with nothing after it, a blank included. A field takes "
         "at most nine characters, so write very small or very large numbers with an exponent. Correct the "
         "field and press go again."},
        {"A rule such as df>0 (in a field)",
         "The number lies outside the values the field accepts, as listed above; the text names the rule. "
         "Where the dialog's starting value for a field is itself outside its rule, an empty or unreadable "
         "field shows the rule too."},
        {"Error (in the result)", "A field was refused, and its own text says why; nothing was computed."},
        {"Overflow (in the result)",
         "The inputs were accepted, but the library could not compute the value to its accuracy: a series "
         "or continued fraction did not settle (very many degrees of freedom, a very large shape or "
         "non-centrality), or a quantile lies beyond what its search can resolve (a probability extremely "
         "close to 1). Try less extreme inputs."},
    };
}

}  // namespace kelvor::help

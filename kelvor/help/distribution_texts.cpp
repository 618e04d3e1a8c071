/*
 * Builds the explanations shared by the distribution topics: two general ones about a field come
 * from field_texts, followed by two about the result.
 */
#include "kelvor/help/distribution_texts.h"

#include "kelvor/help/field_texts.h"

namespace kelvor::help {

// Returns a new vector at each call, so a caller can add to its list without changing another's.
std::vector<FailureHelp> DistributionFailures() {
    return {
        UnreadableField(),
        BrokenRule("A rule such as df>0 (in a field)"),
        {"Error (in the result)", "A field was refused, and its own text says why; nothing was computed."},
        {"Overflow (in the result)",
         "The inputs were accepted, but the library could not compute the value to its accuracy: a series "
         "or continued fraction did not settle (very many degrees of freedom, a very large shape or "
         "non-centrality), or a quantile lies beyond what its search can resolve (a probability extremely "
         "close to 1). Try less extreme inputs."},
    };
}

}  // namespace kelvor::help

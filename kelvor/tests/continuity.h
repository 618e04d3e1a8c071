#pragma once
// The continuity correction of the tests on proportions: the difference d moved toward 0 by cc,
// but left as it is (and cc taken as 0) when it is smaller than cc.
namespace kelvor {

struct Corrected {
    double d;
    double cc;  // the correction as used
};

Corrected CorrectTowardZero(double d, double cc);

}  // namespace kelvor

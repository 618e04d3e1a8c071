/*
 * Exercises the per-thread error state through seterror, the numeric functions and a text variant,
 * then safelog at its edges. The state outlives a single test on the same thread, so tests that
 * depend on errflag set it to 0 first.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <thread>

#include "internal.h"
#include "ormund.h"

namespace {

using ormund::errorState;

TEST(ErrorState, SeterrorRecordsTheMessageWithoutLineEndAndReturnsOne) {
    errorState().errflag = 0.0;
    EXPECT_EQ(ormund::seterror("PROBNORMI: range"), 1.0);
    EXPECT_EQ(errorState().errflag, 1.0);
    EXPECT_STREQ(errorState().errmsg, "PROBNORMI: range");
    // A later message replaces the earlier one completely.
    ormund::seterror("GCF: a too large, ITMAX too small");
    EXPECT_STREQ(errorState().errmsg, "GCF: a too large, ITMAX too small");
}

TEST(ErrorState, OverlongMessageStaysWithinTheField) {
    // The 150 characters overrun errmsg, which keeps 99 of them plus the terminating zero.
    const std::string longMessage(150, 'X');
    ormund::seterror(longMessage.c_str());
    EXPECT_EQ(std::string(errorState().errmsg), std::string(99, 'X'));
}

TEST(ErrorState, NumericFailureStaysRecordedUntilATextVariantRuns) {
    errorState().errflag = 0.0;
    EXPECT_EQ(probnormi(1.5), 1.0);
    EXPECT_EQ(probnorm(0.0), 0.5);  // a later success does not clear it
    EXPECT_EQ(errorState().errflag, 1.0);
    char buf[40] = "                                      ";
    EXPECT_EQ(Probnorm(buf, 0.0), 0);
    EXPECT_EQ(errorState().errflag, 0.0);
}

TEST(ErrorState, EachThreadStartsClean) {
    ormund::seterror("BETAI: Bad x");
    // Both start values differ from a clean state, so the checks below pass only if the thread
    // really stored what it read.
    double flag = -1.0;
    std::string message = "unset";
    std::thread([&] {
        flag = errorState().errflag;
        // Copied into a string here because the thread's own state ends with it.
        message = errorState().errmsg;
    }).join();
    EXPECT_EQ(flag, 0.0);
    EXPECT_EQ(message, "");
    EXPECT_EQ(errorState().lastn, 0.0);
}

TEST(SafeLog, LogForPositiveElseMinusLargestDouble) {
    struct Case {
        double x, expected;
    };
    // NAN fails x > 0.0 and so takes the same branch as zero and negatives.
    const Case cases[] = {{1.0, 0.0},
                          {std::exp(2.5), 2.5},
                          {1e-300, std::log(1e-300)},
                          {0.0, -DBL_MAX},
                          {-3.0, -DBL_MAX},
                          {NAN, -DBL_MAX}};
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(ormund::safelog(c.x), c.expected) << c.x;
}

}  // namespace

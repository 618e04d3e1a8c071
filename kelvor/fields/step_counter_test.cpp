// The long runs' counters: the rhythm of the pump, the 16-bit wrap, one counter per kind of run.
#include "kelvor/fields/step_counter.h"

#include "kelvor/fields/text_fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvor {
namespace {

TEST(StepCounter, DueWhenTheValueTakenIsAMultipleOfTheInterval) {
    StepCounter counter(1000);
    EXPECT_EQ(counter.Value(), 1);
    for (int call = 1; call < 1000; ++call) ASSERT_FALSE(counter.Due()) << call;
    EXPECT_TRUE(counter.Due());  // the 1000th call takes 1000
    EXPECT_EQ(counter.Value(), 1001);
}

TEST(StepCounter, WrapsAtSixteenBitsAndNegativeMultiplesAreDue) {
    StepCounter counter(1000);
    int due = 0;
    for (int call = 0; call < 65536; ++call) due += counter.Due() ? 1 : 0;
    EXPECT_EQ(counter.Value(), 1);  // a whole turn: back at its start
    EXPECT_EQ(due, 65);             // -32000 ... 32000 in steps of 1000, zero included
    StepCounter short_(100);
    for (int call = 0; call < 32767; ++call) short_.Due();
    EXPECT_EQ(short_.Value(), -32768);
}

TEST(StepCounter, EachKindOfRunHasItsOwnProgramWideCounter) {
    EXPECT_EQ(&steps::MultinomialTerms(), &steps::MultinomialTerms());
    EXPECT_NE(&steps::MultinomialTerms(), &steps::RankSumDraws());
    EXPECT_NE(&steps::RankSumDraws(), &steps::BinomialTerms());
    EXPECT_NE(&steps::DiscreteSumTerms(), &steps::MultinomialTerms());
    EXPECT_EQ(steps::MultinomialTerms().Interval(), 1000);
    EXPECT_EQ(steps::RankSumDraws().Interval(), 1000);
    EXPECT_EQ(steps::BinomialTerms().Interval(), 100);
    EXPECT_EQ(steps::DiscreteSumTerms().Interval(), 1000);
}

// A run's steps pump only when due, and the rhythm goes on from one run to the next.
TEST(StepCounter, AStepPumpsWhenItIsDue) {
    StepCounter counter(1000);
    TextFields first;
    for (int step = 0; step < 5500; ++step) ASSERT_TRUE(first.Step(counter));
    EXPECT_EQ(first.Pumps(), 5);
    TextFields second;
    for (int step = 0; step < 500; ++step) second.Step(counter);
    EXPECT_EQ(second.Pumps(), 1);  // the 6000th step of the program
}

// A sign of progress is written only when the pump is due, and before it.
TEST(StepCounter, WhatRunsBeforeTheDuePumpSeesItNotYetPumped) {
    StepCounter counter(1000);
    TextFields fields;
    std::vector<long> pumpsSeen;
    for (int step = 0; step < 2500; ++step)
        ASSERT_TRUE(fields.Step(counter, [&] { pumpsSeen.push_back(fields.Pumps()); }));
    EXPECT_EQ(pumpsSeen, (std::vector<long>{0, 1}));
    EXPECT_EQ(fields.Pumps(), 2);
}

}  // namespace
}  // namespace kelvor

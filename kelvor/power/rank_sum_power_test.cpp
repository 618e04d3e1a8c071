// The simulation of the rank-sum test's power on a table of texts: the cumulative profiles, the
// draws and their pumps, one table; the estimates against the exact power by enumeration
// (tools/refdata/rank_sum.R) within three standard errors; the interim values; the seed; and
// rejections counted past what a float counts.
#include "kelvor/fields/step_counter.h"
#include "kelvor/fields/text_fields.h"
#include "kelvor/power/rank_sum_draws.h"
#include "kelvor/power/rank_sum_power_test_support.h"
#include "platform/system/crt_random.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kelvor {
namespace {

using namespace rank_sum_power;
using namespace testing;

const ColumnIds kFirst = ColumnOf(0);

TEST(Cumprobs, RunningSumsWithTheLastExactlyOne) {
    std::vector<float> p = {0.3f, 0.3f, 0.4f};
    cumprobs(p);
    EXPECT_EQ(p[0], 0.3f);
    EXPECT_EQ(p[1], 0.3f + 0.3f);
    EXPECT_EQ(p[2], 1.0f);
    std::vector<float> short_of_one = {0.3333f, 0.3333f, 0.3333f};  // passes the profile check
    cumprobs(short_of_one);
    EXPECT_EQ(short_of_one[2], 1.0f);  // the last category takes what the rounding leaves
    std::vector<float> one = {0.7f};
    cumprobs(one);
    EXPECT_EQ(one[0], 1.0f);
}

TEST(Drawcategory, TheFirstCategoryAtOrAboveTheDeviate) {
    TextFields fields;
    const std::vector<float> cum = {0.0f, 0.5f, 1.0f};
    platform::crt_srand(0);                   // draws 0, 346, 130, 10982, ...
    EXPECT_EQ(drawcategory(fields, cum), 0);  // u exactly 0 still draws a first category of probability 0
    EXPECT_EQ(drawcategory(fields, cum), 1);
    platform::crt_srand(0);
    const std::vector<float> last = {0.0f, 0.0f, 1.0f};
    platform::crt_rand();
    EXPECT_EQ(drawcategory(fields, last), 2);
}

// The values the draw counter takes that are multiples of its interval.
int DueAmong(std::int16_t first, int draws) {
    int due = 0;
    for (int i = 0; i < draws; ++i)
        if (static_cast<std::int16_t>(first + i) % 1000 == 0) ++due;
    return due;
}

TEST(Drawcategory, EveryThousandthDrawOfTheProgramLetsMessagesThrough) {
    TextFields fields;
    const std::vector<float> cum = {0.5f, 1.0f};
    for (int draws : {999, 1000, 2500, 40000}) {  // the last goes round the 16-bit counter
        const std::int16_t first = steps::RankSumDraws().Value();
        const long pumps = fields.Pumps();
        for (int i = 0; i < draws; ++i) ASSERT_TRUE(drawcategory(fields, cum).has_value());
        EXPECT_EQ(fields.Pumps() - pumps, DueAmong(first, draws)) << draws;
        EXPECT_EQ(steps::RankSumDraws().Value(), static_cast<std::int16_t>(first + draws)) << draws;
    }
}

TEST(Simtable, DrawsEachRowFromItsProfile) {
    TextFields fields;
    two_by_k::Rows table;
    table.reference[4] = 9.0f;  // left from a table before
    const std::vector<float> refcum = {1.0f, 1.0f, 1.0f}, altcum = {0.0f, 0.0f, 1.0f};
    platform::crt_srand(7);
    const std::optional<double> z = simtable(fields, table, refcum, altcum, 5, 3);
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(table.Reference(3)[0], 5.0f);
    EXPECT_EQ(table.Alternative(3)[2], 3.0f);
    EXPECT_EQ(table.reference[4], 0.0f);
    EXPECT_NEAR(*z, -std::sqrt(7.0), 1e-12);  // the table 5, 0, 0 against 0, 0, 3
}

// Tables enough for a standard error of at most 0.0036.
constexpr const char *kReferenceTables = "20000";

std::vector<std::string> Words(const std::string &text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST(RankSumPower, EstimatesTheExactPowerWithinThreeStandardErrors) {
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("rank_sum_power.csv")) {
        SCOPED_TRACE(row.Describe());
        FieldTexts typed = Column(Profiles(Words(row.Text("ref")), Words(row.Text("alt"))),
                                  0,
                                  row.Text("nref"),
                                  row.Text("nalt"),
                                  kReferenceTables);
        typed[kAlpha] = row.Text("alpha");
        typed[kSides] = row.Text("sides");
        TextFields fields(OverTemplate(typed));
        RunRankSumPower(fields, FixedClock);
        const double want = row.Number("power");
        const double se = std::sqrt(want * (1.0 - want) / std::stod(kReferenceTables));
        EXPECT_NEAR(std::stod(fields.TextOf(kFirst.power)), want, 3.0 * se);
    }
}

// Fields that keep every text written into them, in order.
class RecordingFields final : public Fields {
public:
    explicit RecordingFields(FieldTexts texts) : texts_(std::move(texts)) {}
    std::string Text(int id, std::size_t maxChars) override { return texts_.Text(id, maxChars); }
    void SetText(int id, const std::string &text) override {
        writes.push_back({id, text});
        texts_.SetText(id, text);
    }
    bool IsChecked(int id) override { return texts_.IsChecked(id); }
    void SetChecked(int id, bool checked) override { texts_.SetChecked(id, checked); }
    void SetItems(int id, const std::vector<std::string> &items, int selected) override {
        texts_.SetItems(id, items, selected);
    }
    bool Pump() override { return texts_.Pump(); }

    std::vector<std::pair<int, std::string>> writes;

private:
    TextFields texts_;
};

TEST(RankSumPower, InterimValuesEveryHundredTablesThenTheFinal) {
    // 150 tables that all reject: the interim power after 100, then the final after 150.
    RecordingFields fields(OverTemplate(Column(Profiles({"1", "0"}, {"0", "1"}), 0, "5", "5", "150")));
    RunRankSumPower(fields, FixedClock);
    const std::vector<std::pair<int, std::string>> want = {
        {kSides, "Two"},
        {kFirst.power, "  1.0000"},
        {kFirst.lower, "  1.0000"},
        {kFirst.upper, "  1.0000"},
        {kStatus, "Evaluating table: 100"},
        {kFirst.power, "  1.0000"},
        {kFirst.lower, "  1.0000"},
        {kFirst.upper, "  1.0000"},
        {kStatus, "Ready to evaluate the next table"},
    };
    ASSERT_GE(fields.writes.size(), want.size());
    EXPECT_EQ(std::vector(fields.writes.begin(), fields.writes.begin() + want.size()), want);
    // Then only the columns left empty, each skipped.
    for (std::size_t i = want.size(); i < fields.writes.size(); ++i) {
        const int id = fields.writes[i].first;
        EXPECT_TRUE(id != kStatus && id != kFirst.power && id != kFirst.lower && id != kFirst.upper) << id;
    }
}

// The generator takes the clock's low 16 bits: clocks that differ above them draw alike.
TEST(RankSumPower, EachColumnSeedsFromTheLowSixteenBitsOfTheClock) {
    const FieldTexts typed = Column(Profiles({"0.5", "0.5"}, {"0.5", "0.5"}), 0, "10", "10", "3000");
    auto power = [&typed](SeedClock clock) {
        TextFields fields(OverTemplate(typed));
        RunRankSumPower(fields, clock);
        return fields.TextOf(kFirst.power) + fields.TextOf(kFirst.lower) + fields.TextOf(kFirst.upper);
    };
    const std::string low = power([] { return std::uint32_t{0x1234}; });
    EXPECT_EQ(power([] { return std::uint32_t{0x7a5b1234}; }), low);
    EXPECT_NE(power([] { return std::uint32_t{0x1235}; }), low);
}

// 17,000,000 tables that all reject: a rejection count in single precision stopped at 2^24 and
// showed 0.9869.
TEST(RankSumPower, RejectionsAreCountedPastWhatAFloatCounts) {
    TextFields fields(OverTemplate(Column(Profiles({"1", "0"}, {"0", "1"}), 0, "1", "1", "17000000")));
    fields.SetText(kSides, "Left");
    fields.SetText(kAlpha, "0.2");  // the statistic of every table is -1, below the critical value
    RunRankSumPower(fields, FixedClock);
    EXPECT_EQ(fields.TextOf(kFirst.power), "  1.0000");
    EXPECT_EQ(fields.TextOf(kStatus), "Ready to evaluate the next table");
}

}  // namespace
}  // namespace kelvor

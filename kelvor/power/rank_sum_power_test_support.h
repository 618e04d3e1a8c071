#pragma once
// For the tests: the simulated power of the rank-sum test (3300) as a dialog of the Power menu,
// with a fixed clock for the seed of its columns, so its presses draw the same tables on a table
// of texts and through the real dialog; and the typing of its rows and columns.
#include "kelvor/power/power_press_harness.h"
#include "kelvor/power/pvwilcoxpdlg.h"
#include "kelvor/power/rank_sum_power.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvor::testing {

inline constexpr std::uint32_t kFixedSeconds = 1767225600u;
inline std::uint32_t FixedClock() { return kFixedSeconds; }

inline void PressRankSumPower(Fields &fields) { rank_sum_power::RunRankSumPower(fields, FixedClock); }

inline platform::PVDialog *MakeRankSumPower(int templateId) {
    return new PVwilcoxpDlg(nullptr, templateId, nullptr, FixedClock);
}

inline const char *const kRankSumPowerStatus =
    "Input number of columns, probs, n's, and numbers of tables to generate.";

// Every edit of the grid, K, alpha, the sides list and the status line.
inline std::vector<int> RankSumPowerFields() {
    std::vector<int> ids;
    for (int id = 101; id <= rank_sum_power::kSides; ++id) ids.push_back(id);
    ids.push_back(rank_sum_power::kStatus);
    return ids;
}

// What the template gives the edits: 500 tables in every column, K 3, alpha 0.05, the status.
inline FieldTexts RankSumPowerTemplateTexts() {
    FieldTexts texts{{rank_sum_power::kCategories, "3"},
                     {rank_sum_power::kAlpha, "0.05"},
                     {rank_sum_power::kStatus, kRankSumPowerStatus}};
    for (int c = 0; c < rank_sum_power::kColumns; ++c) texts[rank_sum_power::ColumnOf(c).tables] = "500";
    return texts;
}

// The template's texts with `typed` over them.
inline FieldTexts OverTemplate(const FieldTexts &typed) {
    FieldTexts texts = RankSumPowerTemplateTexts();
    for (const auto &[id, text] : typed) texts[id] = text;
    return texts;
}

inline const PowerMenuDialog kRankSumPowerDialog{3300,
                                                 rank_sum_power::kGo,
                                                 rank_sum_power::SetupRankSumPower,
                                                 PressRankSumPower,
                                                 MakeRankSumPower,
                                                 RankSumPowerFields(),
                                                 RankSumPowerTemplateTexts(),
                                                 {}};

// K and both profiles typed.
inline FieldTexts Profiles(const std::vector<std::string> &ref, const std::vector<std::string> &alt) {
    FieldTexts texts{{rank_sum_power::kCategories, std::to_string(ref.size())}};
    for (std::size_t i = 0; i < ref.size(); ++i) texts[two_by_k::kReferenceIds[i]] = ref[i];
    for (std::size_t i = 0; i < alt.size(); ++i) texts[two_by_k::kAlternativeIds[i]] = alt[i];
    return texts;
}

// Column c's sample sizes and tables typed into `texts`.
inline FieldTexts
Column(FieldTexts texts, int c, const std::string &nref, const std::string &nalt, const std::string &tables) {
    const rank_sum_power::ColumnIds column = rank_sum_power::ColumnOf(c);
    texts[column.nref] = nref;
    texts[column.nalt] = nalt;
    texts[column.tables] = tables;
    return texts;
}

// The three outputs of column c.
inline FieldTexts Outputs(int c, const std::string &lower, const std::string &power, const std::string &upper) {
    const rank_sum_power::ColumnIds column = rank_sum_power::ColumnOf(c);
    return {{column.lower, lower}, {column.power, power}, {column.upper, upper}};
}

}  // namespace kelvor::testing

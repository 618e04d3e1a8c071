#pragma once
// For the tests: the dialogs of the Power menu that compute, each with its set-up, its press and
// the fields the tests read; and presses of their "&Go", either on a table of texts that starts
// from the template's texts or through the real dialog driven by control id, so one table of
// presses checks both.
#include "kelvor/fields/text_fields.h"
#include "kelvor/power/equivalence.h"
#include "kelvor/power/mean_equivalence_form.h"
#include "kelvor/power/power_dialogs.h"
#include "kelvor/power/proportion_equivalence_form.h"
#include "kelvor/power/two_proportions_form.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kelvor::testing {

struct PowerMenuDialog {
    int templateId;
    int go;
    void (*setup)(Fields &);
    void (*press)(Fields &);
    platform::PVDialog *(*make)(int templateId);  // news the dialog's class
    std::vector<int> fields;                      // the edits and lists a press reads or writes
    FieldTexts templateTexts;                     // what the template gives the edits before set-up
    std::vector<std::vector<int>> radioGroups;    // a click checks one and unchecks the rest
};

template <class Dialog>
platform::PVDialog *Make(int templateId) {
    return new Dialog(nullptr, templateId);
}

template <const PowerForm &Form>
void PressForm(Fields &fields) {
    RunPowerForm(Form, fields);
}

inline const std::vector<int> kTZFields = {103, 104, 105, 107, 108};
inline const std::vector<std::vector<int>> kTZGroups = {{106, 113, 102}, {109, 110}};

// The texts of the t and z templates (the resource tests hold them to their templates).
inline FieldTexts TZTexts(const char *n) {
    return {{103, "0.05"}, {104, "0.80"}, {105, n}, {107, "1.0"}, {108, "1.0"}};
}

inline const PowerMenuDialog kPowerMenuDialogs[] = {
    {1900,
     111,
     SetupPowerForm,
     PressForm<forms::kTwoSampleTPower>,
     Make<PVpowerDlg>,
     kTZFields,
     TZTexts("17"),
     kTZGroups},
    {2000,
     111,
     SetupPowerForm,
     PressForm<forms::kOneSampleTPower>,
     Make<PVpowert1Dlg>,
     kTZFields,
     TZTexts("10"),
     kTZGroups},
    {2100,
     111,
     SetupPowerForm,
     PressForm<forms::kOneSampleZPower>,
     Make<PVpower1zDlg>,
     kTZFields,
     TZTexts("8"),
     kTZGroups},
    {2200,
     111,
     SetupPowerForm,
     PressForm<forms::kTwoSampleZPower>,
     Make<PVpower2zDlg>,
     kTZFields,
     TZTexts("16"),
     kTZGroups},
    {2300,
     111,
     SetupTwoProportions,
     RunTwoProportions,
     Make<PVmarrickp1p2Dlg>,
     {103, 104, 105, 107, 108},
     {{103, "0.95"}, {104, "0.9"}, {105, "0.05"}, {108, "474"}, {107, "0.8"}},
     {{109, 110}}},
    // Set-up gives the equivalence dialogs their texts.
    {4400,
     156,
     SetupMeanEquivalence,
     RunMeanEquivalence,
     Make<PVwestmeanDlg>,
     {101, 102, 103, 104, 105, 106, 107, 108, 110, 147},
     {},
     {}},
    {4500,
     156,
     SetupProportionEquivalence,
     RunProportionEquivalence,
     Make<PVwestpropDlg>,
     {101, 102, 103, 104, 105, 108, 110, 147},
     {},
     {}},
};

inline const PowerMenuDialog *FindPowerMenuDialog(int templateId) {
    for (const PowerMenuDialog &d : kPowerMenuDialogs)
        if (d.templateId == templateId) return &d;
    return nullptr;
}

// One press: texts typed and radio buttons clicked before it, and the fields it must change; every
// other field keeps the text it had.
struct Press {
    FieldTexts typed;
    std::vector<int> clicks;
    FieldTexts shown;
};

struct PressCase {
    int templateId;
    std::vector<Press> presses;  // one after another on the same dialog
};

inline std::ostream &operator<<(std::ostream &os, const PressCase &c) {
    os << c.templateId << ":";
    for (const Press &p : c.presses) {
        for (const auto &[id, text] : p.typed) os << " " << id << "=[" << text << "]";
        for (int id : p.clicks) os << " click " << id;
        os << ";";
    }
    return os;
}

struct PressOutcome {
    FieldTexts before;  // just before "&Go"
    FieldTexts after;
};

class PowerPressHarness {
public:
    enum class Kind { Texts, Dialog };
    static std::vector<Kind> Kinds() { return {Kind::Texts, Kind::Dialog}; }
    static std::string Name(Kind kind) { return kind == Kind::Texts ? "Texts" : "Dialog"; }

    explicit PowerPressHarness(Kind kind) : kind_(kind) {}

    std::vector<PressOutcome> Run(const PowerMenuDialog &dialog, const std::vector<Press> &presses) const {
        return kind_ == Kind::Texts ? RunTexts(dialog, presses) : RunDialog(dialog, presses);
    }

    // Runs the case and checks every field after each press.
    void Check(const PressCase &c) const {
        SCOPED_TRACE(::testing::PrintToString(c));
        const PowerMenuDialog *dialog = FindPowerMenuDialog(c.templateId);
        ASSERT_NE(dialog, nullptr);
        const std::vector<PressOutcome> outcomes = Run(*dialog, c.presses);
        ASSERT_EQ(outcomes.size(), c.presses.size());
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            for (int id : dialog->fields) {
                const auto shown = c.presses[i].shown.find(id);
                const std::string want = shown != c.presses[i].shown.end() ? shown->second : outcomes[i].before.at(id);
                EXPECT_EQ(outcomes[i].after.at(id), want) << "press " << i + 1 << ", field " << id;
            }
        }
    }

private:
    static void Click(TextFields &fields, const PowerMenuDialog &dialog, int id) {
        fields.SetChecked(id, true);
        for (const std::vector<int> &group : dialog.radioGroups)
            if (std::find(group.begin(), group.end(), id) != group.end())
                for (int other : group)
                    if (other != id) fields.SetChecked(other, false);
    }

    static FieldTexts Snapshot(const TextFields &fields, const PowerMenuDialog &dialog) {
        FieldTexts texts;
        for (int id : dialog.fields) texts[id] = fields.TextOf(id);
        return texts;
    }

    static FieldTexts Snapshot(const platform::DialogDriver &driver, const PowerMenuDialog &dialog) {
        FieldTexts texts;
        for (int id : dialog.fields) texts[id] = driver.Text(id).toStdString();
        return texts;
    }

    static std::vector<PressOutcome> RunTexts(const PowerMenuDialog &dialog, const std::vector<Press> &presses) {
        TextFields fields(dialog.templateTexts);
        dialog.setup(fields);
        std::vector<PressOutcome> outcomes;
        for (const Press &p : presses) {
            for (const auto &[id, text] : p.typed) fields.SetText(id, text);
            for (int id : p.clicks) Click(fields, dialog, id);
            PressOutcome outcome{Snapshot(fields, dialog), {}};
            dialog.press(fields);
            outcome.after = Snapshot(fields, dialog);
            outcomes.push_back(outcome);
        }
        return outcomes;
    }

    static std::vector<PressOutcome> RunDialog(const PowerMenuDialog &dialog, const std::vector<Press> &presses) {
        platform::PVDialog *window = dialog.make(dialog.templateId);
        window->Create();
        platform::DialogDriver driver(*window);
        std::vector<PressOutcome> outcomes;
        for (const Press &p : presses) {
            for (const auto &[id, text] : p.typed) driver.SetText(id, QString::fromStdString(text));
            for (int id : p.clicks) driver.Press(id);
            PressOutcome outcome{Snapshot(driver, dialog), {}};
            driver.Press(dialog.go);
            outcome.after = Snapshot(driver, dialog);
            outcomes.push_back(outcome);
        }
        driver.Press(1);
        platform::RunDeferredDeletions();
        return outcomes;
    }

    Kind kind_;
};

}  // namespace kelvor::testing

#pragma once
// For the tests: presses the compute button of a discrete distribution dialog, either on plain
// field texts or through the real dialog window driven by control id, so one table of cases
// checks both.
#include "kelvor/distributions/discrete_dialogs.h"
#include "kelvor/distributions/discrete_form.h"
#include "kelvor/distributions/multinomial.h"
#include "kelvor/fields/text_fields.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

#include <string>
#include <vector>

namespace kelvor::testing {

class DiscretePress {
public:
    enum class Kind { Texts, Dialog };
    static std::vector<Kind> Kinds() { return {Kind::Texts, Kind::Dialog}; }
    static std::string Name(Kind kind) { return kind == Kind::Texts ? "Texts" : "Dialog"; }

    explicit DiscretePress(Kind kind) : kind_(kind) {}

    // The texts of the form's edits after one press, starting from `texts`.
    FieldTexts Press(const DiscreteForm &form, const FieldTexts &texts) const {
        std::vector<int> ids;
        for (std::size_t i = 0; i < form.InputCount(); ++i) ids.push_back(form.inputs[i].id);
        ids.push_back(form.probability.id);
        ids.push_back(form.distribution.id);
        if (kind_ == Kind::Texts) {
            TextFields fields(texts);
            RunDiscreteForm(form, fields);
            return Pick(fields, ids);
        }
        return PressDialog(new DiscreteDialog(nullptr, form.templateId, form), kDiscreteCompute, texts, ids);
    }

    // The texts of the multinomial dialog's fields after one press; its list starts at "Prob".
    FieldTexts PressMultinomial(const FieldTexts &texts) const {
        using namespace multinomial;
        std::vector<int> ids(kProbabilityIds.begin(), kProbabilityIds.end());
        ids.insert(ids.end(), kCountIds.begin(), kCountIds.end());
        ids.insert(ids.end(), {kCategories, kFind, kResult, kStatus, kSampleSize});
        if (kind_ == Kind::Texts) {
            TextFields fields;
            SetupMultinomial(fields);
            for (const auto &[id, text] : texts) fields.SetText(id, text);
            RunMultinomial(fields);
            return Pick(fields, ids);
        }
        return PressDialog(new PVmultinomDlg(nullptr, 3800), kCompute, texts, ids);
    }

private:
    static FieldTexts Pick(const TextFields &fields, const std::vector<int> &ids) {
        FieldTexts after;
        for (int id : ids) after[id] = fields.TextOf(id);
        return after;
    }

    static FieldTexts
    PressDialog(platform::PVDialog *dialog, int compute, const FieldTexts &texts, const std::vector<int> &ids) {
        dialog->Create();
        platform::DialogDriver driver(*dialog);
        for (const auto &[id, text] : texts) driver.SetText(id, QString::fromStdString(text));
        driver.Press(compute);
        FieldTexts after;
        for (int id : ids) after[id] = driver.Text(id).toStdString();
        driver.Press(1);
        platform::RunDeferredDeletions();
        return after;
    }

    Kind kind_;
};

}  // namespace kelvor::testing

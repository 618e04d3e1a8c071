#include "kelvor/distributions/continuous_dialog.h"

#include "kelvor/shell/number_fields.h"
#include "platform/framework/event_handler.h"
#include "platform/system/help_engine.h"

namespace kelvor {

namespace {

constexpr unsigned kEditTextLength = 81;

// A press on the dialog's own edit objects.
class EditFields final : public FormFields {
 public:
  explicit EditFields(const std::vector<platform::TEdit *> &edits) : edits_(edits) {}

  int ReadDouble(int id, double &value) override { return ReadEditDouble(Edit(id), value); }
  void WriteText(int id, const std::string &text) override { Edit(id)->SetText(text); }

 private:
  platform::TEdit *Edit(int id) const {
    for (platform::TEdit *edit : edits_)
      if (edit->GetId() == id) return edit;
    return nullptr;
  }
  const std::vector<platform::TEdit *> &edits_;
};

}  // namespace

ContinuousDialog::ContinuousDialog(QWidget *parent, int resourceId, const ContinuousForm &form,
                                   platform::TModule *module)
    : PVDialog(parent, resourceId, module), form_(form) {
  // The result field has the highest id of the dialog's edits.
  for (std::size_t i = 0; i < form_.InputCount(); ++i)
    edits_.push_back(new platform::TEdit(this, form_.inputs[i].id, kEditTextLength));
  edits_.push_back(new platform::TEdit(this, form_.resultId, kEditTextLength));
}

// The edit objects are released by the framework with the dialog.
ContinuousDialog::~ContinuousDialog() = default;

bool ContinuousDialog::Find(int command) {
  const platform::Response<ContinuousDialog> table[] = {
      {form_.computeId, &ContinuousDialog::CmGo},
      {1, &ContinuousDialog::CmQuit},
      {form_.helpId, &ContinuousDialog::CmHelp},
  };
  return platform::Respond(*this, table, command) || PVDialog::Find(command);
}

void ContinuousDialog::SetupWindow() {
  PVDialog::SetupWindow();
  for (platform::TEdit *edit : edits_) edit->SetText("");
  platform::pvSetComputeButton(GetViewHandle(), form_.computeId);
}

void ContinuousDialog::CmGo() {
  EditFields fields(edits_);
  RunForm(form_, fields);
}

void ContinuousDialog::CmQuit() { CloseView(1); }

void ContinuousDialog::CmHelp() {
  platform::WinHelp(GetHandle(), "dist.hlp", platform::HelpCommand::Context, form_.helpContext);
}

}  // namespace kelvor

// The dialog class of the continuous distribution dialogs: one edit object per edit of the
// template, in id order, and the three commands of the family; what a press computes comes
// from the dialog's form.
#ifndef KELVOR_DISTRIBUTIONS_CONTINUOUS_DIALOG_H
#define KELVOR_DISTRIBUTIONS_CONTINUOUS_DIALOG_H

#include <vector>

#include "kelvor/distributions/continuous_form.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/edit.h"

namespace kelvor {

class ContinuousDialog : public platform::PVDialog {
 public:
  ContinuousDialog(QWidget *parent, int resourceId, const ContinuousForm &form,
                   platform::TModule *module = nullptr);
  ~ContinuousDialog() override;

  bool Find(int command) override;

 protected:
  void SetupWindow() override;

 private:
  void CmGo();
  void CmQuit();
  void CmHelp();

  const ContinuousForm &form_;
  std::vector<platform::TEdit *> edits_;  // the inputs, then the result field
};

// One class per dialog, named as the menu's command table names it.
template <const ContinuousForm &Form>
class ContinuousDialogOf final : public ContinuousDialog {
 public:
  ContinuousDialogOf(QWidget *parent, int resourceId, platform::TModule *module = nullptr)
      : ContinuousDialog(parent, resourceId, Form, module) {}
};

}  // namespace kelvor

#endif

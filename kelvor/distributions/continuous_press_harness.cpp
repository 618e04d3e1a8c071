#include "kelvor/distributions/continuous_press_harness.h"

#include <QApplication>

#include "kelvor/distributions/continuous_dialog.h"
#include "platform/dialogkit/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

namespace kelvor {

void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "kelvor_distributions_test";
  static char *argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

namespace {

FieldTexts PressDialog(const ContinuousForm &form, const FieldTexts &texts) {
  EnsureApplication();
  auto *dialog = new ContinuousDialog(nullptr, form.templateId, form);
  dialog->Create();
  platform::DialogDriver driver(*dialog);
  for (const auto &[id, text] : texts) driver.SetText(id, QString::fromStdString(text));
  driver.Press(form.computeId);

  FieldTexts after;
  for (std::size_t i = 0; i < form.InputCount(); ++i)
    after[form.inputs[i].id] = driver.Text(form.inputs[i].id).toStdString();
  after[form.resultId] = driver.Text(form.resultId).toStdString();

  driver.Press(1);
  platform::RunDeferredDeletions();
  return after;
}

}  // namespace

FieldTexts PressHarness::Press(const ContinuousForm &form, const FieldTexts &texts) const {
  return kind_ == Kind::Texts ? PressCompute(form, texts) : PressDialog(form, texts);
}

}  // namespace kelvor

#pragma once
// The application object: builds the main window, shows the start-up box, and at the
// end closes the console programs and the help window it may have left open.
#include "platform/framework/application.h"

namespace kelvor {

class TApp : public platform::TApplication {
public:
    TApp() : TApplication({}, nullptr) {}
    ~TApp() override;

protected:
    void InitInstance() override;
    void InitMainWindow() override;
};

}  // namespace kelvor

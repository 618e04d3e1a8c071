// The program's side of the console window: blocking calls that the GUI thread answers.
#pragma once

#include "platform/console/backend.h"
#include "platform/console/window_exchange.h"

namespace platform::console::detail {

class ConsoleWindow;

class WindowBackend : public Backend {
public:
    WindowBackend(WindowExchange &exchange, ConsoleWindow *window) : exchange_(exchange), window_(window) {}
    void setCaption(const std::string &caption) override;
    void write(std::string_view text) override;
    ReadStatus readLine(std::string &line) override;
    ReadStatus readKey(int &key) override;
    bool poll() override;

private:
    ReadStatus request(WindowExchange::Want want);

    WindowExchange &exchange_;
    ConsoleWindow *window_;
};

}  // namespace platform::console::detail

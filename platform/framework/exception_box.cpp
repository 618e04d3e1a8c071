#include "platform/framework/exception_box.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

namespace platform {
namespace {

std::function<bool(const std::string &)> &TestAnswer() {
    static std::function<bool(const std::string &)> answer;
    return answer;
}

}  // namespace

std::string ExceptionBoxText(const std::string &what) {
    return (what.empty() ? std::string("Unknown exception") : what) + "\n\nOK to resume?";
}

bool OfferResume(QWidget *owner, const std::string &what) {
    const std::string text = ExceptionBoxText(what);
    if (TestAnswer()) return TestAnswer()(text);
    QString caption = QGuiApplication::applicationDisplayName();
    if (caption.isEmpty()) caption = QStringLiteral("Error");
    const auto answer = QMessageBox::critical(owner != nullptr ? owner->window() : nullptr,
                                              caption,
                                              QString::fromStdString(text),
                                              QMessageBox::Yes | QMessageBox::No,
                                              QMessageBox::Yes);
    return answer == QMessageBox::Yes;
}

bool GuardHandler(QWidget *owner, const std::function<void()> &handler) {
    std::string what;
    try {
        handler();
        return true;
    } catch (const std::exception &e) {
        what = e.what();
    } catch (...) {
        what = "Unknown exception";
    }
    if (!OfferResume(owner, what)) QCoreApplication::exit(1);
    return false;
}

void SetExceptionBoxForTesting(std::function<bool(const std::string &text)> answer) {
    TestAnswer() = std::move(answer);
}

}  // namespace platform

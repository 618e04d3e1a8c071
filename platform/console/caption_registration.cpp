/*
 * Registers the caption on first use and renames it afterwards; close and quit requests become
 * RequestClose followed by a wake-up.
 */
#include "platform/console/caption_registration.h"

#include "platform/console/runtime.h"
#include "platform/system/window_registry.h"

namespace platform::console::detail {

CaptionRegistration::CaptionRegistration(std::function<void()> wake) : wake_(std::move(wake)) {}

CaptionRegistration::~CaptionRegistration() = default;

void CaptionRegistration::setCaption(const std::string &caption) {
    if (registration_) {
        registration_->SetCaption(caption);
        return;
    }
    WindowRequestHandlers handlers;
    handlers.close = [this] {
        // Recorded before waking, or the woken read could find no request and wait again.
        RequestClose(0);
        wake_();
    };
    handlers.quit = [this](int code) {
        RequestClose(code);
        wake_();
    };
    registration_ = std::make_unique<WindowRegistration>(caption, std::move(handlers));
}

}  // namespace platform::console::detail

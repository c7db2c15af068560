/*
 * Sorts log messages by level; whatever is neither Info nor Warning counts as an error.
 */
#include "support/log_capture.h"

namespace Testing {

using Engine::LogLevel;

LogCapture::LogCapture() {
    Engine::Log::OnEntry().Add(this, [this](LogLevel level, const std::string& message) {
        (level == LogLevel::Info ? infos : level == LogLevel::Warning ? warnings : errors).push_back(message);
    });
}

}

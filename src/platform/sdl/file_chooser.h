#pragma once

#include "platform/backend.h"

#include <functional>

/// The desktop's file dialog, which is a program of its own: zenity or kdialog.
namespace platform {

bool hasFileChooser();

/// Runs the dialog, calling `whileWaiting` several times a second. Nothing when it is cancelled or cannot be run.
std::optional<std::string> runFileChooser(const FileRequest& request, const std::function<void()>& whileWaiting);

} // namespace platform

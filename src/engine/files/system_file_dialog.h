#pragma once

#include "engine/types.h"
#include "platform/backend.h"

namespace engine {

/// The desktop's own dialogs for opening and saving a file. Texts and paths are UTF-8.
class SystemFileDialog {
public:
    /// Where there is none, both dialogs answer nothing.
    static bool isAvailable() { return platform::backend().hasFileDialog(); }

    /// The first filter is the selected one. `OutOfMemory` once they pass 260 characters together.
    Status addFilter(std::string_view pattern, std::string_view description);
    /// Up to three characters, without the dot; empty for none.
    Status setDefaultExtension(std::string_view extension);
    /// The file to suggest, up to 259 characters; empty for the one last chosen.
    Status setFileName(std::string_view name);
    /// After a choice, that file's name without its folder.
    const std::string& fileName() const { return m_fileName; }

    /// The chosen path; nothing when the player cancels.
    std::optional<std::string> showSave() { return show(true); }
    std::optional<std::string> showOpen() { return show(false); }

private:
    std::optional<std::string> show(bool forSaving);

    platform::FileRequest m_request;
    std::string m_fileName;
    std::size_t m_filterLength = 0;
};

} // namespace engine

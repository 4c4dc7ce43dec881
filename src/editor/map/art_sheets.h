#pragma once

#include "core/mapdraw/sheets.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <map>
#include <string>

namespace base {
class PathResolver;
}

namespace editor {

/// The pictures of the map's art, read once from the files that `core::kSheetCuts` names. A file that is missing or
/// cannot be decoded is reported once, and its pieces draw nothing.
class ArtSheets {
public:
    using Report = std::function<void(const QString&)>;

    void load(const base::PathResolver& files, const Report& report);

    /// Draws a piece with its top-left corner at `at`; nothing for a piece that does not exist.
    void draw(QPainter& painter, core::ArtPiece piece, QPoint at) const;

private:
    /// Each file's pixels, with the transparent indices clear.
    std::map<std::string, QImage, std::less<>> m_files;
};

} // namespace editor

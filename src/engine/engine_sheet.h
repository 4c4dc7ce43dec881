#pragma once

#include "base/rect.h"

/// Where the pictures lie on the engine's own sheet. The asset builder reads this too.
namespace engine::sheet {

inline constexpr base::Size kSize{67, 68};

inline constexpr base::Rect kFolderIcon = base::Rect::at(1, 1, 16, 16);
inline constexpr base::Rect kFileIcon = base::Rect::at(18, 1, 16, 16);
inline constexpr base::Rect kParentFolderIcon = base::Rect::at(35, 1, 16, 16);
inline constexpr base::Rect kCursor = base::Rect::at(1, 18, 16, 16);
inline constexpr base::Rect kEmptyBox = base::Rect::at(1, 35, 32, 32);
inline constexpr base::Rect kTickedBox = base::Rect::at(34, 35, 32, 32);

} // namespace engine::sheet

/*
 * Hands out portraits from a cache by race: the first request cuts all of a race's pictures from
 * its sheet, and later ones return references into the cache.
 */
#include "interface/style/leader_portraits.h"

#include "base/math.h"
#include "interface/style/sheet.h"

namespace interface {

const engine::Sprite& LeaderPortraits::portrait(int race, int era, int expression) const
{
    // Race 1 uses file 0; race 0 becomes -1 and gets the empty sprite.
    const int sheet = race - 1;
    if (!base::inRange(sheet, std::ssize(m_faces)) || !base::inRange(era, core::kEraCount) ||
        !base::inRange(expression, kLeaderExpressions))
        return m_none;
    std::optional<Faces>& faces = m_faces[sheet];
    // A file that cannot be read is cached as empty sprites and not tried again.
    if (!faces)
        faces = load(kLeaderPortraitFiles[sheet]);
    return (*faces)[era][expression];
}

LeaderPortraits::Faces LeaderPortraits::load(std::string_view file) const
{
    const Sheet sheet(m_engine, file);
    Faces faces;
    for (int era = 0; era < core::kEraCount; ++era) {
        for (int expression = 0; expression < kLeaderExpressions; ++expression)
            faces[era][expression] = sheet.cut(leaderPortraitCell(era, expression));
    }
    return faces;
}

} // namespace interface

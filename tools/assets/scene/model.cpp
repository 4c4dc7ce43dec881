/*
 * Gathers pieces and instances into flat lists, working out their placement as they are added.
 * Models nested in others are unfolded at once, so whoever reads the lists need not descend.
 */
#include "assets/scene/model.h"

namespace scene {

Model& Model::add(Mesh mesh, Material material, const Transform& transform)
{
    m_pieces.push_back({std::make_shared<const Mesh>(std::move(mesh)),
                        std::make_shared<const Material>(std::move(material)), transform});
    return *this;
}

Model& Model::add(const Model& other, const Transform& transform)
{
    // The piece's own transform applies first, then the one given here.
    for (const Piece& piece : other.m_pieces)
        m_pieces.push_back({piece.mesh, piece.material, transform * piece.transform});
    adoptInstances(other, transform, Colour{1});
    return *this;
}

Model& Model::instance(const SharedModel& other, const Transform& transform, Colour tint)
{
    m_instances.push_back({other, transform, tint});
    // The new entry covers only the model's own pieces, so its inner instances need entries too.
    adoptInstances(*other, transform, tint);
    return *this;
}

void Model::adoptInstances(const Model& other, const Transform& transform, Colour tint)
{
    // Tints multiply down the levels: 0.5 within 0.5 gives 0.25.
    for (const Instance& inner : other.m_instances)
        m_instances.push_back({inner.model, transform * inner.transform, tint * inner.tint});
}

} // namespace scene

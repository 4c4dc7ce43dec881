#pragma once

#include "assets/scene/model.h"

// The buildings by which a city is known. Each covers about a third of a tile each way, unless it is a tower, and shows
// its front toward -y.

namespace models {

// Before industry

scene::Model stepPyramid(std::uint32_t stone, std::uint32_t shrine);
scene::Model ziggurat();
scene::Model obelisk();
scene::Model totemPole();
scene::Model stoneCircle();
scene::Model meadHall();
scene::Model columnedTemple();
scene::Model arena();
scene::Model cathedral();
scene::Model castleKeep();
/// A nave with a dome on a drum over its middle.
scene::Model domedHall(std::uint32_t wall, std::uint32_t roofing, std::uint32_t cupola);
scene::Model bellTower(std::uint32_t wall, std::uint32_t spire);
scene::Model mosque(std::uint32_t wall, std::uint32_t cupola);
scene::Model minaret(std::uint32_t wall, std::uint32_t cap);
scene::Model pagoda(int storeys, std::uint32_t roofing);
/// A hall under two swept roofs, on a terrace.
scene::Model palaceHall(std::uint32_t roofing);
/// White storeys that narrow upward, on a sloping base of stone.
scene::Model tieredCastle();

// Since

scene::Model factory(std::uint32_t brick);
scene::Model clockTower();
scene::Model waterTower();
scene::Model triumphalArch();
/// An oil derrick with its tanks.
scene::Model oilWell();
scene::Model stadium();

struct Glazing {
    std::uint32_t frame;
    std::uint32_t glass;
    scene::Vec2 share; ///< Of a bay's width and of a storey's height; 1 joins the panes into bands.
};

scene::Model officeBlock(scene::Vec3 size, const Glazing& glazing);
/// Narrows in steps to a spire.
scene::Model steppedSkyscraper(const Glazing& glazing);
/// Sections of glass, each flaring like a pagoda's.
scene::Model flaredSkyscraper(const Glazing& glazing);
/// A bundle of round shafts of different heights.
scene::Model needleSkyscraper(const Glazing& glazing);
/// A round tower that swells and closes like a bud.
scene::Model roundSkyscraper(const Glazing& glazing);
/// A mast that carries one or more globes.
scene::Model broadcastTower(int globes, std::uint32_t colour);

} // namespace models

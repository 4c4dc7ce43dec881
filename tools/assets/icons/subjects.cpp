/*
 * Decides what each technology and building icon shows: an emblem, the tones of its ground and the
 * tones of the emblem's material. Two constant tables hold the choices, and techSubject and
 * buildingSubject search them by name through one shared helper. The palette constants come first
 * because the rows refer to them, so retuning one constant recolours every icon whose row uses it.
 * A name that is not found throws, which makes a missing row stop the job instead of leaving a
 * blank icon. Nothing here changes at run time, so the painters can look up subjects from several
 * threads without locking.
 */
#include "assets/icons/subjects.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>

namespace icons {
namespace {

using ui::Tones;

// Grounds

constexpr Tones kWar = ui::kRed;
// Covers the arts as well as faith: Literature, Music Theory and Grand Opera stand on it beside
// Theology and Temple.
constexpr Tones kSpirit = ui::kViolet;
// Takes in science and computing too, from Alphabet and Physics to Microchips.
constexpr Tones kLearning = ui::kBlue;
// Reaches beyond roads and ships: flight, rockets and satellites are here, and so is the Aqueduct.
constexpr Tones kTravel = ui::kTeal;
// Serves money as well as health and nature, so Banking and Stock Exchange share a ground with
// Medicine and Ecology.
constexpr Tones kLife = ui::kGreen;
// Government, law and diplomacy, with spying among them. The first tone of a pair is the light one
// and the second the dark one, here and in the pairs that follow.
constexpr Tones kState{0xa5661f, 0x4a260b};
// Building, industry and power stations. It is nearly grey, which lets the warm copper, clay and
// wood emblems stand out.
constexpr Tones kCraft{0x5c6672, 0x232931};
// Used by buildings alone: the Moon Programme and the SS parts. Technologies about space, such as
// Satellites and Space Flight, keep the travel ground.
constexpr Tones kSpace{0x2f3572, 0x090b22};

// Materials

constexpr Tones kGilt = ui::kBrightGold;
// The materials are far lighter than the grounds. Among the tones written out here, even the dark
// end of a material is brighter than the light end of a ground, which keeps every such pairing
// legible. A new material should hold to that.
constexpr Tones kSteel{0xffffff, 0xa9bccb};
constexpr Tones kStone{0xf4efe4, 0xbdb29c};
constexpr Tones kCopper{0xffe0b0, 0xe0954a};
constexpr Tones kClay{0xffcfa6, 0xe88c58};
constexpr Tones kWood{0xf8dcab, 0xcf9c5e};
constexpr Tones kGlass{0xf0fcff, 0x86d2f0};
constexpr Tones kLeaf{0xeeffc8, 0x9ad86a};
// Its dark end is the deepest of the materials written out here, so it has the least brightness to
// spare against a ground.
constexpr Tones kFlame{0xffe48a, 0xff6a3a};

// A row gives name, emblem, ground and material, in the order of Subject's members. Where the
// material is left out, the member's default applies: Warrior Code has three entries and so gets
// ivory, while Bronze Working names copper. The array takes its length from the rows, so adding
// one needs no count to be changed. The order of rows has no effect on the lookup, unless a name
// occurs twice, when the first row wins. Names and emblems are spelt independently: "Missile
// Defence" goes with "defense-satellite".
constexpr auto kTechs = std::to_array<Subject>({
    {"Burial Rites", "dolmen", kSpirit, kStone},
    {"Pottery", "amphora", kCraft, kClay},
    {"Bronze Working", "spartan-helmet", kWar, kCopper},
    {"Warrior Code", "bow-arrow", kWar},
    {"Masonry", "brick-wall", kCraft, kClay},
    {"The Wheel", "cartwheel", kCraft, kWood},
    {"Mathematics", "abacus", kLearning},
    {"Map Making", "treasure-map", kTravel},
    {"Construction", "ancient-columns", kCraft},
    {"Mysticism", "eye-of-horus", kSpirit, kGilt},
    {"Writing", "quill-ink", kLearning},
    {"Iron Working", "anvil-impact", kWar, kSteel},
    {"Horsemanship", "horse-head", kWar, kWood},
    {"Polytheism", "anubis", kSpirit, kGilt},
    {"Alphabet", "omega", kLearning, kGilt},
    {"Law Codes", "gavel", kState},
    {"Currency", "two-coins", kLife, kGilt},
    {"Monarchy", "crown", kState, kGilt},
    {"Literature", "scroll-unfurled", kSpirit},
    {"Philosophy", "philosopher-bust", kLearning},
    {"The Republic", "public-speaker", kState},
    {"Monotheism", "heraldic-sun", kSpirit, kGilt},
    {"Engineering", "arch-bridge", kCraft},
    {"Magnetism", "compass", kTravel, kGilt},
    {"Feudalism", "tower-flag", kState, kStone},
    {"Theology", "prayer", kSpirit},
    {"Education", "graduate-cap", kLearning},
    {"Invention", "gears", kCraft, kCopper},
    {"Navigation", "sextant", kTravel, kGilt},
    {"Chivalry", "mounted-knight", kWar, kSteel},
    {"Music Theory", "harp", kSpirit, kGilt},
    {"Printing", "newspaper", kLearning},
    {"Astronomy", "telescope", kLearning, kCopper},
    {"Banking", "strongbox", kLife, kGilt},
    {"Gunpowder", "powder-bag", kWar},
    {"Fine Arts", "palette", kSpirit},
    {"Physics", "prism", kLearning, kGlass},
    {"Economics", "chart", kLife},
    {"Chemistry", "fizzing-flask", kLearning, kLeaf},
    {"Metallurgy", "cannon", kWar, kCopper},
    {"Gravity", "shiny-apple", kLearning, kFlame},
    {"Democracy", "vote", kState},
    {"Tactics", "crossed-sabres", kWar, kSteel},
    {"Nationalism", "flying-flag", kState},
    {"Steam Power", "steam-locomotive", kCraft, kCopper},
    {"Empiricism", "microscope", kLearning},
    {"Espionage", "spy", kState, kSteel},
    {"Industry", "sewing-machine", kCraft, kCopper},
    {"Steel", "i-beam", kCraft, kSteel},
    {"Electricity", "light-bulb", kLearning, kGilt},
    {"Medicine", "caduceus", kLife},
    {"Communism", "hammer-sickle", kState, kGilt},
    {"Companies", "briefcase", kLife, kWood},
    {"Refining", "oil-pump", kCraft},
    {"Machine Tools", "drill", kCraft, kSteel},
    {"Radio", "radio-tower", kLearning, kSteel},
    {"Sanitation", "tap", kLife, kGlass},
    {"Assembly Line", "factory-arm", kCraft, kGilt},
    {"Combustion", "spark-plug", kCraft, kFlame},
    {"Flight", "biplane", kTravel},
    {"Electronics", "circuitry", kLearning, kLeaf},
    {"Atomic Theory", "atom", kLearning, kGlass},
    {"Motor Transport", "truck", kTravel},
    {"Landing Craft", "ship-bow", kWar, kSteel},
    {"Advanced Flight", "helicopter", kTravel, kSteel},
    {"Ecology", "ecology", kLife, kLeaf},
    {"Synthetics", "molecule", kCraft, kGlass},
    {"Computers", "pc", kLearning},
    {"Rocketry", "rocket", kTravel},
    {"Fission", "mushroom-cloud", kWar, kGilt},
    {"Recycling", "recycle", kLife},
    {"Microchips", "microchip", kLearning, kGilt},
    {"Satellites", "satellite", kTravel, kSteel},
    {"Nuclear Power", "nuclear", kCraft, kGilt},
    {"Genetics", "dna2", kLife, kGlass},
    {"Lasers", "laser-blast", kLearning, kFlame},
    {"Space Flight", "space-shuttle", kTravel},
    {"Superconductors", "magnet-blast", kCraft, kGlass},
    {"Robotics", "vintage-robot", kCraft, kSteel},
    {"Smart Weapons", "target-laser", kWar},
    {"Stealth", "stealth-bomber", kWar, kSteel},
    {"Nanotechnology", "nano-bot", kLearning, kGlass},
    {"Missile Defence", "defense-satellite", kWar, kGlass},
});

// Laid out like the technologies, and covering improvements, small wonders, wonders and spaceship
// parts in one list. The rows do not say which kind a building is; the painter asks the rules for
// that and chooses the arch accordingly. The name must be the whole name in the rules, so "SS
// Engine" is found but "Engine" is not. Renaming a building in the rules therefore means renaming
// its row here as well, or its icon can no longer be made.
constexpr auto kBuildings = std::to_array<Subject>({
    {"Palace", "throne-king", kState, kGilt},
    {"Barracks", "swords-emblem", kWar, kSteel},
    {"Granary", "granary", kLife, kGilt},
    {"Temple", "greek-temple", kSpirit},
    {"Marketplace", "shop", kLife},
    {"Library", "book-pile", kLearning},
    {"Courthouse", "scales", kState},
    {"Walls", "defensive-wall", kWar, kStone},
    {"Aqueduct", "aqueduct", kTravel},
    {"Bank", "bank", kLife, kGilt},
    {"Great Shrine", "byzantin-temple", kSpirit},
    {"University", "diploma", kLearning},
    {"Arena", "coliseum", kSpirit, kStone},
    {"Factory", "factory", kCraft, kClay},
    {"Robot Works", "mechanical-arm", kCraft, kGilt},
    {"Recycling Centre", "water-recycling", kLife},
    {"Coal Plant", "coal-wagon", kCraft},
    {"Hydro Plant", "turbine", kCraft, kGlass},
    {"Nuclear Plant", "nuclear-plant", kCraft},
    {"Hospital", "hospital", kLife},
    {"Laboratory", "test-tubes", kLearning, kGlass},
    {"Air Defences", "anti-aircraft-gun", kWar, kSteel},
    {"Metro", "subway-train", kTravel},
    {"Coastal Fort", "qaitbay-citadel", kWar, kStone},
    {"Solar Plant", "solar-power", kCraft, kGilt},
    {"Harbour", "anchor", kTravel},
    {"Offshore Rig", "offshore-platform", kTravel, kGilt},
    {"Airport", "control-tower", kTravel},
    {"Constabulary", "custodian-helmet", kState, kSteel},
    {"Trade Goods", "coins-pile", kLife, kGilt},
    {"Great Pyramid", "great-pyramid", kState, kGilt},
    {"Hanging Gardens", "willow-tree", kLife, kLeaf},
    {"Colossus", "giant", kTravel, kCopper},
    {"Pharos", "lighthouse", kTravel},
    {"House of Wisdom", "classical-knowledge", kLearning},
    {"Oracle", "fire-shrine", kSpirit, kGilt},
    {"Great Wall", "rempart", kWar, kStone},
    {"Terracotta Army", "guards", kWar, kClay},
    {"Grand Arsenal", "battle-gear", kWar, kSteel},
    {"Grand Opera", "violin", kSpirit, kWood},
    {"Great Orrery", "orrery", kLearning, kGilt},
    {"Holy City", "samara-mosque", kSpirit, kGilt},
    {"Royal Academy", "astrolabe", kLearning},
    {"Great Playhouse", "drama-masks", kSpirit},
    {"World Assembly", "wireframe-globe", kState},
    {"Trading Company", "galleon", kTravel},
    {"Prime Meridian", "observatory", kTravel},
    {"Great Dam", "dam", kCraft, kGlass},
    {"Bill of Rights", "scroll-quill", kState},
    {"Vaccine Institute", "syringe", kLife},
    {"Hall of Records", "archive-register", kLearning},
    {"Atomic Project", "nuclear-bomb", kWar, kGilt},
    {"Triumphal Arch", "arc-triomphe", kState},
    {"Radio Telescope", "radar-dish", kLearning},
    {"Hall of Heroes", "laurels-trophy", kWar, kGilt},
    {"Stock Exchange", "progression", kLife, kGilt},
    {"Summer Palace", "indian-palace", kState},
    {"War College", "chess-knight", kWar},
    {"General Staff", "star-medal", kWar, kGilt},
    {"Secret Service", "cloak-dagger", kState, kSteel},
    {"Moon Programme", "lunar-module", kSpace, kGilt},
    {"Missile Shield", "shield-reflect", kWar, kGlass},
    {"Great Foundry", "foundry-bucket", kCraft, kFlame},
    {"Medical Corps", "military-ambulance", kLife},
    {"SS Thrusters", "rocket-thruster", kSpace, kFlame},
    {"SS Engine", "reactor", kSpace, kGilt},
    {"SS Docking Bay", "airtight-hatch", kSpace, kSteel},
    {"SS Cockpit", "astronaut-helmet", kSpace},
    {"SS Fuel Cells", "energy-tank", kSpace, kLeaf},
    {"SS Life Support", "habitat-dome", kSpace, kLeaf},
    {"SS Stasis Chamber", "cryo-chamber", kSpace, kGlass},
    {"SS Cargo Hold", "cargo-crate", kSpace, kCopper},
    {"SS Crew Lounge", "sofa", kSpace, kClay},
    {"SS Hull", "spaceship", kSpace, kSteel},
});

// Takes a span so that one function serves both tables, whatever their lengths. The result refers
// into the table that was passed in, so that table must outlive the reference; both tables here
// last for the whole program.
const Subject& named(std::span<const Subject> subjects, std::string_view name)
{
    // The comparison is exact, including case, spaces and spelling: "Map Making" matches, while
    // "Map making" runs to the end and throws. A linear search is enough for tables of this size.
    const auto found =
        std::find_if(subjects.begin(), subjects.end(), [&](const Subject& each) { return each.name == name; });
    // Must come before the dereference below, since the end iterator points at no row. The message
    // carries the name, which tells the maintainer which row to add.
    if (found == subjects.end())
        throw std::runtime_error("no icon is described for " + std::string(name));
    return *found;
}

} // namespace

// Searches the technologies alone, so a building's name throws here even though it has a row in
// the other table.
const Subject& techSubject(std::string_view name)
{
    return named(kTechs, name);
}

// Callers may keep the reference, as the building painters do, because it points at a constant row
// and not at a copy.
const Subject& buildingSubject(std::string_view name)
{
    return named(kBuildings, name);
}

} // namespace icons

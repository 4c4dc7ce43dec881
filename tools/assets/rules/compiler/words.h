#pragma once

#include <string_view>

/// How the sources spell flags and choices. A word's position is its bit, or its value, in the enumeration named.

namespace rules_compiler::words {

using Word = std::string_view;

// clang-format off

/// core::ImprovementFlag
inline constexpr Word kImprovementFlags[] = {
    "centre-of-empire", "veteran-ground-units", "research-bonus", "luxury-bonus",
    "tax-bonus", "removes-population-pollution", "reduces-building-pollution", "resists-propaganda",
    "reduces-corruption", "doubles-growth-rate", "increases-luxury-trade", "allows-size-level-2",
    "allows-size-level-3", "replaces-all", "must-be-near-water", "must-be-near-river",
    "can-melt-down", "veteran-sea-units", "veteran-air-units", "capitalization",
    "allows-water-trade", "allows-air-trade", "reduces-war-weariness", "increases-shields-in-water",
    "increases-food-in-water",
};
/// core::WonderFlag
inline constexpr Word kWonderFlags[] = {
    "safe-sea-travel", "gains-shared-advances", "double-strength-against-barbarians", "extra-ship-move",
    "doubles-research", "extra-trade", "halves-upgrade-cost", "pays-trade-maintenance",
    "allows-nuclear-devices", "double-growth", "two-free-advances", "reduces-war-weariness",
    "doubles-city-defences", "allows-diplomatic-victory",
};
/// core::SmallWonderFlag
inline constexpr Word kSmallWonderFlags[] = {
    "increases-leader-chance", "armies-without-leader", "larger-armies", "treasury-interest",
    "builds-spaceship-parts", "reduces-corruption", "missile-defence", "allows-spy-missions",
    "heals-in-enemy-territory", "goods-within-city-radius",
};
/// core::Ability
inline constexpr Word kAbilities[] = {
    "wheeled", "foot-soldier", "blitz", "cruise-missile",
    "all-terrain-as-roads", "radar", "amphibious", "submarine",
    "aircraft-carrier", "draft", "immobile", "sinks-in-sea",
    "sinks-in-ocean", "mounted", "carries-foot-units-only", "starts-golden-age",
    "nuclear-weapon", "hidden-nationality", "army", "leader",
    "icbm", "stealth", "sees-submarines", "tactical-missile",
    "carries-tactical-missiles", "ranged-attack-animation", "turns-to-attack",
};
/// core::Strategy
inline constexpr Word kRoles[] = {
    "offence", "defence", "artillery", "explore",
    "army", "cruise-missile", "air-bombard", "air-defence",
    "naval-power", "air-transport", "naval-transport", "naval-carrier",
    "terraform", "settle", "leader", "tactical-nuke",
    "icbm", "naval-missile-transport",
};
/// core::OrderFlag
inline constexpr Word kOrders[] = {
    "skip-turn", "wait", "fortify", "disband",
    "go-to", "load", "unload", "airlift",
    "pillage", "bombard", "airdrop", "build-army",
    "finish-improvements", "upgrade", "build-colony", "build-city",
    "build-road", "build-railroad", "build-fort", "build-mine",
    "irrigate", "clear-forest", "clear-jungle", "plant-forest",
    "clear-pollution", "automate", "join-city",
};
/// core::TechFlag
inline constexpr Word kTechFlags[] = {
    "diplomats", "irrigation-without-water", "bridges", "ends-flood-plain-disease",
    "conscription", "mobilization", "recycling", "precision-bombing",
    "mutual-protection", "right-of-passage", "military-alliances", "trade-embargoes",
    "doubles-wealth", "sea-trade", "ocean-trade", "map-trading",
    "communication-trading", "optional", "doubles-work-rate",
};
/// core::BuildPreference
inline constexpr Word kBuildPreferences[] = {
    "offensive-units", "defensive-units", "artillery", "settlers",
    "workers", "naval-units", "air-units", "growth",
    "production", "happiness", "science", "wealth",
    "trade", "explore", "culture",
};

// clang-format on

/// core::Trait
inline constexpr Word kTraits[] = {"militaristic", "commercial", "expansionist",
                                   "scientific",   "religious",  "industrious"};
/// core::AirMission
inline constexpr Word kAirMissions[] = {"bombing", "recon", "interception", "rebase", "precision-bombing"};
/// core::Agent
inline constexpr Word kAgents[] = {"diplomat", "spy"};
/// core::UnitClass
inline constexpr Word kUnitClasses[] = {"land", "sea", "air"};
/// core::GoodType
inline constexpr Word kGoodTypes[] = {"bonus", "luxury", "strategic"};
/// core::Corruption
inline constexpr Word kCorruption[] = {"minimal", "nuisance", "problematic", "rampant", "catastrophic", "communal"};
/// core::Hurrying
inline constexpr Word kHurrying[] = {"none", "forced-labour", "paid-labour"};
/// core::WarWeariness
inline constexpr Word kWarWeariness[] = {"none", "low", "high"};
/// core::CultureGroup
inline constexpr Word kCultureGroups[] = {"american", "european", "mediterranean", "mid-east", "asian"};
/// core::Gender, as far as leaders go.
inline constexpr Word kLeaderGenders[] = {"masculine", "feminine"};

} // namespace rules_compiler::words

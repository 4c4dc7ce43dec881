#pragma once

#include "base/flags.h"
#include "core/scenario/fixed_orders.h"

#include <array>
#include <string>

/// The rules records of a few fields each.

namespace core {

class Archive;

/// The ordinary worker or a specialist.
struct CitizenType {
    bool isDefault = false;
    std::string name;
    std::string lorecodexKey;
    std::string pluralName;
    int requiredTech = kNone;
    int luxuries = 0;
    int research = 0;
    int taxes = 0;

    void serialize(Archive& archive);
    bool operator==(const CitizenType&) const = default;
};

/// How one people sees another's culture, chosen by the ratio of the two. Chances are percentages.
struct CultureLevel {
    std::string name;
    int propagandaChance = 0;
    int ratioPercent = 100;
    int ratioDenominator = 1;
    int ratioNumerator = 1;
    int initialResistance = 0;
    int continuedResistance = 0;

    /// Sets both sides of the ratio, each 1 or more, and the percentage, rounded half up.
    void setRatio(int numerator, int denominator);

    void serialize(Archive& archive);
    bool operator==(const CultureLevel&) const = default;
};

struct DifficultyLevel {
    std::string name;
    int contentCitizens = 0; ///< Born content in each city.

    void serialize(Archive& archive);
    bool operator==(const DifficultyLevel&) const = default;
};

struct Era {
    static constexpr int kMaxResearcherNames = 5;

    std::string name;
    std::string lorecodexKey;
    std::array<std::string, kMaxResearcherNames> researcherNames;
    int researcherNameCount = 0;

    void clearResearcherNames();

    void serialize(Archive& archive);
    bool operator==(const Era&) const = default;
};

struct ExperienceLevel {
    std::string name;
    int baseHitPoints = 1;

    void serialize(Archive& archive);
    bool operator==(const ExperienceLevel&) const = default;
};

enum class Agent : std::uint32_t { Diplomat = 0x1, Spy = 0x2 };

struct EspionageMission {
    std::string description;
    std::string name;
    std::string lorecodexKey;
    base::Flags<Agent> performedBy;

    void serialize(Archive& archive);
    bool operator==(const EspionageMission&) const = default;
};

/// What a scenario file says about itself.
struct VersionRecord {
    static constexpr int kMajorVersion = 2;
    static constexpr int kMinorVersion = 5;

    int reserved1 = 0;
    int reserved2 = 0;
    int majorVersion = kMajorVersion;
    int minorVersion = kMinorVersion;
    std::string description;
    std::string title;

    /// "2.05"
    std::string versionText() const;

    void serialize(Archive& archive);
    bool operator==(const VersionRecord&) const = default;
};

} // namespace core

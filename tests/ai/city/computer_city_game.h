/*
 * Gives tests a game in which addCity makes computer cities for human and rival alike, so that a
 * test can call a city's own decisions directly while nothing else acts by itself.
 */
#pragma once

#include "ai/city/computer_city.h"
#include "tests/rules/support/city_game.h"

namespace ai {

/// Cities think for themselves, while players and units stay passive.
class CityStrategist : public rules::PassiveStrategist {
public:
    std::unique_ptr<rules::City> makeCity(rules::GameState& state) override
    {
        return std::make_unique<ComputerCity>(state);
    }
};

class ComputerCityGame : public rules::CityGame {
protected:
    ComputerCityGame() : CityGame(std::make_unique<CityStrategist>()) {}

    void addUnits(int count, int owner, int type, core::TilePos pos)
    {
        for (int i = 0; i < count; ++i)
            addUnit(owner, type, pos);
    }
};

} // namespace ai

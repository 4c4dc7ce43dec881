#pragma once

#include "ai/city/computer_city.h"
#include "tests/rules/support/city_game.h"

namespace ai {

/// A game whose cities think for themselves, while its players and units stay passive.
class ComputerCityGame : public rules::CityGame {
protected:
    ComputerCityGame() : CityGame(std::make_unique<CityStrategist>()) {}

    void addUnits(int count, int owner, int type, core::TilePos pos)
    {
        for (int i = 0; i < count; ++i)
            addUnit(owner, type, pos);
    }

private:
    class CityStrategist : public rules::PassiveStrategist {
        std::unique_ptr<rules::City> makeCity(rules::GameState& state) override
        {
            return std::make_unique<ComputerCity>(state);
        }
    };
};

} // namespace ai

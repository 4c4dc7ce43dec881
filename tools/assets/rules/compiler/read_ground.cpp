/*
 * Fills the terrain, worker job and resource records, then links goods to terrains. The linking
 * comes last because it needs the terrain records and the final number of goods. The source lists
 * terrains under each good, while the result is kept the other way round, as a mask of goods in
 * each terrain.
 */
#include "assets/rules/compiler/fields.h"
#include "assets/rules/compiler/words.h"

namespace rules_compiler {
namespace {

using namespace core;

constexpr Range kYield{0, 25};

void readTerrain(const Fields& in, const Sources& sources, Terrain& terrain)
{
    in.nameAndKey(terrain, "TERR");
    in.numbers("yields", {&terrain.food, &terrain.shields, &terrain.commerce}, kYield);
    in.number("irrigation", terrain.irrigationBonus, kYield);
    in.number("mine", terrain.miningBonus, kYield);
    in.number("road", terrain.roadBonus, kYield);
    in.number("defence", terrain.defenceBonus, {-100, 1000});
    terrain.movementCost = in["move_cost"].number(kPositive);
    in.reference("job", terrain.workerJob, sources.jobs);
    // "base" is a keyword, tested first so that it is not looked up as a terrain's name. Any other
    // text, or a missing key, goes to the ordinary reference.
    if (const Value* result = in.entry().find("warms_to"); result && result->text() == "base")
        terrain.pollutionEffect = TerrainType::Base;
    else
        in.reference("warms_to", terrain.pollutionEffect, sources.terrains);
}

void readJob(const Fields& in, const Sources& sources, WorkerJob& job)
{
    in.nameAndKey(job, "TFRM");
    job.order = in["order"].text(kNameSize);
    job.turns = in["work"].number(kPositive);
    in.reference("tech", job.requiredTech, sources.techs);
    in.references("goods", job.requiredGoods, sources.goods);
}

void readGood(const Fields& in, const Sources& sources, Good& good)
{
    in.nameAndKey(good, "GOOD", kShortNameSize);
    // Names are unique, so this yields the good's own position: the third good gets icon 2.
    good.icon = sources.goods.indexOf(in["name"]);
    in.choice("type", good.type, words::kGoodTypes);
    in.numbers("yields", {&good.food, &good.shields, &good.commerce}, {-kYield.high, kYield.high});
    in.reference("tech", good.requiredTech, sources.techs);
    // For a good that is not tradeable these keys are never looked up, so checkAllRead rejects
    // them if they are present.
    if (good.isTradeable()) {
        good.appearanceRatio = in["appearance"].number({1, 300});
        in.number("lifetime", good.disappearanceChance, {1, 10'000});
    }
}

} // namespace

void readGround(const Sources& sources, RuleSet& rules)
{
    readEach(sources.terrains, rules.terrains, sources, readTerrain);
    readEach(sources.jobs, rules.workerJobs, sources, readJob);
    readEach(sources.goods, rules.goods, sources, readGood);

    // Each mask gets its size before the loop below sets bits in it.
    for (Terrain& terrain : rules.terrains)
        terrain.setMaskSize(rules.goodCount());
    for (int good = 0; good < rules.goodCount(); ++good) {
        for (const Value& terrain : sources.goods[good]["terrains"].list({1, kTerrainCount}))
            rules.terrains[sources.terrains.indexOf(terrain)].setPermitted(good, true);
    }
}

} // namespace rules_compiler

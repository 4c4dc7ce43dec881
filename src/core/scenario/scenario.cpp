/*
 * Loads, saves and resets a scenario on top of the BicFile it derives from. loadScenario and
 * prepareNewGame go through loadSequence, where adopt reads, completes and checks a separate
 * BicFile before that replaces the present contents; serialize uses adopt too, for the rules
 * inside a saved game. load is the plainer path and merges the wanted sections into a copy.
 * usesDefaultRules records where the rules came from and decides what the hooks are told.
 */
#include "core/scenario/scenario.h"

#include "base/path_resolver.h"
#include "base/text.h"
#include "core/scenario/validation.h"

namespace core {

Scenario::Scenario(const base::PathResolver& files, ScenarioHooks* hooks) : m_files(&files)
{
    setHooks(hooks);
}

void Scenario::setHooks(ScenarioHooks* hooks)
{
    // Takes the place of null, so the other methods can call m_hooks without a check.
    static ScenarioHooks silent;
    m_hooks = hooks ? hooks : &silent;
}

ScenarioResult Scenario::prepareNewGame()
{
    const bool hadDefaultRules = hasDefaultRules();
    if (!hadDefaultRules) {
        if (const ScenarioResult result = loadSequence(kDefaultRulesFile, kRulesSections); result != ScenarioResult::Ok)
            return result;
        // Set after the load, because adopt clears it for a file that holds rules sections, as the
        // default file must.
        usesDefaultRules = true;
    }
    map = Map();
    loadedSections.clear(kMapSections);
    announceRules(hadDefaultRules);
    return ScenarioResult::Ok;
}

ScenarioResult Scenario::loadScenario(std::optional<std::string> file, SectionMask wanted)
{
    if (!file)
        file = m_hooks->chooseScenarioFile();
    if (!file)
        return ScenarioResult::Cancelled;

    const bool hadDefaultRules = hasDefaultRules();
    const ScenarioResult result = loadSequence(*file, wanted);
    if (loadedOk)
        announceRules(hadDefaultRules);
    return result;
}

ScenarioResult Scenario::loadSequence(std::string_view file, SectionMask wanted)
{
    m_hooks->setBusy(true);
    const std::optional<base::Bytes> bytes = open(file);
    const bool isDefaultFile = base::equalsIgnoreCase(file, kDefaultRulesFile);
    const ScenarioResult result = bytes ? adopt(*bytes, wanted, isDefaultFile) : ScenarioResult::CannotOpen;
    // The old records stay in place; only the flags say that the last load did not succeed.
    if (result != ScenarioResult::Ok)
        markNotLoaded();
    if (result == ScenarioResult::NoDefaultRules)
        m_hooks->reportNoDefaultRules();
    m_hooks->setBusy(false);
    return result;
}

ScenarioResult Scenario::load(std::string_view file, SectionMask wanted)
{
    const std::optional<base::Bytes> bytes = open(file);
    if (!bytes)
        return ScenarioResult::CannotOpen;

    // Reading into a copy keeps the sections that were not asked for and leaves this object's
    // records untouched when the read fails.
    BicFile merged = *this;
    merged.loadedSections.clear(wordsOf(wanted));
    const ScenarioResult result = merged.read(*bytes, wanted);
    if (result == ScenarioResult::WrongVersion)
        refusedVersion = merged.version;
    if (result != ScenarioResult::Ok)
        return result;
    if (merged.loadedSections.hasAny(kRulesSections))
        usesDefaultRules = false;
    BicFile::operator=(std::move(merged));
    return result;
}

ScenarioResult Scenario::save(std::string_view file, SectionMask wanted)
{
    // Must precede write, so that the image carries the current version.
    stampVersion();
    const base::Bytes bytes = write(wanted);
    if (!m_files->write(file, bytes))
        return ScenarioResult::CannotOpen;
    fileSize = bytes.size();
    return ScenarioResult::Ok;
}

void Scenario::markNotLoaded()
{
    loadedOk = false;
    usesDefaultRules = false;
}

void Scenario::reset()
{
    BicFile::operator=({});
    usesDefaultRules = false;
    path.clear();
    fileSize = 0;
}

void Scenario::serialize(Archive& archive)
{
    base::Bytes image;
    if (!archive.reading()) {
        stampVersion();
        // Default rules are left out of the saved game; on reading, readComplete supplies them
        // again.
        image = write(hasDefaultRules() ? SectionMask{} : kRulesSections);
    }
    int size = static_cast<int>(image.size());
    archive.chunk("BIC ", [&] { archive(size); });
    archive.elements(image, size);
    if (!archive.reading() || !archive.ok())
        return;

    const bool hadDefaultRules = hasDefaultRules();
    fileSize = image.size();
    if (adopt(image, kRulesSections, false) == ScenarioResult::Ok)
        return announceRules(hadDefaultRules);
    markNotLoaded();
    archive.fail("the saved game's rules cannot be loaded");
}

void Scenario::stampVersion()
{
    version.majorVersion = VersionRecord::kMajorVersion;
    version.minorVersion = VersionRecord::kMinorVersion;
}

std::optional<base::Bytes> Scenario::open(std::string_view file)
{
    path = file;
    problem.clear();
    std::optional<base::Bytes> bytes = m_files->read(file);
    if (bytes)
        fileSize = bytes->size();
    return bytes;
}

ScenarioResult Scenario::adopt(base::ByteSpan bytes, SectionMask wanted, bool isDefaultFile)
{
    BicFile file;
    const ScenarioResult result = readComplete(bytes, wanted, isDefaultFile, file);
    if (result == ScenarioResult::WrongVersion)
        refusedVersion = file.version;
    if (result != ScenarioResult::Ok)
        return result;

    // The rules come first because the map is then checked against them, with one tile count for
    // each good.
    problem = findProblemInRules(file);
    if (problem.empty() && file.loadedSections.hasAny(kMapSections)) {
        file.map.goodTileCounts.resize(file.goods.size());
        problem = findProblemInMap(file.map, file);
    }
    if (!problem.empty())
        return ScenarioResult::InvalidFormat;

    BicFile::operator=(std::move(file));
    loadedOk = true;
    // loadedSections tells what the file itself held: defaults filled in by readDefaultRules go in
    // as a RuleSet and leave it alone.
    usesDefaultRules = !loadedSections.hasAny(kRulesSections);
    return ScenarioResult::Ok;
}

// A default file needs at least one rules section; any other file with all of them is complete
// after one read. One with some gets the defaults and is read again, so that its own sections win;
// one with none just gets the defaults.
ScenarioResult Scenario::readComplete(base::ByteSpan bytes, SectionMask wanted, bool isDefaultFile, BicFile& file) const
{
    if (const ScenarioResult result = file.read(bytes, wanted); result != ScenarioResult::Ok)
        return result;
    if (isDefaultFile)
        return file.loadedSections.hasAny(kRulesSections) ? ScenarioResult::Ok : ScenarioResult::NoDefaultRules;
    if (file.loadedSections.hasAll(kRulesSections))
        return ScenarioResult::Ok;

    if (const ScenarioResult result = readDefaultRules(file); result != ScenarioResult::Ok)
        return result;
    // The sections that the file does have go over the defaults.
    return file.loadedSections.hasAny(kRulesSections) ? file.read(bytes, wanted) : ScenarioResult::Ok;
}

ScenarioResult Scenario::readDefaultRules(RuleSet& defaults) const
{
    if (hasDefaultRules()) {
        defaults = *this;
        return ScenarioResult::Ok;
    }
    const std::optional<base::Bytes> bytes = m_files->read(kDefaultRulesFile);
    if (!bytes)
        return ScenarioResult::CannotOpen;
    BicFile file;
    // Passing true makes readComplete return before it asks for the default rules, so the two
    // methods do not call each other without end.
    const ScenarioResult result = readComplete(*bytes, kRulesSections, true, file);
    defaults = std::move(file);
    return result;
}

void Scenario::announceRules(bool hadDefaultRules)
{
    // Rules count as kept only when the defaults were in force both before and after; one custom
    // set replaced by another is a change.
    if (hadDefaultRules && usesDefaultRules)
        m_hooks->rulesKept();
    else
        m_hooks->rulesChanged();
}

} // namespace core

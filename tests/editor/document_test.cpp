/*
 * Tests the editor's document: new, opened and saved scenarios, refused files, failed saves, item
 * requests and the removal of a government. A recording host takes the place of the dialogs, so a
 * test sets the answers beforehand and reads the messages afterwards. The main fixture starts with
 * a new document over the shipped data and writes to a temporary folder, while tests about the
 * default rules build an install folder of their own. Several tests plant a telling value in the
 * open document first, to see whether a later step keeps or replaces it.
 */
#include "editor/document/document.h"

#include "base/files.h"
#include "base/path_resolver.h"
#include "core/scenario/scenario.h"
#include "core/scenario/validation.h"
#include "editor/document/rules_sections.h"
#include "tests/support/failing_disk.h"
#include "tests/support/temp_folder.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace editor {
namespace {

using core::Tag;

// Records the message texts in order, without their icons, and answers questions from fields that
// a test may change at any time.
class RecordingHost : public DocumentHost {
public:
    void showMessage(const std::string& text, Icon) override { messages.push_back(text); }
    SaveAnswer askSaveChanges(const std::string& title) override
    {
        askedAbout = title;
        return answer;
    }
    std::string chooseSavePath() override { return savePath; }

    std::vector<std::string> messages;
    std::string askedAbout;
    SaveAnswer answer = SaveAnswer::Yes;
    std::string savePath;
};

std::string dataFolder()
{
    return base::PathResolver::defaultDataFolder();
}

base::Bytes shipped(std::string_view name)
{
    // Both folders are the data folder, so no user file can take the place of the shipped one.
    return base::PathResolver(dataFolder(), dataFolder()).read(name).value();
}

constexpr std::string_view kScenario = "Scenarios/The Inner Sea.bic";

class DocumentTest : public testing::Test {
protected:
    // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    DocumentTest() { EXPECT_TRUE(document.OnNewDocument()); }

    std::string writeFile(std::string_view name, const base::Bytes& bytes)
    {
        const std::string path = folder / name;
        EXPECT_TRUE(base::replaceFile(path, bytes));
        return path;
    }
    std::string shippedScenario() { return writeFile("inner.bic", shipped(kScenario)); }

    test::TempFolder folder;
    base::PathResolver files{dataFolder(), dataFolder()};
    RecordingHost host;
    // Declared last: it is made from `files` and `host`, which must exist before it and outlive
    // it.
    COrv3EditDoc document{files, host};
};

TEST_F(DocumentTest, NewScenarioHasTheDefaultRulesAndNoMap)
{
    core::BicFile defaults;
    ASSERT_EQ(defaults.read(shipped(core::kDefaultRulesFile), core::kRulesSections), core::ScenarioResult::Ok);
    // The cast compares the rules alone and leaves the header and the map of the file out.
    EXPECT_EQ(document.Rules(), static_cast<const core::RuleSet&>(defaults));
    EXPECT_TRUE(document.UsesDefaultRules());
    EXPECT_FALSE(document.HasMap());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetTitle(), "Untitled");
    EXPECT_EQ(document.Header().title, "");
    // The blank map has the world size that the rules choose.
    EXPECT_GT(document.Map().tileCount(), 0);
}

TEST(DocumentWithoutArt, NeedsTheUnitPalettes)
{
    test::TempFolder data;
    // The rules are there, so that the failure comes from the missing palettes.
    ASSERT_TRUE(base::replaceFile(data / "orv3mod.bic", shipped(core::kDefaultRulesFile)));
    const base::PathResolver files(data / "user", data.path());
    RecordingHost host;
    COrv3EditDoc document(files, host);
    EXPECT_FALSE(document.OnNewDocument());
    ASSERT_EQ(host.messages.size(), 1u);
    // 31 is the length of the expected text; how the path goes on after "Art" is left open.
    EXPECT_EQ(host.messages[0].substr(0, 31), "ERROR: Could not open file: Art");
}

/// An install folder with the unit palettes and, when given, a default rules file of its own.
class OwnInstall {
public:
    explicit OwnInstall(const std::optional<base::Bytes>& defaultRules)
    {
        // `copy` makes the Palettes folder itself but not the folders above it.
        std::filesystem::create_directories(data / "Art/Units");
        std::filesystem::copy(std::filesystem::path(dataFolder()) / "Art/Units/Palettes",
                              std::filesystem::path(data / "Art/Units/Palettes"),
                              std::filesystem::copy_options::recursive);
        // Without a value the install has no default rules file at all, which is a case of its own
        // below.
        if (defaultRules) {
            EXPECT_TRUE(base::replaceFile(data / "orv3mod.bic", *defaultRules));
        }
    }

    test::TempFolder data;
    base::PathResolver files{data / "user", data.path()};
    RecordingHost host;
    // Made before the constructor's body fills the folder. That works because the tests ask it to
    // open something only afterwards, when the palettes are in place.
    COrv3EditDoc document{files, host};
};

TEST(DocumentWithOwnDefaults, ANewScenarioTakesTheHeaderNumbersOfTheDefaultRules)
{
    // The default rules file's VER# item: first number, second number, then the texts.
    base::Bytes defaults = shipped(core::kDefaultRulesFile);
    // The item starts after four fields of 4 bytes, at 16. The two numbers are then at 16 and 20,
    // the description at 32 and the title 640 bytes further, at 672.
    constexpr std::size_t kItem = 4 + 4 + 4 + 4;
    defaults[kItem] = 7;
    defaults[kItem + 4] = 9;
    defaults[kItem + 16] = 'D';
    defaults[kItem + 16 + 640] = 'T';
    OwnInstall install(defaults);
    COrv3EditDoc& document = install.document;

    // "Use Default Rules" off: the numbers come from the default rules, title and description stay empty.
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_EQ(document.Header().reserved1, 7);
    EXPECT_EQ(document.Header().reserved2, 9);
    EXPECT_EQ(document.Header().description, "");
    EXPECT_EQ(document.Header().title, "");

    // Already on: the whole header of the default rules.
    ASSERT_TRUE(document.UsesDefaultRules());
    // The same call gives another header than before, because the first one has turned the default
    // rules on. The order of the two halves matters.
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_EQ(document.Header().reserved1, 7);
    EXPECT_EQ(document.Header().description, "D");
    EXPECT_EQ(document.Header().title, "T");
}

TEST(DocumentWithOwnDefaults, WithoutTheDefaultRulesANewScenarioHasNoneAndAFullOneOpens)
{
    core::BicFile expected;
    ASSERT_EQ(expected.read(shipped(core::kDefaultRulesFile), core::kRulesSections), core::ScenarioResult::Ok);
    // Read over the rules already in `expected`, so that the file written below holds both rules
    // and map.
    ASSERT_EQ(expected.read(shipped(kScenario)), core::ScenarioResult::Ok);
    expected.rules.shieldValueInGold += 1; // rules of its own, not the defaults'
    const base::Bytes scenario = expected.write();
    OwnInstall install(std::nullopt);
    COrv3EditDoc& document = install.document;
    // A new scenario has no rules then, and says why.
    ASSERT_TRUE(document.OnNewDocument());
    // The call succeeds all the same: a missing rules file leaves an empty rule set and a message,
    // not a refusal.
    EXPECT_EQ(document.Rules(), core::RuleSet());
    EXPECT_EQ(install.host.messages, std::vector<std::string>{"ERROR: Could not open file for reading."});
    install.host.messages.clear();

    const std::string whole = install.data.write("whole.bic", std::string(scenario.begin(), scenario.end()));
    ASSERT_TRUE(document.OnOpenDocument(whole));
    EXPECT_TRUE(install.host.messages.empty());
    EXPECT_FALSE(document.UsesDefaultRules());
    EXPECT_TRUE(document.HasMap());
    EXPECT_EQ(document.Rules(), static_cast<const core::RuleSet&>(expected));

    // A file that lacks rules still needs them.
    const base::Bytes mapSections = expected.write(core::kMapSections);
    const std::string mapOnly = install.data.write("map only.bic", std::string(mapSections.begin(), mapSections.end()));
    EXPECT_FALSE(document.OnOpenDocument(mapOnly));
    EXPECT_EQ(install.host.messages, std::vector<std::string>{"ERROR: Could not open file for reading."});
    // The refused file has not replaced the one opened before it.
    EXPECT_EQ(document.GetPathName(), whole);
}

TEST_F(DocumentTest, ScenarioWithNeitherRulesNorMapIsTheHeaderAlone)
{
    const std::string path = folder / "bare.bic";
    ASSERT_TRUE(document.SaveBic(path));
    // The new document uses the default rules and has no map, so neither is written and 4 + 8 +
    // 724 = 736 bytes remain.
    EXPECT_EQ(base::readFile(path)->size(), 4 + 8 + 724u);
}

TEST_F(DocumentTest, AScenarioOfAnEarlierMinorVersionIsSavedAsTheCurrentOne)
{
    // The item starts at 16 and the minor version lies 12 bytes into it, at 28. The major version,
    // spoilt in a later test, is 4 bytes before it, at 24.
    constexpr std::size_t kMinorVersion = 4 + 4 + 4 + 4 + 12;
    base::Bytes older = shipped(kScenario);
    older[kMinorVersion] = 3;
    ASSERT_TRUE(document.OnOpenDocument(writeFile("older.bic", older)));
    const std::string path = folder / "saved.bic";
    ASSERT_TRUE(document.SaveBic(path));
    EXPECT_EQ(base::readFile(path)->at(kMinorVersion), 5);
}

TEST_F(DocumentTest, OpeningAndSavingUnchangedKeepsEveryValue)
{
    const std::string path = shippedScenario();
    ASSERT_TRUE(document.OnOpenDocument(path));
    EXPECT_TRUE(document.HasMap());
    EXPECT_EQ(document.GetTitle(), "inner.bic");
    // Copies and not references, since opening the saved file replaces what the document holds.
    const core::RuleSet rules = document.Rules();
    const core::Map map = document.Map();

    const std::string copy = folder / "copy.bic";
    ASSERT_TRUE(document.SaveBic(copy));
    ASSERT_TRUE(document.OnOpenDocument(copy));
    // The round trip is judged by the values read back, not by the bytes of the two files.
    EXPECT_EQ(document.Rules(), rules);
    EXPECT_EQ(static_cast<const core::Map&>(document.Map()), map);
    EXPECT_TRUE(host.messages.empty());

    // The game takes the saved file as it took the original.
    const base::PathResolver gameFiles(folder.path(), dataFolder());
    // The temporary folder serves as the user folder here, so the game finds the copy there and
    // takes the rest from the shipped data.
    core::Scenario scenario(gameFiles);
    EXPECT_EQ(scenario.loadSequence("copy.bic"), core::ScenarioResult::Ok) << scenario.problem;
}

TEST_F(DocumentTest, TheDefaultRulesFileIsEditedAsRules)
{
    // The name is in capitals, unlike in the other tests, and the document must still take it for
    // the default rules file.
    const std::string path = writeFile("ORV3MOD.BIC", shipped(core::kDefaultRulesFile));
    ASSERT_TRUE(document.OnOpenDocument(path));
    EXPECT_FALSE(document.UsesDefaultRules());
    EXPECT_TRUE(document.IsDefaultRulesDocument());
}

TEST_F(DocumentTest, SectionsThatAFileLacksComeFromTheDefaultsAndNotFromTheFormerDocument)
{
    ASSERT_TRUE(document.OnOpenDocument(shippedScenario()));
    // The 99 and the title "Former" are planted to be lost: if either is seen after a later open,
    // a value of the former document has leaked through.
    document.Rules().unitTypes[0].attack = 99;
    document.Header().title = "Former";
    document.SetSectionModified(kRulesModified, true);

    // Header and map only.
    document.SetUseDefaultRules(false);
    const std::string mapOnly = folder / "map.bic";
    {
        // A second document writes the file, so that the planted values stay in the first.
        COrv3EditDoc other(files, host);
        ASSERT_TRUE(other.OnOpenDocument(shippedScenario()));
        // With the default rules in use, saving leaves the rules sections out.
        other.SetUseDefaultRules(true);
        ASSERT_TRUE(other.SaveBic(mapOnly));
    }
    const std::string bare = folder / "bare.bic";
    {
        COrv3EditDoc other(files, host);
        ASSERT_TRUE(other.OnNewDocument());
        ASSERT_TRUE(other.SaveBic(bare));
    }

    ASSERT_TRUE(document.OnOpenDocument(mapOnly));
    EXPECT_TRUE(document.UsesDefaultRules());
    EXPECT_TRUE(document.HasMap());
    // Opening also clears the mark that was set on the rules above.
    EXPECT_FALSE(document.IsModified());
    EXPECT_NE(document.Rules().unitTypes[0].attack, 99);

    ASSERT_TRUE(document.OnOpenDocument(bare));
    EXPECT_FALSE(document.HasMap());
    EXPECT_EQ(document.Header().title, "");
}

TEST_F(DocumentTest, AFileThatCannotBeReadIsRefusedAndTheOpenScenarioStays)
{
    ASSERT_TRUE(document.OnOpenDocument(shippedScenario()));
    // This value, the modified mark and the path are what each refused file below must leave as
    // they are.
    document.Rules().unitTypes[0].attack = 77;
    document.SetSectionModified(kRulesModified, true);
    const std::string openPath = document.GetPathName();

    base::Bytes good = shipped(kScenario);
    base::Bytes wrongVersion = good;
    wrongVersion[4 + 4 + 4 + 4 + 8] = 3; // the major version of the VER# item
    base::Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    // The VER# count stays 1 in effect, so spoil the count of the rules section after it.
    constexpr std::size_t kFirstSectionCount = 4 + 4 + 4 + 4 + 720 + 4;
    base::Bytes hugeCount = shipped(core::kDefaultRulesFile);
    // Makes sure of the offset before bytes are spoilt there: the header takes 16 + 720 = 736
    // bytes, the tag the next four, and the count starts at 740.
    ASSERT_EQ(std::string(hugeCount.begin() + kFirstSectionCount - 4, hugeCount.begin() + kFirstSectionCount), "BLDG");
    for (const std::size_t offset : {0, 1, 2})
        hugeCount[kFirstSectionCount + offset] = 0xFF;
    // In little-endian order the four bytes make 0x7FFFFFFF, or 2,147,483,647. The count is
    // positive, so a check for negative ones would not catch it.
    hugeCount[kFirstSectionCount + 3] = 0x7F;
    core::BicFile file;
    ASSERT_EQ(file.read(shipped(core::kDefaultRulesFile), core::kRulesSections), core::ScenarioResult::Ok);
    ASSERT_EQ(file.read(good), core::ScenarioResult::Ok);
    // Rules and map: a file cut anywhere in it loses what the rest held, and the reader on its own would take the
    // missing rules from the defaults and open it without a map.
    const base::Bytes whole = file.write();
    // The size must not exceed that of `whole`, so the rules and the map together have to take at
    // least the 100,000 bytes of the longest fixed cut.
    const auto cut = [&](std::size_t size) { return base::Bytes(whole.begin(), whole.begin() + size); };
    // Changed only after `whole` is written, so that the cut files are wrong by their length
    // alone.
    file.map.width += 2; // the tiles no longer fill the map
    const base::Bytes inconsistent = file.write();

    struct Case {
        std::string name;
        base::Bytes bytes;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"text.bic", {'h', 'e', 'l', 'l', 'o'}, "ERROR: Not a valid Orv3 Scenario File."},
        {"short.bic", {'B', 'I'}, "ERROR: Not a valid Orv3 Scenario File."},
        {"version.bic", wrongVersion, "ERROR: Incompatible Orv3 Scenario File version."},
        {"truncated.bic", truncated, "ERROR: Not a valid Orv3 Scenario File."},
        {"count.bic", hugeCount, "ERROR: Not a valid Orv3 Scenario File."},
        {"size.bic", inconsistent, "ERROR: Not a valid Orv3 Scenario File."},
        {"cut in the rules.bic", cut(5000), "ERROR: Not a valid Orv3 Scenario File."},
        {"cut later.bic", cut(100'000), "ERROR: Not a valid Orv3 Scenario File."},
        {"one byte short.bic", cut(whole.size() - 1), "ERROR: Not a valid Orv3 Scenario File."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        host.messages.clear();
        EXPECT_FALSE(document.OnOpenDocument(writeFile(test.name, test.bytes)));
        ASSERT_EQ(host.messages.size(), 1u);
        // Compares as much as the case gives, so a message may go on with details of the problem.
        EXPECT_EQ(host.messages[0].substr(0, test.message.size()), test.message);
        EXPECT_EQ(document.GetPathName(), openPath);
        EXPECT_EQ(document.Rules().unitTypes[0].attack, 77);
        EXPECT_TRUE(document.IsModified());
    }

    host.messages.clear();
    EXPECT_FALSE(document.OnOpenDocument(folder / "missing.bic"));
    // A file that is not there gets a message of its own, apart from those about bad contents.
    EXPECT_EQ(host.messages, std::vector<std::string>{"ERROR: Could not open file for reading."});
}

TEST_F(DocumentTest, AFailedSaveReportsAndKeepsTheChangesAndTheOldFile)
{
    const std::string path = shippedScenario();
    ASSERT_TRUE(document.OnOpenDocument(path));
    document.Rules().unitTypes[0].attack = 55;
    document.SetSectionModified(kRulesModified, true);

    // A folder in the way of the file, and a file in the way of its folder.
    base::createFolders(folder / "taken.bic");
    // "plain" is a file, so no folder of that name can be made to hold "inside.bic".
    const std::string blocked = writeFile("plain", {'x'}) + "/inside.bic";
    for (const std::string& target : {folder / "taken.bic", blocked}) {
        host.messages.clear();
        EXPECT_FALSE(document.SaveBic(target));
        EXPECT_EQ(host.messages, std::vector<std::string>{"ERROR: Could not open file for writing."});
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(document.GetPathName(), path);
        EXPECT_EQ(document.Rules().unitTypes[0].attack, 55);
    }
    EXPECT_EQ(*base::readFile(path), shipped(kScenario));

    // Nor does a failed save count as saved when a command asks first.
    host.answer = DocumentHost::SaveAnswer::Yes;
    const std::string saved = document.GetPathName();
    // The file has to go before a folder can take its name. The save that the answer Yes asks for
    // then fails, and the prompt returns 0.
    std::filesystem::remove(saved);
    base::createFolders(saved);
    EXPECT_EQ(document.PromptSaveChanges(), 0);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DocumentTest, AFullDiskOrAReadOnlyFolderIsReportedAndTheFormerFileStillOpens)
{
    // A folder for this file alone, so that the count of its entries below shows anything that a
    // failed save leaves behind.
    base::createFolders(folder / "scenarios");
    const std::string path = writeFile("scenarios/inner.bic", shipped(kScenario));
    ASSERT_TRUE(document.OnOpenDocument(path));
    document.Rules().unitTypes[0].attack = 55;
    document.SetSectionModified(kRulesModified, true);
    const auto saveFails = [&] {
        host.messages.clear();
        EXPECT_FALSE(document.SaveBic(path));
        EXPECT_EQ(host.messages, std::vector<std::string>{"ERROR: Could not open file for writing."});
        EXPECT_TRUE(document.IsModified());
    };
    {
        // The limit is half the shipped file's size, so that space gives out during the write and
        // not before it. The inner scope lifts it again for the next case.
        const test::ScopedFullDisk disk(static_cast<long>(shipped(kScenario).size() / 2));
        saveFails();
    }
    bool readOnly = false;
    {
        const test::ScopedReadOnlyFolder protection(folder / "scenarios");
        // A process with root's rights can write in spite of the folder's mode, so the save is
        // expected to fail only where the protection works.
        readOnly = protection.works();
        if (readOnly)
            saveFails();
    }
    EXPECT_EQ(*base::readFile(path), shipped(kScenario));
    // One entry is the old file itself; a second would be a partly written one left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "scenarios"), {}), 1);

    RecordingHost otherHost;
    COrv3EditDoc other{files, otherHost};
    EXPECT_TRUE(other.OnOpenDocument(path));
    // Stands last because GTEST_SKIP returns from the test, and by then the checks for the full
    // disk have run.
    if (!readOnly)
        GTEST_SKIP() << "no folder here refuses this process's writes";
}

TEST_F(DocumentTest, AKillAtAnyMomentOfSavingLeavesAFileThatOpens)
{
    constexpr int kKills = 200;
    const std::string path = shippedScenario();
    ASSERT_TRUE(document.OnOpenDocument(path));
    document.Rules().unitTypes[0].attack = 55;
    // The result is dropped on purpose: what counts is the file that a kill leaves, not what the
    // save reports.
    const auto save = [&] { (void)document.SaveBic(path); };
    // Three times the measured save plus 2,000 µs, so that kills may also fall after the end of a
    // slow save. A save of 1,000 µs gives 5,000.
    const int longest = 3 * test::microsecondsOf(save) + 2000;
    test::killWhileSaving(
        save,
        [&](int kill) {
            RecordingHost otherHost;
            COrv3EditDoc other{files, otherHost};
            // Opened by a new document each time, so only what is on the disk counts. The ASSERT
            // leaves this lambda, not the test.
            ASSERT_TRUE(other.OnOpenDocument(path)) << "after kill " << kill;
        },
        kKills, longest, 11);
}

TEST_F(DocumentTest, TheTitleIsMarkedWhileModified)
{
    const std::string path = shippedScenario();
    ASSERT_TRUE(document.OnOpenDocument(path));
    document.SetSectionModified(kRulesModified, true);
    EXPECT_EQ(document.GetTitle(), "inner.bic *");
    document.SetSectionModified(kRulesModified, false);
    EXPECT_EQ(document.GetTitle(), "inner.bic");

    // The sections are bits and can be marked together; one save clears them all.
    document.SetSectionModified(kHeaderModified | kMapModified, true);
    ASSERT_TRUE(document.DoFileSave());
    EXPECT_EQ(document.GetTitle(), "inner.bic");
    EXPECT_EQ(document.IsSectionModified(kAllModified), 0);

    // Toggling No Map twice leaves it as it was, and the map marked.
    document.ToggleNoMap();
    document.ToggleNoMap();
    EXPECT_TRUE(document.HasMap());
    // The answer is the set of matching bits and not a bool, so it is compared with the flag
    // itself. The second toggle brings the map back but not the clean state.
    EXPECT_EQ(document.IsSectionModified(kMapModified), kMapModified);
}

TEST_F(DocumentTest, RequestsReachTheirHoldersAndLeaveUnansweredSlotsAlone)
{
    // No count can be -5, so the slot shows whether anything wrote to it.
    int count = -5;
    EXPECT_EQ(document.QueryItem(REQ_GET_COUNT, ItemRef("XXXX", &count), kScopeAll), 0);
    EXPECT_EQ(count, -5);

    // This request fills the slot and still returns 0, unlike the ones below, so the return value
    // alone does not tell whether there was an answer.
    EXPECT_EQ(document.QueryItem(REQ_GET_COUNT, ItemRef("VER#", &count), kScopeAll), 0);
    EXPECT_EQ(count, 1);
    for (const Tag tag : {Tag("WCHR"), Tag("WMAP")}) {
        // Set back, since the slot still holds the 1 of the request before and would hide a
        // missing answer.
        count = 0;
        EXPECT_EQ(document.QueryItem(REQ_GET_COUNT, ItemRef(tag, &count), kScopeAll), 1);
        EXPECT_EQ(count, 1);
    }
    EXPECT_EQ(document.QueryItem(REQ_GET_COUNT, ItemRef("PRTO", &count), kScopeNotMap), 1);
    EXPECT_EQ(count, document.Rules().unitTypeCount());
    // Scope 0 leaves the rules out.
    EXPECT_EQ(document.QueryItem(REQ_GET_COUNT, ItemRef("PRTO", &count), kScopeNotRules), 0);

    void* record = nullptr;
    // `count` still holds the number of unit types, which is the first index past the end. The
    // others lie just below the range and far above it, at 1,048,576.
    for (const int index : {-1, count, 1 << 20}) {
        EXPECT_EQ(document.QueryItem(REQ_GET_ITEM, ItemRef("PRTO", &record, index), kScopeAll), 0);
        EXPECT_EQ(record, nullptr);
    }
    EXPECT_EQ(document.QueryItem(REQ_GET_ITEM, ItemRef("PRTO", &record, 1), kScopeAll), 1);
    // The addresses are equal: the caller gets the document's own record and not a copy, so a
    // change made through it changes the rules.
    EXPECT_EQ(record, &document.Rules().unitTypes[1]);

    NameList names;
    EXPECT_EQ(document.QueryItem(REQ_FILL_COMBO, ItemRef("GOVT", &names), kScopeAll), 1);
    ASSERT_EQ(names.size(), document.Rules().governments.size());
    EXPECT_EQ(names[0], document.Rules().governments[0].name);
}

TEST_F(DocumentTest, RemovingAGovernmentRenumbersEveryReference)
{
    core::RuleSet& rules = document.Rules();
    // With index 2 removed, index 3 must exist, as the references to the government after it are
    // tested too.
    ASSERT_GE(rules.governmentCount(), 4);
    const int removed = 2;
    const int governments = rules.governmentCount();
    // The three buildings refer to the removed government, the one after it and the one before it:
    // 2 becomes `kNone`, 3 becomes 2, and 1 stays.
    rules.buildings[0].requiredGovernment = removed;
    rules.buildings[1].requiredGovernment = removed + 1;
    rules.buildings[2].requiredGovernment = removed - 1;
    rules.races[1].favouriteGovernment = removed;
    // The last index is one too high once a government has gone, so it must go down by one as
    // well.
    rules.races[1].shunnedGovernment = governments - 1;
    // Marks column 3 of the relations; the 42 must be found in column 2 afterwards, which shows
    // that the right column was taken out.
    rules.governments[0].relations[removed + 1].propagandaModifier = 42;

    deleteGovernment(rules, removed);
    EXPECT_EQ(rules.governmentCount(), governments - 1);
    EXPECT_EQ(rules.buildings[0].requiredGovernment, core::kNone);
    EXPECT_EQ(rules.buildings[1].requiredGovernment, removed);
    EXPECT_EQ(rules.buildings[2].requiredGovernment, removed - 1);
    EXPECT_EQ(rules.races[1].favouriteGovernment, core::kNone);
    EXPECT_EQ(rules.races[1].shunnedGovernment, governments - 2);
    // Each government keeps one relation for every government, so each row has to lose an entry
    // along with the list.
    for (const core::Government& government : rules.governments)
        EXPECT_EQ(government.relations.size(), static_cast<std::size_t>(governments - 1));
    EXPECT_EQ(rules.governments[0].relations[removed].propagandaModifier, 42);
    // An empty text means that no problem was found; otherwise the text is printed with the
    // failure.
    EXPECT_TRUE(core::findProblemInRules(rules).empty()) << core::findProblemInRules(rules);
}

} // namespace
} // namespace editor

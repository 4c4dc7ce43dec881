/*
 * Checks how settings are read from an ini file and written back, with a real file in a temporary
 * folder. The fixture writes the file, builds a fresh Settings from it and loads the preference
 * bits into one shared flag set. Loading adds bits to that set, so a test that needs exact bits
 * from a later read assigns the set first.
 */
#include "interface/settings/settings.h"

#include "base/path_resolver.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <limits>

namespace interface {
namespace {

using rules::Preference;
using testing::HasSubstr;

class SettingsTest : public testing::Test {
protected:
    Settings read(std::string_view contents)
    {
        folder.write(kSettingsFile, contents);
        return reread();
    }

    Settings reread()
    {
        Settings settings(files);
        settings.readPreferences(preferences);
        return settings;
    }

    test::TempFolder folder;
    base::PathResolver files{folder.path(), folder.path()};
    base::Flags<Preference> preferences;
};

TEST_F(SettingsTest, StoredBitsCountOnlyInThePresentFormat)
{
    const std::string keys = "Preferences=1\nRules=101\nGov Prod Never=11x1\nFaction=4\nLatest Save=a\n";
    const Settings unmarked = read("[Orvelanda III]\n" + keys);
    EXPECT_EQ(preferences.bits(), 0x1A7FEU);
    EXPECT_EQ(unmarked.record.ruleBits.bits(), 63U);
    EXPECT_EQ(unmarked.record.governor.buildNever.bits(), 24U);
    EXPECT_EQ(unmarked.record.faction, 4);
    EXPECT_EQ(unmarked.iniGetPrefString(kLatestSaveKey, "none"), "none");

    preferences = Preference::Autosave;
    // The keys are the same as above and only the format mark is new. Now the digits count as
    // binary: 101 gives 5, and 11x1 stops at the x and gives 3. Autosave has the value 2, so with
    // the stored 1 the set becomes 3.
    const Settings marked = read("[Orvelanda III]\nPrefs Format=1\n" + keys);
    EXPECT_EQ(preferences.bits(), 3U) << "stored bits are added to the game's";
    EXPECT_EQ(marked.record.ruleBits.bits(), 5U);
    EXPECT_EQ(marked.record.governor.buildNever.bits(), 3U);
}

TEST_F(SettingsTest, OnlyThePreferenceReaderKnowsNumberPrefixes)
{
    const Settings settings = read("[orvelanda iii]\r\n difficulty = 0x3, hard\r\n[Other]\r\nMapZoom=1\r\n");
    EXPECT_EQ(settings.record.difficultyChoice, 3);
    // The plain getter stops at the x of 0x3 and returns 0. The default of 9 is for a missing key,
    // not for an odd value.
    EXPECT_EQ(settings.iniGetInt("Difficulty", 9), 0);
    EXPECT_EQ(settings.iniGetInt("MapZoom", 9), 9) << "that key is in another section";
}

TEST_F(SettingsTest, WritingKeepsWhatElseTheFileHolds)
{
    Settings settings = read("; mine\n[Orvelanda III]\nKeepRes=1\n[Other]\nFaction=9\n");
    settings.record.faction = 5;
    settings.savePreferences(Preference::AnimateBattles);
    // The value is cut at the line break; otherwise its second half would become a KeepRes line of
    // its own.
    settings.iniSetString(kLatestSaveKey, "a\nKeepRes=0");

    const std::string text = folder.read(kSettingsFile);
    EXPECT_THAT(text, testing::StartsWith("; mine\n[Orvelanda III]\nKeepRes=1\nPrefs Format=1\n"));
    EXPECT_THAT(text, HasSubstr("\nPreferences=00000000000000000000010000000000\n"));
    EXPECT_THAT(text, testing::EndsWith("\nLatest Save=a\n[Other]\nFaction=9\n"));

    // Reading adds to the set, so it is emptied to prove that the bit below comes from the file.
    preferences = {};
    EXPECT_EQ(reread().record.faction, 5);
    EXPECT_EQ(preferences, Preference::AnimateBattles);
}

TEST_F(SettingsTest, ADamagedFileFallsBackKeyByKey)
{
    // The explicit length keeps the null bytes; without it the string would end at the first one
    // and be empty.
    const std::string garbage("\0\xff\xfe[\x01=\x80\n\0KeepRes=1\n", 17);
    const std::string longLine(200000, 'x');
    const std::string unclosed = "[Orvelanda III\nQuickStart=1\n";
    for (const std::string& damage : {garbage, longLine, unclosed}) {
        Settings settings = read(damage);
        EXPECT_EQ(settings.iniGetInt("QuickStart", 7), 7);
        EXPECT_EQ(settings.record.faction, 1);
        settings.iniSetInt("KeepRes", 1);
        EXPECT_EQ(reread().iniGetInt("KeepRes"), 1) << "a setting stored beside the damage reads back";
    }

    // A value that is present but not a number reads as 0, not as the default, and one that is too
    // large is held at the largest int.
    const Settings absurd = read("[Orvelanda III]\nVideo Mode=99999999999999\nFaction=-3\nKeepRes=" + longLine + "\n");
    EXPECT_EQ(absurd.iniGetInt("KeepRes", 7), 0);
    EXPECT_EQ(absurd.iniGetInt("Video Mode"), std::numeric_limits<int>::max());
    EXPECT_EQ(absurd.record.faction, -3) << "the screens that use it bound it themselves";
}

} // namespace
} // namespace interface

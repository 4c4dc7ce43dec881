/*
 * Checks the readers and builders of game text: section files, number fields, text pools, INI
 * files, placeholder substitution and list items. The file cases write a small text into
 * userFolder, open a section and then pull lines or fields from it in order, so each result
 * depends on where the previous call left the cursor. The substitution cases fill numbered slots
 * first and then expand texts that refer to them.
 */
#include "tests/engine/engine_test.h"

#include "engine/text/ini_file.h"
#include "engine/text/text_list.h"

namespace engine {
namespace {

using TextFileTest = EngineTest;

TEST_F(TextFileTest, SectionsAreFoundFromTheCursorOnThenFromTheStart)
{
    userFolder.write("Text/labels.txt", "#A\r\nfirst a\r\n  #b  \r\nonly b\r\n#A\r\nsecond a\r\n#AB\r\n");
    SectionTextFile file(engine);
    const auto firstLineOf = [&](std::string_view name, std::string_view section) {
        return file.openSection(name, section) ? file.nextLine() : std::nullopt;
    };
    // The search for B passes the first #A and accepts the indented, lower-case heading. The next
    // search for "a" goes on from there and meets the second #A. The third finds only #AB ahead,
    // which is no match, and so wraps round to the first #A.
    EXPECT_EQ(firstLineOf("Text//labels", "B"), "only b");
    EXPECT_EQ(firstLineOf("TEXT//labels.txt", "a"), "second a");
    EXPECT_EQ(firstLineOf("Text//labels", "A"), "first a");
    EXPECT_EQ(firstLineOf("", "A"), "first a");

    EXPECT_FALSE(file.openSection("Text//labels", "C"));
    // After a failed search there is nothing to read, even though the file itself was found.
    EXPECT_EQ(file.nextLine(), std::nullopt);
}

TEST_F(TextFileTest, AnotherFileIsNotMistakenForTheOpenOneAndAChangedOneIsReadAgain)
{
    // One name begins with the other, so comparing only the length of the shorter name would take
    // script2 for script.
    userFolder.write("script2.txt", "#A\nlong name");
    userFolder.write("script.txt", "#A\nshort name");
    TextFiles& texts = engine.texts();
    texts.openTextSection("script2", "A");
    texts.openTextSection("script", "A");
    EXPECT_EQ(texts.nextTextLine(), "short name");

    // The section is closed before the file is rewritten; opening it again must read the new
    // content rather than a kept copy.
    texts.closeTextSection();
    userFolder.write("script.txt", "#A\nchanged");
    texts.openTextSection("script", "A");
    EXPECT_EQ(texts.nextTextLine(), "changed");
    EXPECT_EQ(texts.nextTextLine(), std::nullopt);
}

TEST_F(TextFileTest, ALongLineComesInPiecesAndAFinalLineFeedGivesOneEmptyLine)
{
    userFolder.write("long.txt", std::string(600, 'x') + '\n');
    SectionTextFile file(engine);
    ASSERT_TRUE(file.openSection("long"));
    // A piece holds at most 510 characters, so 600 come as 510 and 90. The line feed then yields
    // one empty line before the end is reported.
    EXPECT_EQ(file.nextLine(), std::string(510, 'x'));
    EXPECT_EQ(file.nextLine(), std::string(90, 'x'));
    EXPECT_EQ(file.nextLine(), "");
    EXPECT_EQ(file.nextLine(), std::nullopt);
}

TEST_F(TextFileTest, FieldsAreTrimmedAndNumbersTakeTheirPrefix)
{
    userFolder.write("fields.txt", "#A\n name , 0x1f,0B101 , 0d12, 010, -7 apples, 0, 1102\n");
    TextFiles& texts = engine.texts();
    texts.openTextSection("fields", "A");
    // A line has to be fetched before its fields can be taken from it.
    texts.nextTextLine();
    EXPECT_EQ(texts.nextTextField(), "name");
    // The prefixes 0x, 0B and 0d select base 16, 2 and 10. A leading zero alone does not mean
    // octal, so 010 is 10, and reading stops at the first character that does not fit, so "-7
    // apples" is -7.
    for (const int expected : {31, 5, 12, 10, -7, 0})
        EXPECT_EQ(texts.nextTextNumber(), expected);
    // Read as binary, 1102 stops before the 2: 110 is 6.
    EXPECT_EQ(texts.nextTextBinary(), 6);
    EXPECT_EQ(texts.nextTextField(), "");
}

TEST(Pools, PooledTextsStayWhereTheyAreWhenThePoolGrows)
{
    StringPool pool;
    pool.create(8);
    const std::string_view first = pool.append("first");
    // Fifty texts of 700 characters make 35,000 in a pool created with 8, so it has to grow many
    // times over. The view taken before that must stay valid, which rules out moving the stored
    // texts.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(pool.append(std::string(700, 'x')).size(), 700U);
    EXPECT_STREQ(StringPool::text(first).data(), "first");
    EXPECT_EQ(StringPool::text(pool.append("")), "");
    EXPECT_EQ(StringPool::text({}), "-Nil-");

    PoolBuffer fixed;
    fixed.create(10, PoolBuffer::Growth::Fixed);
    // A refused request uses up nothing: the full 10 are still available to the next call.
    EXPECT_TRUE(fixed.alloc(11).empty());
    EXPECT_EQ(fixed.alloc(10).size(), 10U);

    PoolBuffer growing;
    growing.create(100);
    EXPECT_EQ(growing.alloc(2000).size(), 2000U);
    // The failing allocation ends the process with code 3, so it runs in a child process. The
    // sizes agree with a second block of 2048 beside the first 100: 2148 in total, and 2048 - 2000
    // = 48 free.
    EXPECT_EXIT(growing.alloc(std::size_t{1} << 40), testing::ExitedWithCode(3),
                "Heap Notice!!: Aborting due to a heap shortage!\nBase size: 2148\nFree size: 48\n"
                "Requested size: 1099511627776");
}

TEST_F(TextFileTest, IniKeysMatchByTheirBeginningAndRunOnIntoLaterSections)
{
    userFolder.write("unit.ini", "[Speed] comment\nFast Speed=9\nFast = 3\nNormal = 225\nOff=-1\nEmpty=\n"
                                 "[Timing]\nRUN=0.5\nLate = a b \n");
    IniFile ini(engine, "unit.ini");
    ini.setSection("Timing");
    EXPECT_EQ(ini.getFloat("RUN"), 0.5F);
    // Normal stands above [Timing], and a search runs forward from the section heading only.
    EXPECT_EQ(ini.getInt("Normal"), std::nullopt);

    ini.setSection("Speed");
    EXPECT_EQ(ini.getInt("Normal"), 225);
    // The first line that begins with the key wins, so "Fast" finds "Fast Speed=9" before "Fast =
    // 3".
    EXPECT_EQ(ini.getString("Fast"), "9");
    // Late belongs to [Timing] but is found from [Speed], because a search does not stop at the
    // next heading.
    EXPECT_EQ(ini.getString("Late"), "a b");
    // An empty result from getInt does not prove that the key is absent: Off holds -1 and still
    // gives none. Key names are case-sensitive, so "normal" is not found.
    for (const char* key : {"Fast", "Off", "Empty", "normal"})
        EXPECT_EQ(ini.getInt(key), std::nullopt) << key;
    EXPECT_EQ(ini.getString("Empty"), std::nullopt);

    ini.setSection("speed");
    // Section names are case-sensitive too, so the earlier section must not stay selected.
    EXPECT_EQ(ini.getInt("Normal"), std::nullopt);
}

using SubstitutionTest = EngineTest;

TEST_F(SubstitutionTest, PlaceholdersAreReplacedOnce)
{
    Substitutions& slots = engine.substitutions();
    slots.setSubstitutionText(0, "Paris", 1, 0);
    slots.setSubstitutionText(1, "king:queen:monarch");
    // The default grammar applies to texts set after it. Slot 2 takes 2 and 1 from here, while
    // slot 0 was given its own 1 and 0.
    slots.setDefaultGrammar(2, 1);
    slots.setSubstitutionText(2, "$NUM3");
    slots.setSubstitutionNumber(3, 1);
    slots.setSubstitutionNumber(4, -255);
    slots.setSubstitutionLink(5, "Granary", 42);

    // The two grammar values pick the form. With three forms, slot 0 has 1 and gives "she", slot 2
    // has 2 and gives "it". With six, slot 2 gives index 2 + 3 * 1 = 5, "f". Inserted text is not
    // expanded again, so $2 stays "$NUM3". A malformed group vanishes, but an unclosed one loses
    // just its dollar sign.
    const std::pair<const char*, const char*> cases[] = {
        {"to $CITY0, $0!", "to Paris, Paris!"},
        {"$2", "$NUM3"},
        {"$NUMBER3 $NUM4 $HEX4", "1 -255 -255"},
        {"$$5", "$5"},
        {"$LINK5 $LINK<a=1>", "$LINK<Granary=42> $LINK<a=1>"},
        {"$DROPLINK7", "[$DROPLINK7^]"},
        {"$<#3:unit:units> $<#4:unit:units>", "unit units"},
        {"$<0:he:she:it> $< 2 :he:she:it>", "she it"},
        {"$<F2:a:b:c:d>$<n:a:b:c:d>$<M1:a:b:c:d>", "dba"},
        {"$<2:a:b:c:d:e:f>$<0:a:b:c:d:e>", "fe"},
        {"$<F:a:b:c>$<#4:a:b:c:d>", "bd"},
        {"$<M:1> $<F:1> $<M:9>.", "king queen ."},
        {"$<M:word>", "word"},
        {"a$<?x:y>b$<#:x:y>c$<>d", "abcd"},
        {"a$<open", "a<open"},
        {"vue de Orange", "vue de Orange"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(slots.expandText(source), expected) << source;
}

TEST_F(SubstitutionTest, AMissingDigitEndsTheTextAfterThePlaceholderBefore)
{
    engine.substitutions().setSubstitutionText(1, "Rome");
    // The result is cut right after the last placeholder that was replaced, so plain text between
    // it and the faulty one is lost too: "$1 abc $NUMBERX 2" leaves "Rome". With no earlier
    // placeholder nothing remains.
    const std::pair<const char*, const char*> cases[] = {
        {"abc $NUMBERX", ""}, {"$1 abc $NUMBERX 2", "Rome"}, {"a $1 costs $", "a Rome"}, {"$LINK 1", ""}};
    for (const auto& [source, expected] : cases) {
        Status status = Status::Ok;
        EXPECT_EQ(engine.substitutions().expandText(source, &status), expected) << source;
        EXPECT_EQ(status, Status::MissingSlotDigit) << source;
    }
}

TEST_F(SubstitutionTest, FrenchContractsArticlesBeforeVowels)
{
    engine.substitutions().setLanguage(Language::French);
    // The "de" before Rome keeps its vowel, and so does the final one, which has no word after it.
    EXPECT_EQ(engine.substitutions().expandText("le homme, vue de Orange de la eau de Rome, Le Havre de "),
              "le homme, vue d'Orange de l'eau de Rome, L'Havre de ");
}

TEST_F(SubstitutionTest, SlotsAreBounded)
{
    Substitutions& slots = engine.substitutions();
    EXPECT_EQ(slots.setSubstitutionText(10, "x"), Status::BadArgument);
    EXPECT_EQ(slots.setSubstitutionNumber(-1, 0), Status::BadArgument);
    slots.setSubstitutionText(9, std::string(300, 'x'));
    // Two copies of 300 characters would make 600, but the expansion ends up with 510.
    EXPECT_EQ(slots.expandText("$9$9").size(), 510U);
    slots.resetSubstitutions();
    EXPECT_EQ(slots.expandText("$9"), "");
}

using TextListTest = EngineTest;

TEST_F(TextListTest, LookupsCountFromEitherEndAndClearingRestoresTheSharedStyle)
{
    // Set before the list is built, and expected again once setupInRect has discarded the list's
    // own style.
    engine.shared<TextListStyle>().sideMargin = 5;
    TextList list(engine);
    EXPECT_EQ(list.selectedId(), 0);
    for (const int value : {7, 8, 9})
        list.addItem("item", value);
    // A negative index counts back from the end.
    EXPECT_EQ(list.idAt(-1), 9);
    EXPECT_EQ(list.idAt(1), 8);
    EXPECT_EQ(list.idAt(5), 8);
    list.selectById(9);
    EXPECT_EQ(list.selectedId(), 9);
    list.selectById(1);
    // An unknown id selects the position one past the last of the three items.
    EXPECT_EQ(list.selectedIndex, 3);

    list.style.sideMargin = 1;
    list.setupInRect({1, 2, 11, 22});
    EXPECT_EQ(list.itemCount(), 0);
    EXPECT_EQ(list.style.sideMargin, 5);
    // The rectangle holds edges, not a size: 11 - 1 = 10 wide and 22 - 2 = 20 high.
    EXPECT_EQ(list.style.size, (Size{10, 20}));
}

} // namespace
} // namespace engine

/*
 * Checks the order in which IdTable hands out ids, when its objects are deleted, and how the
 * cursor of List moves. Each Thing notes its label in a shared list when it is destroyed, so tests
 * can see the moment of deletion. Removed objects pass to the pool and live there until it is
 * flushed.
 */
#include "core/io/id_table.h"
#include "core/io/list.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using testing::ElementsAre;

struct Thing : IdObject {
    Thing(int label, std::vector<int>& deleted) : label(label), deleted(deleted) {}
    ~Thing() override { deleted.push_back(label); }

    int label;
    std::vector<int>& deleted;
};

class IdTableTest : public testing::Test {
protected:
    std::unique_ptr<Thing> thing(int label = 0) { return std::make_unique<Thing>(label, deleted); }

    std::vector<int> add(int count)
    {
        std::vector<int> ids;
        // The label is the id that the table is about to give, so labels and ids agree in these
        // tests.
        for (int i = 0; i < count; ++i)
            ids.push_back(table.add(thing(table.nextId())));
        return ids;
    }

    // Declared first so that it is destroyed last: objects still held by the pool or the table
    // write to it as they die.
    std::vector<int> deleted;
    ObjectPool pool;
    IdTable<Thing> table{pool};
};

TEST_F(IdTableTest, ReusesTheIdFreedLast)
{
    add(4);
    // The second 3, the 9 and the -1 name no object and must change nothing. Ids 1 and 3 are then
    // free, and 3 comes back first.
    for (const int id : {1, 3, 3, 9, -1})
        table.remove(id);
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.lastIndex(), 3);
    EXPECT_EQ(table.objectAt(3), nullptr);
    EXPECT_EQ(table.objectAt(-1), nullptr);
    EXPECT_THAT(add(3), ElementsAre(3, 1, 4));
}

TEST_F(IdTableTest, InsertingFreesTheIdsSkippedAndHidesNoLaterObject)
{
    table.insertAt(5, thing(50));
    table.insertAt(2, thing(20));
    EXPECT_EQ(table.objectAt(5)->label, 50);
    EXPECT_EQ(table.count(), 2);
    // Inserting at 5 frees 0 to 4 in rising order, and 2 is then taken. The rest come back from
    // the last freed, and after them the table grows at 6.
    EXPECT_THAT(add(5), ElementsAre(4, 3, 1, 0, 6));
}

TEST_F(IdTableTest, WhatLeavesTheTableLivesUntilThePoolIsFlushed)
{
    add(3);
    table.remove(1);
    // Id 0 is occupied, so its old object leaves the table and goes to the pool as well.
    table.insertAt(0, thing(10));
    table.reset();
    EXPECT_TRUE(table.empty());
    EXPECT_THAT(deleted, ElementsAre());
    pool.flush();
    EXPECT_THAT(deleted, testing::UnorderedElementsAre(0, 1, 2, 10));

    deleted.clear();
    add(1);
    table.clear(Disposal::Delete);
    EXPECT_THAT(deleted, ElementsAre(0));
}

TEST_F(IdTableTest, AWalkSeesWhatItsVisitsAddAndRemove)
{
    add(3);
    std::vector<int> visited;
    for (const Thing& visitor : table) {
        visited.push_back(visitor.label);
        if (visitor.label == 0) {
            table.insertAt(500, thing(500));
            // The visitor removes itself, yet the reference stays valid because the pool keeps the
            // object.
            table.remove(0);
            table.remove(1);
        }
    }
    EXPECT_THAT(visited, ElementsAre(0, 2, 500));
}

TEST(List, TheCursorRunsInARing)
{
    List<std::string> list;
    EXPECT_EQ(list.next(), nullptr);
    for (const int value : {10, 20, 30})
        list.append(value) = std::to_string(value);
    EXPECT_EQ(list.cursorIndex(), 2);
    EXPECT_EQ(*list.next(), "10");
    EXPECT_EQ(list.cursorIndex(), 0);

    // A negative index counts from the end, so -2 of three items is index 1. The refused calls
    // below leave the cursor where it is.
    EXPECT_TRUE(list.seek(-2));
    EXPECT_FALSE(list.seek(3));
    EXPECT_FALSE(list.seek(-4));
    EXPECT_EQ(std::pair(list.cursorIndex(), list.currentValue()), std::pair(1, 20));

    list.removeCurrent();
    // The cursor moves to the item that followed, which takes over the index. After the last item
    // it goes round to the first.
    EXPECT_EQ(std::pair(list.cursorIndex(), list.currentValue()), std::pair(1, 30));
    list.removeCurrent();
    EXPECT_EQ(std::pair(list.cursorIndex(), list.currentValue()), std::pair(0, 10));
    list.removeCurrent();
    EXPECT_EQ(list.current(), nullptr);
    EXPECT_EQ(list.count(), 0);
}

TEST(List, TakesItsNodesFromItsPoolAndStaysWholeWhenThatRunsOut)
{
    std::array<std::byte, 256> block{};
    // The null resource behind the block makes the pool throw once the 256 bytes are used up.
    // Block, pool and list are declared in this order so that each outlives its user.
    std::pmr::monotonic_buffer_resource pool(block.data(), block.size(), std::pmr::null_memory_resource());
    List<int> list(&pool);
    int appended = 0;
    EXPECT_THROW(for (; appended < 100; ++appended) list.append(appended), std::bad_alloc);
    // The counter rises only after a successful append, so the failed one must have left neither a
    // node nor a moved cursor.
    EXPECT_EQ(list.count(), appended);
    EXPECT_EQ(list.currentValue(), appended - 1);
}

} // namespace
} // namespace core

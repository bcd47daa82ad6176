/*
 * Checks a pool that creates an object only when no idle one is left. GetFromPool takes the object
 * given back last, or a new one, runs setup on it and lists it as active. AddToPool runs reset,
 * takes the object off the active list and keeps it as idle, which is what PoolSize counts. The
 * fixture's functions keep a journal, so the tests can check the order of calls as well as the
 * objects.
 */
#include "Utilities/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace parlor {
namespace {

// The id is the object's creation number, counted from 1, so a journal entry shows which object
// was meant.
struct Item {
    int id;
};
using ItemPtr = std::shared_ptr<Item>;

// A pool whose functions write what they were called with into a journal.
class PoolTest : public ::testing::Test {
protected:
    // The functions capture the fixture by pointer, so the pool must not outlive the test that
    // made it.
    Pool<ItemPtr> MakePool() {
        return Pool<ItemPtr>(
            "items", [this] { return std::make_shared<Item>(Item{++created}); },
            [this](ItemPtr& item) { journal.push_back("reset " + std::to_string(item->id)); },
            [this](ItemPtr& item) { journal.push_back("setup " + std::to_string(item->id)); });
    }

    int created = 0;
    std::vector<std::string> journal;
};

TEST_F(PoolTest, CreatesOnlyWhenNoneIsIdleAndReusesWhatCameBack) {
    auto pool = MakePool();
    EXPECT_EQ(pool.PoolSize(), 0);
    EXPECT_TRUE(pool.ActiveObjects().empty());

    ItemPtr first = pool.GetFromPool();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"setup 1"}));
    EXPECT_EQ(pool.ActiveObjects(), (std::vector<ItemPtr>{first}));

    pool.AddToPool(first);
    EXPECT_EQ(pool.PoolSize(), 1);
    EXPECT_TRUE(pool.ActiveObjects().empty());
    EXPECT_EQ(pool.GetFromPool(), first);
    EXPECT_EQ(created, 1);
    // Reset runs when the object comes back, not when it is next handed out, and a reused object
    // goes through setup again.
    EXPECT_EQ(journal, (std::vector<std::string>{"setup 1", "reset 1", "setup 1"}));
}

TEST_F(PoolTest, LastGivenBackIsFirstHandedOut) {
    auto pool = MakePool();
    // The declarators are initialized from left to right, so a has id 1 and b has id 2.
    ItemPtr a = pool.GetFromPool(), b = pool.GetFromPool();
    pool.AddToPool(a);
    pool.AddToPool(b);
    EXPECT_EQ(pool.GetFromPool(), b);
    EXPECT_EQ(pool.GetFromPool(), a);
    // Both idle objects are out again, so this call has to create the third.
    EXPECT_EQ(pool.GetFromPool()->id, 3);
}

TEST_F(PoolTest, HasNoLimit) {
    auto pool = MakePool();
    std::vector<ItemPtr> items;
    for (int i = 0; i < 100; ++i) items.push_back(pool.GetFromPool());
    EXPECT_EQ(pool.ActiveObjects().size(), 100u);
    for (auto& item : items) pool.AddToPool(item);
    EXPECT_EQ(pool.PoolSize(), 100);
    EXPECT_EQ(created, 100);
}

TEST_F(PoolTest, NullIsIgnoredAndATwiceGivenBackObjectIsKeptOnce) {
    auto pool = MakePool();
    // Null must be dropped before reset is called, because the fixture's reset reads item->id.
    pool.AddToPool(nullptr);
    EXPECT_EQ(pool.PoolSize(), 0);
    EXPECT_TRUE(journal.empty());

    ItemPtr item = pool.GetFromPool();
    pool.AddToPool(item);
    pool.AddToPool(item);
    EXPECT_EQ(pool.PoolSize(), 1);
    // The second return still runs reset; only the idle list is guarded against duplicates.
    EXPECT_EQ(journal, (std::vector<std::string>{"setup 1", "reset 1", "reset 1"}));
    EXPECT_EQ(pool.GetFromPool(), item);
    // Had the object been kept twice, two callers would now share it.
    EXPECT_NE(pool.GetFromPool(), item);  // handed out once only
}

TEST_F(PoolTest, AnObjectNeverHandedOutJoinsTheIdleOnes) {
    auto pool = MakePool();
    auto stranger = std::make_shared<Item>(Item{99});
    // The pool doesn't require that it created the object: this one is reset and kept like its
    // own, and the create function isn't needed afterwards.
    pool.AddToPool(stranger);
    EXPECT_EQ(journal, (std::vector<std::string>{"reset 99"}));
    EXPECT_EQ(pool.GetFromPool(), stranger);
    EXPECT_EQ(created, 0);
}

TEST_F(PoolTest, ReturnAllResetsFromTheLastAndHandsOutInTheOriginalOrder) {
    auto pool = MakePool();
    ItemPtr a = pool.GetFromPool(), b = pool.GetFromPool(), c = pool.GetFromPool();
    journal.clear();
    const auto& active = pool.ActiveObjects();  // the live list, not a copy
    // Returning from the back puts 3, 2, 1 on the idle stack with 1 on top. As the last one in is
    // the first one out, the next three calls give a, b, c again.
    pool.ReturnAllActiveObjectsToPool();
    EXPECT_EQ(journal, (std::vector<std::string>{"reset 3", "reset 2", "reset 1"}));
    EXPECT_TRUE(active.empty());
    EXPECT_EQ(pool.PoolSize(), 3);
    EXPECT_EQ(pool.GetFromPool(), a);
    EXPECT_EQ(pool.GetFromPool(), b);
    EXPECT_EQ(pool.GetFromPool(), c);
    EXPECT_EQ(active.size(), 3u);
}

TEST(Pool, PassesTheReferenceObjectToEveryFunction) {
    std::vector<std::string> seen;
    // any_cast throws unless the type matches exactly, so the pool is given a std::string; a bare
    // literal would be held as const char*.
    auto tag = [](const std::any& reference) { return std::any_cast<std::string>(reference); };
    using IntPtr = std::shared_ptr<int>;
    Pool<IntPtr> pool(
        "ints", [&](const std::any& reference) { seen.push_back("create " + tag(reference)); return std::make_shared<int>(7); },
        [&](IntPtr&, const std::any& reference) { seen.push_back("reset " + tag(reference)); },
        [&](IntPtr&, const std::any& reference) { seen.push_back("setup " + tag(reference)); }, std::string("owner"));
    IntPtr item = pool.GetFromPool();
    pool.AddToPool(item);
    EXPECT_EQ(seen, (std::vector<std::string>{"create owner", "setup owner", "reset owner"}));
}

TEST(Pool, WithoutResetOrSetupOnlyTheCreateFunctionRuns) {
    int created = 0;
    // With reset and setup left out, both calls must skip them, since calling an empty
    // std::function throws.
    Pool<std::shared_ptr<int>> pool("plain", [&] { ++created; return std::make_shared<int>(1); });
    auto item = pool.GetFromPool();
    pool.AddToPool(item);
    EXPECT_EQ(pool.GetFromPool(), item);
    EXPECT_EQ(created, 1);
}

TEST(Pool, RefusesAMissingCreateFunction) {
    // EXPECT_THROW checks only the type, so the message is read in a catch block.
    try {
        Pool<int*> pool("broken", Pool<int*>::CreateFunc{});
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Create method cannot be null");
    }
    // The create function without arguments is checked too. A lambda wrapped around an empty
    // function is not itself empty, so a test made after such wrapping would miss it.
    EXPECT_THROW(Pool<int*>("broken", Pool<int*>::SimpleCreateFunc{}), std::invalid_argument);
}

}  // namespace
}  // namespace parlor

// Compiled at -O2 (CMakeLists.txt) so AddressSanitizer checks the share and release paths as the
// optimiser arranges them, where GCC once suspected a use after free.
#include "engine/base/SharedList.h"
#include "engine/base/WiredEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using engine::detail::SharedList;

namespace {

// An item that tells when the last list holding it lets go.
using Item = std::shared_ptr<std::string>;

std::vector<std::string> Texts(const SharedList<Item>& list) {
    std::vector<std::string> texts;
    for (const Item& item : list.items())
        texts.push_back(*item);
    return texts;
}

// Three shares of one node (a copy, an assigned copy and a snapshot) given up in every order: each left
// still reads the items, and the last frees them once (a double free or a read after it is an ASan
// failure). A snapshot lives in a scope, so its place in the order is where that scope ends.
TEST(SharedList, SharesReleasedInAnyOrderFreeTheItemsOnceAtTheLast) {
    for (const bool copyFirst : {true, false}) {
        for (int snapshotAt = 0; snapshotAt <= 2; ++snapshotAt) {
            SCOPED_TRACE((copyFirst ? "copy, assigned" : "assigned, copy") +
                         std::string(" with the snapshot released ") + std::to_string(snapshotAt) + " after");
            std::weak_ptr<std::string> watch;
            auto list = std::make_unique<SharedList<Item>>();
            list->Mutable().push_back(std::make_shared<std::string>("a"));
            watch = list->items().front();
            auto copy = std::make_unique<SharedList<Item>>(*list);
            auto assigned = std::make_unique<SharedList<Item>>();
            *assigned = *copy;
            std::unique_ptr<SharedList<Item>>* order[] = {copyFirst ? &copy : &assigned,
                                                          copyFirst ? &assigned : &copy};
            const auto expectReadable = [&] {
                EXPECT_FALSE(watch.expired());
                for (const auto* share : order) {
                    if (*share) {
                        EXPECT_EQ(Texts(**share), std::vector<std::string>{"a"});
                    }
                }
            };
            {
                const auto snapshot = list->snapshot();
                list.reset(); // the owner goes first: the shares keep the node
                for (int step = 0; step < snapshotAt; ++step) {
                    expectReadable();
                    EXPECT_EQ(**snapshot.begin(), "a");
                    order[step]->reset();
                }
                EXPECT_EQ(**snapshot.begin(), "a");
            }
            for (int step = snapshotAt; step < 2; ++step) {
                expectReadable();
                order[step]->reset();
            }
            EXPECT_TRUE(watch.expired());
        }
    }
}

// A change while a snapshot is out copies the items once; the snapshot keeps the old ones, and each
// set is freed when its last holder goes.
TEST(SharedList, AChangeUnderASnapshotLeavesTheSnapshotItsItems) {
    SharedList<Item> list;
    list.Mutable().push_back(std::make_shared<std::string>("a"));
    std::weak_ptr<std::string> first = list.items().front();
    {
        const auto snapshot = list.snapshot();
        list.Mutable().push_back(std::make_shared<std::string>("b"));
        list.Mutable().erase(list.Mutable().begin());
        EXPECT_EQ(Texts(list), std::vector<std::string>{"b"});
        ASSERT_EQ(snapshot.size(), 1u);
        EXPECT_EQ(**snapshot.begin(), "a");
        EXPECT_FALSE(first.expired());
    }
    EXPECT_TRUE(first.expired());
    // Self-assignment keeps the share, a move hands it on.
    SharedList<Item>& same = list;
    list = same;
    SharedList<Item> moved(std::move(list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Texts(moved), std::vector<std::string>{"b"});
    moved.Clear();
    EXPECT_TRUE(moved.empty());
}

// The event bus's shape: a table of listener lists dispatched through a copy, whose listener empties
// the table (the entry and its lists go mid-dispatch) and whose later listener still runs.
TEST(SharedList, AListenerThatDestroysItsEventMidDispatchLeavesTheDispatchWhole) {
    std::unordered_map<int, engine::WiredEvent<>> table;
    std::vector<std::string> calls;
    table[1].AddPersistentListener(engine::Delegate<void()>([&] {
        calls.push_back("persistent");
        table.clear();
    }));
    table[1].AddListener([&] { calls.push_back("first"); });
    table[1].AddListener([&] { calls.push_back("second"); });
    {
        const engine::WiredEvent<> copy = table.at(1);
        copy.Invoke();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"persistent", "first", "second"}));
    EXPECT_TRUE(table.empty());
    // Straight on the entry, without a copy: the dispatch's own shares outlive the event.
    calls.clear();
    auto event = std::make_unique<engine::WiredEvent<>>();
    event->AddListener([&] {
        calls.push_back("ends the event");
        event.reset();
    });
    event->AddListener([&] { calls.push_back("after"); });
    event->Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"ends the event", "after"}));
    EXPECT_EQ(event, nullptr);
}

} // namespace

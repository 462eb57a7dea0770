/*
 * Checks a queue of fixed capacity that many threads may fill while one drains it. Items keep
 * their order, a loss is reported once by drain(), and a drain ends even if its receiver keeps
 * pushing.
 */
#include "gui/change_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

namespace {
TEST(ChangeQueue, KeepsTheOrderAndOwnsUpOnceToWhatItDropped) {
    ChangeQueue<int, 4> queue;
    std::vector<int> received;
    const auto receive = [&](int item) { received.push_back(item); };
    for (const int item : {7, 7, 1, 2}) queue.push(item);
    EXPECT_TRUE(queue.drain(receive));
    // Four items fit, so 99 is dropped. The next drain delivers 3 to 6 and returns false, and the
    // one after it returns true again.
    for (const int item : {3, 4, 5, 6, 99}) queue.push(item);
    EXPECT_FALSE(queue.drain(receive));
    EXPECT_TRUE(queue.drain(receive));
    EXPECT_EQ(received, (std::vector{7, 7, 1, 2, 3, 4, 5, 6}));
}

TEST(ChangeQueue, ADrainEndsHoweverFastItemsArrive) {
    ChangeQueue<int, 4> queue;
    int count = 0;
    queue.push(0);
    // Each call pushes another item, yet the drain stops after four, the capacity.
    queue.drain([&](int) { queue.push(++count); });
    EXPECT_EQ(count, 4);
}

struct Numbered {
    // The check is sender minus number, so an item mixed from two pushes gives itself away.
    int sender, number, check;
};

template <uint32_t kCapacity>
void expectWholeItemsInOrder() {
    constexpr int kSenders = 4, kItems = 4096;
    const auto queue = std::make_unique<ChangeQueue<Numbered, kCapacity>>();
    std::atomic<int> sending = kSenders;
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < kSenders; ++sender) {
        senders.emplace_back([&, sender] {
            for (int number = 1; number <= kItems; ++number) queue->push({sender, number, sender - number});
            --sending;
        });
    }
    int last[kSenders] = {}, count = 0;
    bool complete = true;
    for (bool more = true; more;) {
        // Read before draining: once no sender is left, one more drain still collects what was
        // pushed last.
        more = sending > 0;
        complete &= queue->drain([&](const Numbered& item) {
            ASSERT_EQ(item.check, item.sender - item.number);
            // Numbers of one sender must rise, but gaps are allowed, as items may be dropped.
            ASSERT_GT(item.number, std::exchange(last[item.sender], item.number));
            ++count;
        });
    }
    EXPECT_EQ(complete, count == kSenders * kItems);
    EXPECT_TRUE(complete || kCapacity < kSenders * kItems);
}

// 4 senders times 4096 items are 16384, so everything fits even if nothing is drained meanwhile.
TEST(ChangeQueue, ManySendersLoseNothingWhileThereIsRoom) { expectWholeItemsInOrder<16384>(); }
TEST(ChangeQueue, ManySendersGarbleNothingWhenThereIsNone) { expectWholeItemsInOrder<8>(); }
}  // namespace

#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <optional>

/// Carries items from any number of threads to one, in order. It never waits and never allocates: when it is full it
/// drops the item, and remembers that it did.
template <class Item, uint32_t kCapacity>
class ChangeQueue {
    static_assert(std::has_single_bit(kCapacity), "Tickets must keep their slots when they wrap round.");

public:
    ChangeQueue() {
        for (uint32_t ticket = 0; ticket < kCapacity; ++ticket) slots[ticket].turn = ticket;
    }

    /// Any thread.
    void push(const Item& item) {
        for (uint32_t ticket = pushed;;) {
            Slot& slot = slots[ticket % kCapacity];
            if (static_cast<int32_t>(slot.turn - ticket) < 0) {
                overflowed = true;
                return;
            }
            if (pushed.compare_exchange_weak(ticket, ticket + 1)) {
                slot.item = item;
                slot.turn = ticket + 1;
                return;
            }
        }
    }

    /// The receiving thread. Hands over what is waiting, at most one queue full however fast more arrives, and returns
    /// false if anything was dropped since the last call.
    template <class Receiver>
    bool drain(Receiver receive) {
        for (uint32_t count = 0; count < kCapacity; ++count) {
            const std::optional<Item> item = pop();
            if (!item) break;
            receive(*item);
        }
        return !overflowed.exchange(false);
    }

private:
    struct Slot {
        std::atomic<uint32_t> turn;  ///< The ticket that may fill the slot; one more once that ticket has.
        Item item;
    };

    std::optional<Item> pop() {
        Slot& slot = slots[popped % kCapacity];
        if (slot.turn != popped + 1) return std::nullopt;
        const Item item = slot.item;
        slot.turn = popped++ + kCapacity;
        return item;
    }

    std::array<Slot, kCapacity> slots;
    std::atomic<uint32_t> pushed = 0;
    uint32_t popped = 0;
    std::atomic<bool> overflowed = false;
};

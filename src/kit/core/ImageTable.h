#pragma once
// Owns the kit's images behind int handles. A handle carries its table's kind, a slot and the slot's
// generation, so a handle of another table, a deleted handle or a made-up number finds nothing. Handles
// are never 0 (callers keep 0 as "not loaded yet") and never negative. A slot is retired once its
// generations run out, so a deleted handle never becomes valid again.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace kit::core {

template <typename T>
class ImageTable {
public:
    static constexpr int SLOT_BITS = 16;
    static constexpr int GENERATION_BITS = 14;
    static constexpr std::uint32_t SLOT_MASK = (1u << SLOT_BITS) - 1;
    static constexpr std::uint32_t GENERATION_MASK = (1u << GENERATION_BITS) - 1;
    static constexpr int KIND_SHIFT = SLOT_BITS + GENERATION_BITS;

    explicit ImageTable(int kind) : _kind(static_cast<std::uint32_t>(kind & 1)) {}

    // A handle for the item, or -1 when every slot is taken.
    int add(std::unique_ptr<T> item) {
        std::uint32_t slot;
        if (!_free.empty()) {
            slot = _free.front();
            _free.pop_front();
        } else if (_slots.size() <= SLOT_MASK) {
            slot = static_cast<std::uint32_t>(_slots.size());
            _slots.push_back({1, nullptr});
        } else {
            return -1;
        }
        _slots[slot].item = std::move(item);
        ++_size;
        return handleOf(slot);
    }

    std::size_t size() const { return _size; }  // items held
    // How many items were removed so far: an item found before is still there while this is unchanged.
    std::uint64_t removals() const { return _removals; }
    static constexpr std::size_t capacity() {
        return std::size_t{SLOT_MASK} + 1;
    }  // items it can hold at once

    T* find(int handle) const {
        const Slot* slot = slotOf(handle);
        return slot != nullptr ? slot->item.get() : nullptr;
    }

    bool remove(int handle) {
        Slot* slot = const_cast<Slot*>(slotOf(handle));
        if (slot == nullptr) {
            return false;
        }
        slot->item.reset();
        --_size;
        ++_removals;
        auto index = static_cast<std::uint32_t>(slot - _slots.data());
        if (slot->generation < GENERATION_MASK) {
            ++slot->generation;
            _free.push_back(index);
        }
        return true;
    }

    // Removes every item; their handles stay invalid, as after remove.
    void clear() {
        for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
            if (_slots[slot].item) {
                remove(handleOf(static_cast<std::uint32_t>(slot)));
            }
        }
    }

private:
    struct Slot {
        std::uint32_t generation;
        std::unique_ptr<T> item;
    };

    int handleOf(std::uint32_t slot) const {
        return static_cast<int>((_kind << KIND_SHIFT) | (_slots[slot].generation << SLOT_BITS) | slot);
    }

    const Slot* slotOf(int handle) const {
        if (handle <= 0) {
            return nullptr;
        }
        auto bits = static_cast<std::uint32_t>(handle);
        std::uint32_t slot = bits & SLOT_MASK;
        if ((bits >> KIND_SHIFT) != _kind || slot >= _slots.size()) {
            return nullptr;
        }
        const Slot& found = _slots[slot];
        if (((bits >> SLOT_BITS) & GENERATION_MASK) != found.generation || !found.item) {
            return nullptr;
        }
        return &found;
    }

    std::uint32_t _kind;
    std::vector<Slot> _slots;
    std::deque<std::uint32_t> _free;  // oldest first, so a slot's generations last long
    std::size_t _size = 0;
    std::uint64_t _removals = 0;
};

}  // namespace kit::core

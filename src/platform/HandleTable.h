#pragma once
// The objects behind the platform's opaque handles. A handle is a number that is never given out twice,
// so a handle kept after its object is gone stays dead: it is found nowhere and never reaches another
// object made later.
#include <cstdint>
#include <map>
#include <utility>

namespace platform {

template <typename Handle, typename Entry>
class HandleTable {
public:
    Handle add(Entry entry) {
        const std::uintptr_t id = ++_lastId;
        _entries.emplace(id, std::move(entry));
        return reinterpret_cast<Handle>(id);
    }

    // Null for a dead or null handle. The entry stays where it is until it is removed.
    Entry* find(Handle handle) {
        const auto found = _entries.find(reinterpret_cast<std::uintptr_t>(handle));
        return found == _entries.end() ? nullptr : &found->second;
    }

    void remove(Handle handle) { _entries.erase(reinterpret_cast<std::uintptr_t>(handle)); }

private:
    std::uintptr_t _lastId = 0;
    std::map<std::uintptr_t, Entry> _entries;
};

}  // namespace platform

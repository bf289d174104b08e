#pragma once
#include <memory>

namespace app::components {

// The one replacement rule of every context: with no current object nothing happens and `next` stays
// with the caller; otherwise the current object (normally the caller) is deleted first, then `next` is
// held. True when `next` is held now.
template <class T>
bool applyChangeRule(std::unique_ptr<T>& current, std::unique_ptr<T>&& next) {
    if (!current) {
        return false;
    }
    // Taken first: `next` may be a member of the object about to be deleted.
    std::unique_ptr<T> incoming = std::move(next);
    current.reset();
    current = std::move(incoming);
    return current != nullptr;
}

}  // namespace app::components

#pragma once
// One running copy of the program per user: an exclusive flock on a file in the user's runtime
// folder ($XDG_RUNTIME_DIR, else /tmp with the user id in the name). The system drops the lock when the
// process ends, however it ends, so a crashed copy never blocks the next one.
#include <string>

namespace kit::desktop {

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False only when another process holds the lock of this name. When no lock file can be made at
    // all, nothing is refused: the program runs, and says so on standard error.
    bool acquire(const std::string& name);
    void release();

    static std::string pathFor(const std::string& name);

private:
    int _fd = -1;
};

}  // namespace kit::desktop

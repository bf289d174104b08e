/*
 * Keeps one running copy per name: acquire opens or creates, with mode 0600, the file that pathFor
 * names and takes a non-blocking exclusive flock on it. The descriptor stays in _fd until release
 * or the destructor closes it.
 */
#include "kit/desktop/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "kit/desktop/Diagnostics.h"

namespace kit::desktop {

InstanceLock::~InstanceLock() {
    release();
}

bool InstanceLock::acquire(const std::string& name) {
    // A second acquire first drops the lock this object already holds, so it never keeps two
    // descriptors.
    release();
    const std::string path = pathFor(name);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        report("cannot check for another running copy (%s: %s)", path.c_str(), std::strerror(errno));
        // No lock file can be opened, so the run is allowed and report says why.
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        // EWOULDBLOCK means another descriptor holds the lock, and only this case refuses the run.
        if (error == EWOULDBLOCK) {
            return false;
        }
        report("cannot check for another running copy (%s: %s)", path.c_str(), std::strerror(error));
        return true;
    }
    _fd = fd;
    return true;
}

void InstanceLock::release() {
    if (_fd >= 0) {
        ::close(_fd);  // closing the last descriptor drops the lock
        _fd = -1;
    }
}

std::string InstanceLock::pathFor(const std::string& name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    // The runtime folder counts only as an absolute path to an existing directory. Otherwise name
    // "app" for uid 1000 gives /tmp/app-1000.lock.
    if (runtime != nullptr && runtime[0] == '/' && ::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode)) {
        return std::string(runtime) + "/" + name + ".lock";
    }
    return "/tmp/" + name + "-" + std::to_string(::getuid()) + ".lock";
}

}  // namespace kit::desktop

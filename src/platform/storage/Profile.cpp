/*
 * Claims a folder for one game by holding an exclusive `flock` on a file in it, which the system
 * drops when the process ends, even by a crash, so a lock file left behind blocks nobody.
 */
#include "platform/storage/Profile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "platform/storage/Database.h"

namespace ql {

Profile::Profile(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (!error) lock_ = open((folder_ / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lock_ < 0) {
        throw StorageError(
            fmt::format("cannot write to {}: {}", folder_.string(), error ? error.message() : std::strerror(errno)));
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor doesn't run when the constructor throws, so the descriptor is closed
        // here.
        close(lock_);
        throw StorageError(fmt::format("another game is already running on {}", folder_.string()));
    }
}

Profile::~Profile() {
    close(lock_);
}

std::filesystem::path Profile::DefaultFolder() {
    using std::filesystem::path;
    // A variable that is set but empty counts as missing.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return path(data) / "quiverlight";
    if (const char* home = std::getenv("HOME"); home && *home) return path(home) / ".local/share/quiverlight";
    throw StorageError("there is no home folder to save in; name one with --profile");
}

}  // namespace ql

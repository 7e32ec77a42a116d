#pragma once

#include <filesystem>

namespace ql {

/// The folder of the player's files, held by one game at a time.
/// A folder that can't be written, or that another game holds, is a `StorageError`.
class Profile {
public:
    explicit Profile(std::filesystem::path folder);
    Profile(const Profile&) = delete;
    ~Profile();

    /// quiverlight/ in the user's data folder.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    int lock_ = -1;
};

}  // namespace ql

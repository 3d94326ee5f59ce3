#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// The running game's hold on its data folder: an exclusive lock (flock) on "zr.lock" there, held
// until the object ends (or the process does: the system drops the lock of a killed game). A second
// game on the same folder cannot take it, so two games never write one folder's files at once.
class DataFolderLock {
public:
    static constexpr const char* k_FileName = "zr.lock";

    enum class Problem { None, Unusable, InUse };

    struct Result {
        std::unique_ptr<DataFolderLock> lock; // set when the folder can be used
        Problem problem = Problem::None;
        // Why the folder cannot be used, readable: "is not a folder", "cannot be searched or written
        // (Permission denied)", "is in use by another running game (pid 1234)".
        std::string reason;
    };

    // Makes the folder when it is missing, checks that it is a folder this process may search and
    // write, then takes the lock.
    static Result Acquire(const std::filesystem::path& folder);

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    const std::filesystem::path& folder() const noexcept { return m_Folder; }

    // Only Acquire makes one.
    class Key {
        friend class DataFolderLock;
        Key() = default;
    };
    DataFolderLock(Key, std::filesystem::path folder, int fd);

private:
    std::filesystem::path m_Folder;
    int m_Fd;
};

} // namespace engine

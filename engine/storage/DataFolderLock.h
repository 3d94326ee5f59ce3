#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// The running game's hold on its data folder: an exclusive lock (flock) on the folder itself and on
// "zr.lock" there, held until the object ends (or the process does: the system drops the lock of a
// killed game). A second game on the same folder cannot take it, so two games never write one
// folder's files at once. The folder lock cannot be swapped under the running game: deleting or
// replacing "zr.lock" does not let a second game in. "zr.lock" is locked too so an older game, which
// locks only that file, is kept out as well; it holds the holder's pid, for the refusal's message.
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
    // write, then takes the lock. A "zr.lock" that is not a regular file (a symbolic link, a FIFO, a
    // folder) is refused, never followed. Under the lock, the temporary files of writes that a
    // kill cut short are removed (AtomicFile::RemoveStaleTemporaries), with an info log.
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
    DataFolderLock(Key, std::filesystem::path folder, int folderFd, int fileFd);

private:
    std::filesystem::path m_Folder;
    int m_FolderFd;
    int m_FileFd;
};

} // namespace engine

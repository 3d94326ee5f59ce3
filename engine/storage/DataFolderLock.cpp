#include "engine/storage/DataFolderLock.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

using Result = DataFolderLock::Result;
using Problem = DataFolderLock::Problem;

Result Refuse(Problem problem, std::string reason) {
    Result result;
    result.problem = problem;
    result.reason = std::move(reason);
    return result;
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// The pid the holder wrote into the lock file, when it can be read.
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    std::string pid(text, static_cast<size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
        pid.pop_back();
    return pid;
}

void WritePid(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Only a note for the one who finds the folder busy; the lock itself is the flock.
    if (::ftruncate(fd, 0) != 0) return;
    if (::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The note is optional: the lock holds without it.
    }
}

} // namespace

Result DataFolderLock::Acquire(const std::filesystem::path& folder) {
    if (folder.empty()) return Refuse(Problem::Unusable, "is an empty path");
    std::error_code error;
    const auto existing = std::filesystem::status(folder, error);
    if (std::filesystem::exists(existing) && !std::filesystem::is_directory(existing))
        return Refuse(Problem::Unusable, "is not a folder");
    std::filesystem::create_directories(folder, error);
    if (error) return Refuse(Problem::Unusable, "cannot be created (" + error.message() + ")");
    const auto status = std::filesystem::status(folder, error);
    if (error) return Refuse(Problem::Unusable, "cannot be searched (" + error.message() + ")");
    if (!std::filesystem::is_directory(status)) return Refuse(Problem::Unusable, "is not a folder");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return Refuse(Problem::Unusable, "cannot be searched or written (" + ErrnoText(errno) + ")");
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return Refuse(Problem::Unusable, "cannot be opened (" + ErrnoText(errno) + ")");
    const auto file = folder / k_FileName;
    // O_NOFOLLOW: a link would make the pid note overwrite whatever file it points to.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    const int openError = errno;
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        ::close(folderFd);
        const std::string why = fd >= 0 || openError == ELOOP || openError == EISDIR || openError == ENXIO
                                    ? "is not a regular file"
                                    : "cannot be opened (" + ErrnoText(openError) + ")";
        return Refuse(Problem::Unusable, "cannot hold its lock file " + std::string(k_FileName) + ": " +
                                             file.string() + " " + why);
    }
    // The folder first: the file's lock alone would be lost to whoever deletes the file.
    const bool locked = ::flock(folderFd, LOCK_EX | LOCK_NB) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (!locked) {
        const int saved = errno;
        const std::string holder = HolderOf(fd);
        ::close(fd);
        ::close(folderFd);
        if (saved == EWOULDBLOCK)
            return Refuse(Problem::InUse, "is in use by another running game" +
                                              (holder.empty() ? std::string() : " (pid " + holder + ")"));
        return Refuse(Problem::Unusable, "cannot be locked (" + ErrnoText(saved) + ")");
    }
    WritePid(fd);
    const auto removed = AtomicFile::RemoveStaleTemporaries(folder);
    if (!removed.empty())
        Log::Info("Data folder: removed " + std::to_string(removed.size()) +
                  " temporary file(s) of writes that did not finish");
    Result result;
    result.lock = std::make_unique<DataFolderLock>(Key{}, folder, folderFd, fd);
    return result;
}

DataFolderLock::DataFolderLock(Key, std::filesystem::path folder, int folderFd, int fileFd)
    : m_Folder(std::move(folder)), m_FolderFd(folderFd), m_FileFd(fileFd) {}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptors drops the locks; the file stays so no one races on its creation.
    ::close(m_FileFd);
    ::close(m_FolderFd);
}

} // namespace engine

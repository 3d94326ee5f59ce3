#include "engine/storage/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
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
    const auto file = folder / k_FileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return Refuse(Problem::Unusable,
                      "cannot hold its lock file " + std::string(k_FileName) + " (" + ErrnoText(errno) + ")");
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int saved = errno;
        const std::string holder = HolderOf(fd);
        ::close(fd);
        if (saved == EWOULDBLOCK)
            return Refuse(Problem::InUse, "is in use by another running game" +
                                              (holder.empty() ? std::string() : " (pid " + holder + ")"));
        return Refuse(Problem::Unusable, "cannot be locked (" + ErrnoText(saved) + ")");
    }
    WritePid(fd);
    Result result;
    result.lock = std::make_unique<DataFolderLock>(Key{}, folder, fd);
    return result;
}

DataFolderLock::DataFolderLock(Key, std::filesystem::path folder, int fd)
    : m_Folder(std::move(folder)), m_Fd(fd) {}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor drops the lock; the file stays so no one races on its creation.
    ::close(m_Fd);
}

} // namespace engine

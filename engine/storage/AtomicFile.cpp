/*
 * Replaces whole files so that a reader finds the old contents or the new, not a mixture. Write
 * fills a uniquely named temporary beside the target, syncs it, renames it over the target and
 * syncs the folder; syncing after the rename instead could leave the target's name on incomplete
 * data after a power loss. RemoveStaleTemporaries finds leftovers by their names alone, so
 * TempNameFor and TemporaryWriter must agree on the pattern.
 */
#include "engine/storage/AtomicFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

// Guards s_BeforeRename, which may be set on one thread while a Write on another copies it.
std::mutex s_HookMutex;
AtomicFile::BeforeRenameHook s_BeforeRename;

// Reports the current errno, so nothing that could change it may run between the failed call and
// this one.
[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " '" + path.string() + "'");
}

// Owns a file descriptor for the duration of one operation.
class Fd {
public:
    explicit Fd(int fd) : m_Fd(fd) {}
    ~Fd() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_Fd; }
    // Gives up ownership so that the destructor does not close the number again, when it might
    // already belong to a file opened by another thread.
    int release() {
        const int fd = m_Fd;
        m_Fd = -1;
        return fd;
    }

private:
    int m_Fd;
};

void WriteAll(int fd, std::string_view data, const std::filesystem::path& path) {
    while (!data.empty()) {
        // One write may take only part of the data: if 60 of 100 bytes go out, the next round
        // sends the remaining 40.
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // A signal interrupted the call before it wrote anything, so the same range is tried
            // again.
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", path);
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
}

void WriteSyncedTemp(const std::filesystem::path& temp, std::string_view contents) {
    // O_EXCL: the name is this write's own; never reuse a file someone else made.
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) ThrowErrno("cannot create", temp);
    WriteAll(fd.get(), contents, temp);
    if (::fsync(fd.get()) != 0) ThrowErrno("cannot sync", temp);
    // Closed by hand because the destructor would discard an error that close reports.
    if (::close(fd.release()) != 0) ThrowErrno("cannot close", temp);
}

// Makes the rename itself durable. Best effort: some file systems refuse fsync on folders.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    Fd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// "<file>.<pid>.<random>.tmp": two writers of one file (two threads, two processes) never share a
// temporary file, so neither can truncate or rename away the other's half-written one.
std::filesystem::path TempNameFor(const std::filesystem::path& path) {
    thread_local std::mt19937_64 s_Random{std::random_device{}()};
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%ld.%016llx.tmp", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(s_Random()));
    auto temp = path;
    temp += suffix;
    return temp;
}

// Returns a copy so that the hook runs without the lock; a hook that installed another one would
// otherwise deadlock.
AtomicFile::BeforeRenameHook CurrentHook() {
    std::lock_guard lock(s_HookMutex);
    return s_BeforeRename;
}

} // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view contents) {
    const auto folder = path.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    // The temporary sits in the target's own folder because rename cannot cross file systems.
    const auto temp = TempNameFor(path);
    try {
        WriteSyncedTemp(temp, contents);
    } catch (...) {
        // The non-throwing remove keeps a failed clean-up from replacing the exception being
        // passed on.
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw;
    }
    // Here the temporary is complete and synced, while the target still has its old contents.
    if (const auto hook = CurrentHook()) hook(path);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // The clean-up may change errno, and ThrowErrno has to report the failure of rename.
        const int saved = errno;
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        errno = saved;
        ThrowErrno("cannot replace", path);
    }
    SyncFolder(folder);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer, for ever.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        // A missing file is a normal result; other failures throw, so a caller does not mistake an
        // unreadable file for an absent one.
        if (errno == ENOENT) return std::nullopt;
        ThrowErrno("cannot open", path);
    }
    struct stat info {};
    // Inspecting the open descriptor rather than the path ensures that the file checked is the
    // file read, even if the path is replaced in between.
    if (::fstat(fd.get(), &info) != 0) ThrowErrno("cannot inspect", path);
    if (!S_ISREG(info.st_mode)) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "cannot read '" + path.string() + "': it is not a regular file");
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot read", path);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

namespace {

// The writer's pid when `name` is "<file>.<pid>.<16 hex digits>.tmp", else 0.
long TemporaryWriter(const std::string& name) {
    constexpr std::string_view k_Suffix = ".tmp";
    constexpr size_t k_RandomDigits = 16;
    // The 4 is the least that can precede the random digits: one character of file name, a dot,
    // one pid digit and a dot.
    if (name.size() < k_Suffix.size() + k_RandomDigits + 4 || !name.ends_with(k_Suffix)) return 0;
    const size_t randomEnd = name.size() - k_Suffix.size();
    const size_t randomDot = randomEnd - k_RandomDigits - 1;
    if (name[randomDot] != '.') return 0;
    for (size_t i = randomDot + 1; i < randomEnd; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return 0;
    // Searches backwards because the file's own name may contain dots: in "save.json.412.<16 hex
    // digits>.tmp" the pid is 412.
    const size_t pidDot = name.rfind('.', randomDot - 1);
    if (pidDot == std::string::npos || pidDot == 0 || pidDot + 1 == randomDot) return 0;
    long pid = 0;
    for (size_t i = pidDot + 1; i < randomDot; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i])) || pid > 1'000'000'000) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

// Signal 0 delivers nothing; kill then only checks that the process exists and may be signalled.
bool IsRunning(long pid) {
    // EPERM: it runs, as another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

std::vector<std::filesystem::path> AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> removed;
    std::error_code error;
    // Links are not followed: only files that really live in the folder go.
    std::filesystem::recursive_directory_iterator it(folder, error);
    for (const std::filesystem::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        // is_regular_file follows links, so a link to a regular file passes it and needs the
        // second test.
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        const long pid = TemporaryWriter(it->path().filename().string());
        // A leftover with this process's own pid goes too, since the system reuses pids and an
        // earlier process may have had the same one. The sweep must therefore not overlap a Write
        // by this process under the same folder.
        if (pid <= 0 || (pid != static_cast<long>(::getpid()) && IsRunning(pid))) continue;
        std::error_code ignored;
        // Only files this call really deleted are reported; one that is already gone or cannot be
        // removed is passed over.
        if (std::filesystem::remove(it->path(), ignored)) removed.push_back(it->path());
    }
    return removed;
}

void AtomicFile::SetBeforeRenameHookForTesting(BeforeRenameHook hook) {
    std::lock_guard lock(s_HookMutex);
    s_BeforeRename = std::move(hook);
}

} // namespace engine

#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and crash-safe whole-file writes for the storage layer.
class AtomicFile {
public:
    // Writes `contents` to a temporary file beside `path` ("<name>.<pid>.<random>.tmp", unique to
    // this write), flushes and fsyncs it, then renames it over `path` and fsyncs the folder. A reader, or the
    // next run after a crash, sees either the old file whole or the new one whole; of two concurrent writers,
    // the last rename wins whole. Creates missing parent folders. Throws std::system_error when the file
    // system refuses, a write past the file size limit (EFBIG, once SIGXFSZ is ignored) included;
    // the temporary file is removed then and the old file stays whole.
    static void Write(const std::filesystem::path& path, std::string_view contents);

    // The whole file, or nullopt when it does not exist. Throws std::system_error on other failures,
    // and for a path that names anything but a regular file (a FIFO, a device, a folder), which is
    // refused without waiting on it.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Removes, under `folder` and its sub-folders, the temporary files ("<file>.<pid>.<random>.tmp")
    // of writers that no longer run: what a kill during a write leaves. Files of other running
    // processes stay; those named with this process's pid are a former run's that had the same pid,
    // so call it only while holding the folder's lock, before this process writes there. Returns the
    // files removed; files that cannot be removed are skipped.
    static std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder);

    // Test hook: runs after the temporary file is complete and synced, just before the rename.
    // A hook that throws stands for a crash at that moment: the exception leaves Write, the target
    // file is untouched and the temporary file stays behind, as it would after a real crash.
    using BeforeRenameHook = std::function<void(const std::filesystem::path& target)>;
    static void SetBeforeRenameHookForTesting(BeforeRenameHook hook);
};

} // namespace engine

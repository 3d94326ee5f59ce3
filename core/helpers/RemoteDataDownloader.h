#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class WebRequestAsyncOperation;
}

namespace Corvane::Utils {

// Fetches text over HTTP with GET requests (one address or a batch), optionally saving each answer to
// a file, and reports success or failure to a callback on the main thread. No state between calls.
class RemoteDataDownloader {
public:
    using Operation = std::shared_ptr<engine::WebRequestAsyncOperation>;
    using OperationQueue = std::deque<Operation>;
    using Callback = std::function<void(const Operation& operation, bool isSucceeded)>;
    using BatchCallback =
        std::function<void(const std::shared_ptr<OperationQueue>& operations, bool isSucceeded)>;

    // Texts of the result dialog, which only an editor shows.
    static constexpr std::string_view k_Title = "Sync Remote Data";
    static constexpr std::string_view k_SuccessMessage = "Sync Succeeded Bruh :))";
    static constexpr std::string_view k_FailMessage = "Sync Failed Bruh :'(";
    static constexpr std::string_view k_OkMessage = "OK";

    RemoteDataDownloader() = delete;

    // One address. The callback comes with the completion; with autoDispose the request is released
    // after it, so the text must be read inside the callback. showEditorDialog has no effect in the game.
    static Operation Download(const std::string& remoteUrl, bool showEditorDialog, bool autoDispose,
                              Callback callback);
    // As Download, and on success writes the text to localFilePath (missing folders made, the file
    // replaced whole). A save that fails is logged and reported as a failure.
    static Operation DownloadAndSave(const std::string& remoteUrl, const std::string& localFilePath,
                                     bool showEditorDialog, bool autoDispose, Callback callback);

    // A batch: calls back exactly once, with true after the last request succeeded, or with false at
    // the first failure (the others are then aborted). No or an empty address list: logged, none.
    static std::shared_ptr<OperationQueue> Download(const std::optional<std::vector<std::string>>& remoteUrls,
                                                    bool showEditorDialog, bool autoDispose,
                                                    BatchCallback callback);
    // A batch that saves address i to path i. No list, or lists of different lengths: logged, none. Two
    // empty lists give an empty queue and no callback.
    static std::shared_ptr<OperationQueue>
    DownloadAndSave(const std::optional<std::vector<std::string>>& remoteUrls,
                    const std::optional<std::vector<std::string>>& localFilePaths, bool showEditorDialog,
                    bool autoDispose, BatchCallback callback);

    // The building blocks: one GET whose completion logs a failure and calls back.
    static Operation DownloadInternal(const std::string& remoteUrl, Callback callback);
    static Operation DownloadAndSaveInternal(const std::string& remoteUrl, const std::string& localFilePath,
                                             Callback callback);

    // Editor-only result dialogs: nothing in the game.
    static void DisplaySuccessDialog() {}
    static void DisplayFailDialog() {}
};

} // namespace Corvane::Utils

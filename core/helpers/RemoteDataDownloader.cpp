/*
 * Sends GET requests singly or in batches and reports their outcome through callbacks. Every
 * request goes through SendGet, whose completion handler judges the transfer, then the saved file
 * if a path was given, and finally calls the callback it was handed. Single calls wrap the user's
 * callback in ThenRelease. Batch calls point all their requests at one shared BatchState, which
 * reports once: when the last request has succeeded, or at the first failure, which also aborts
 * the queue.
 */
#include "core/helpers/RemoteDataDownloader.h"

#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"

#include <exception>
#include <filesystem>

namespace Corvane::Utils {
namespace {

// Shared by the completions of one batch call; they all run on the main thread.
struct BatchState {
    // The same queue is returned to the caller and passed to the callback, so both see the same
    // operations.
    std::shared_ptr<RemoteDataDownloader::OperationQueue> webRequestAsyncOperationQueue =
        std::make_shared<RemoteDataDownloader::OperationQueue>();
    // Set by the first failure and never cleared; from then on the batch ignores further
    // completions.
    bool isFailed = false;
    int succeedSyncDataCount = 0;
    std::vector<std::string> remoteUrls;
    RemoteDataDownloader::BatchCallback callback;
    bool isEditor = false; // the game is always playing
    bool showEditorDialog = false;
    bool autoDispose = false;
};

void OnBatchCompleted(BatchState& batch, bool succeeded) {
    // Aborting the queue below may complete other requests as failed. This test keeps them from
    // running the callback again or starting a second round of aborts, which is why the flag is
    // set before either happens.
    if (batch.isFailed) {
        return;
    }
    batch.isFailed = !succeeded;
    const auto& queue = batch.webRequestAsyncOperationQueue;
    if (succeeded) {
        ++batch.succeedSyncDataCount;
        // With three addresses the first two successes return here and the third one reports the
        // batch.
        if (batch.succeedSyncDataCount != static_cast<int>(batch.remoteUrls.size())) {
            return;
        }
        if (batch.callback) {
            batch.callback(queue, true);
        }
        // Disposal follows the callback, so the callback can still read the responses. Without
        // autoDispose the requests are left to the caller.
        if (batch.autoDispose) {
            for (const auto& operation : *queue) {
                operation->webRequest().Dispose();
            }
        }
        return;
    }
    if (batch.callback) {
        batch.callback(queue, false);
    }
    // Goes through the whole queue, including requests that have already finished and the one that
    // failed.
    for (const auto& operation : *queue) {
        operation->webRequest().Abort();
        if (batch.autoDispose) {
            operation->webRequest().Dispose();
        }
    }
}

std::shared_ptr<BatchState> MakeBatch(const std::vector<std::string>& remoteUrls, bool showEditorDialog,
                                      bool autoDispose, RemoteDataDownloader::BatchCallback callback) {
    auto batch = std::make_shared<BatchState>();
    batch->remoteUrls = remoteUrls;
    batch->callback = std::move(callback);
    batch->showEditorDialog = showEditorDialog;
    batch->autoDispose = autoDispose;
    return batch;
}

// Each completion shares ownership of the batch, which keeps the state alive after the starting
// call has returned. The operation is ignored because the batch reports its whole queue.
RemoteDataDownloader::Callback BatchCompletion(const std::shared_ptr<BatchState>& batch) {
    return [batch](const RemoteDataDownloader::Operation&, bool succeeded) {
        OnBatchCompleted(*batch, succeeded);
    };
}

// Runs the callback first and disposes the request afterwards, on success and failure alike.
// Batches do not use it: their early requests must stay readable until the last one is done.
RemoteDataDownloader::Callback ThenRelease(bool autoDispose, RemoteDataDownloader::Callback callback) {
    return [autoDispose, callback = std::move(callback)](const RemoteDataDownloader::Operation& operation,
                                                         bool succeeded) {
        if (callback) {
            callback(operation, succeeded);
        }
        if (autoDispose) {
            operation->webRequest().Dispose();
        }
    };
}

bool IsSucceeded(const engine::WebRequest& request) {
    // Both signs must agree: an empty error text alone is not enough without a Success result.
    const bool succeeded = request.error().empty() && request.result() == engine::WebRequestResult::Success;
    if (!succeeded) {
        engine::Log::Error("Failed: " + request.error() +
                           " - Properly there is a problem with your internet-connection Bruh");
    }
    return succeeded;
}

// The engine wrote the file on its transfer thread (whole or not at all); here only its outcome.
bool WasSaved(const engine::WebRequest& request, const std::string& localFilePath) {
    if (request.saveError().empty()) {
        return true;
    }
    engine::Log::Error("Failed to save the downloaded data to \"" + localFilePath +
                       "\": " + request.saveError());
    return false;
}

RemoteDataDownloader::Operation SendGet(const std::string& remoteUrl, const std::string& localFilePath,
                                        RemoteDataDownloader::Callback callback) {
    auto request = engine::WebRequest::Get(remoteUrl);
    // The target must be set before the request is sent. Download passes an empty path, for which
    // the handler below skips the check of the saved file.
    request->saveResponseTo(localFilePath);
    RemoteDataDownloader::Operation operation = request->SendWebRequest();
    operation->AddCompleted([localFilePath,
                             callback = std::move(callback)](engine::AsyncOperation& completed) {
        // The cast holds because this handler is added only to the operation returned by
        // SendWebRequest. The shared pointer lets the callback keep the operation beyond this
        // call.
        auto done = std::static_pointer_cast<engine::WebRequestAsyncOperation>(completed.shared_from_this());
        bool succeeded = false;
        // An exception while judging the result is logged and counts as a failure, so the callback
        // still runs and a batch learns of it. The callback itself is outside the try, so its
        // exceptions are not caught here.
        try {
            succeeded = IsSucceeded(done->webRequest());
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        }
        // A completed transfer whose file could not be written is turned into a failure, which
        // then fails its batch as well.
        if (succeeded && !localFilePath.empty()) {
            succeeded = WasSaved(done->webRequest(), localFilePath);
        }
        if (callback) {
            callback(done, succeeded);
        }
    });
    return operation;
}

} // namespace

RemoteDataDownloader::Operation RemoteDataDownloader::DownloadInternal(const std::string& remoteUrl,
                                                                       Callback callback) {
    return SendGet(remoteUrl, {}, std::move(callback));
}

RemoteDataDownloader::Operation
RemoteDataDownloader::DownloadAndSaveInternal(const std::string& remoteUrl, const std::string& localFilePath,
                                              Callback callback) {
    return SendGet(remoteUrl, localFilePath, std::move(callback));
}

RemoteDataDownloader::Operation RemoteDataDownloader::Download(const std::string& remoteUrl,
                                                               bool /*showEditorDialog*/, bool autoDispose,
                                                               Callback callback) {
    return DownloadInternal(remoteUrl, ThenRelease(autoDispose, std::move(callback)));
}

RemoteDataDownloader::Operation RemoteDataDownloader::DownloadAndSave(const std::string& remoteUrl,
                                                                      const std::string& localFilePath,
                                                                      bool /*showEditorDialog*/,
                                                                      bool autoDispose, Callback callback) {
    return DownloadAndSaveInternal(remoteUrl, localFilePath, ThenRelease(autoDispose, std::move(callback)));
}

std::shared_ptr<RemoteDataDownloader::OperationQueue>
RemoteDataDownloader::Download(const std::optional<std::vector<std::string>>& remoteUrls,
                               bool showEditorDialog, bool autoDispose, BatchCallback callback) {
    // A missing or empty list starts nothing: the result is null and the callback is not run.
    if (!remoteUrls || remoteUrls->empty()) {
        engine::Log::Error("Bruh ???");
        return nullptr;
    }
    // The batch copies the full address list before the first request is sent, so a completion is
    // measured against the final total and not against the number queued so far.
    auto batch = MakeBatch(*remoteUrls, showEditorDialog, autoDispose, std::move(callback));
    for (const auto& remoteUrl : *remoteUrls) {
        batch->webRequestAsyncOperationQueue->push_back(DownloadInternal(remoteUrl, BatchCompletion(batch)));
    }
    return batch->webRequestAsyncOperationQueue;
}

std::shared_ptr<RemoteDataDownloader::OperationQueue>
RemoteDataDownloader::DownloadAndSave(const std::optional<std::vector<std::string>>& remoteUrls,
                                      const std::optional<std::vector<std::string>>& localFilePaths,
                                      bool showEditorDialog, bool autoDispose, BatchCallback callback) {
    // Addresses and paths are paired by index, so both lists must be present and equally long;
    // otherwise nothing is sent and the callback is not run.
    if (!remoteUrls || !localFilePaths || remoteUrls->size() != localFilePaths->size()) {
        engine::Log::Error("Bruh ???");
        return nullptr;
    }
    auto batch = MakeBatch(*remoteUrls, showEditorDialog, autoDispose, std::move(callback));
    for (std::size_t i = 0; i < remoteUrls->size(); ++i) {
        batch->webRequestAsyncOperationQueue->push_back(
            DownloadAndSaveInternal((*remoteUrls)[i], (*localFilePaths)[i], BatchCompletion(batch)));
    }
    return batch->webRequestAsyncOperationQueue;
}

} // namespace Corvane::Utils

// 100 small GETs against a loopback server: sent together through the engine's web requests and
// completed by the frame loop, against the same 100 fetched one after another with blocking libcurl.
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/player/EngineReset.h"
#include "engine/player/FrameLoop.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int k_Requests = 100;
constexpr double k_Delta = 1.0 / 60.0;

// One server for the whole run. Each connection serves one request, so both sides connect every time
// (the server's kept-alive connections answer only on a 10 ms poll, which would swamp the measure).
class BenchServer {
public:
    BenchServer() {
        m_Server.set_keep_alive_max_count(1);
        m_Server.Get("/item", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("item " + req.get_param_value("i"), "text/plain");
        });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // A stop before the accept loop runs would be lost, and the join would wait forever.
        while (!m_Server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~BenchServer() {
        m_Server.stop();
        m_Thread.join();
    }
    std::string Url(int i) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + "/item?i=" + std::to_string(i);
    }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

BenchServer& Server() {
    static BenchServer server;
    return server;
}

void BM_EngineWebRequests100(benchmark::State& state) {
    BenchServer& server = Server();
    engine::detail::ResetEngine();
    std::vector<std::shared_ptr<engine::WebRequest>> requests;
    std::vector<std::shared_ptr<engine::WebRequestAsyncOperation>> operations;
    for (auto _ : state) {
        requests.clear();
        operations.clear();
        for (int i = 0; i < k_Requests; ++i) {
            requests.push_back(engine::WebRequest::Get(server.Url(i)));
            operations.push_back(requests.back()->SendWebRequest());
        }
        while (engine::detail::WebRequestSystem::runningCount() > 0) {
            engine::detail::FrameLoop::RunFrame(k_Delta);
            std::this_thread::yield(); // a game's frames leave the processor between them too
        }
        for (const auto& request : requests) {
            if (request->result() != engine::WebRequestResult::Success) {
                state.SkipWithError(request->error().c_str());
            }
        }
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_EngineWebRequests100)->Unit(benchmark::kMillisecond)->UseRealTime();

size_t Collect(char* data, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

void BM_BlockingCurl100(benchmark::State& state) {
    BenchServer& server = Server();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* handle = curl_easy_init();
    std::string text;
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &text);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, ""); // the same request the engine sends
    for (auto _ : state) {
        for (int i = 0; i < k_Requests; ++i) {
            text.clear();
            const std::string url = server.Url(i);
            curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
            if (curl_easy_perform(handle) != CURLE_OK) {
                state.SkipWithError("blocking request failed");
            }
            benchmark::DoNotOptimize(text.data());
        }
    }
    curl_easy_cleanup(handle);
}
BENCHMARK(BM_BlockingCurl100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

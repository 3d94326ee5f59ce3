#pragma once
// A small HTTP server on 127.0.0.1 and an ephemeral port, for tests of the engine's web requests and
// of what stands on them. Nothing it serves leaves the machine.
#include "engine/testing/World.h"

#include <httplib.h>

#include <functional>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nettest {

class LoopbackServer {
public:
    // Routes:
    //   GET  /say?text=T          200 with the body T
    //   GET  /missing             404 with the body "no such page"
    //   GET  /status?code=N       status N with the body "status N"
    //   GET  /close               answers a status and headers, then closes the connection
    //   GET  /slow                answers only once the test ends (never within a short time-out)
    //   GET  /gate?status=N       waits until OpenGate, then answers status N (200 when absent)
    //   GET  /bytes?n=N           N bytes of 'x' with a Content-Length
    //   GET  /chunked?n=N         N bytes of 'x' in chunks, without a Content-Length
    //   GET  /redirect            302 to /say?text=redirected
    //   GET  /loop                302 to itself
    //   GET  /to-ftp              302 to an ftp:// address
    //   GET  /header?name=H       200 with the value of request header H
    //   GET  /big-header?n=N      200 with a response header of N bytes
    //   POST /echo                200 with "<content type>|<body>"
    LoopbackServer() {
        m_Server.set_keep_alive_max_count(1);
        AddRoutes();
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // A stop before the accept loop runs would be lost, and the join would wait forever.
        while (!m_Server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LoopbackServer() {
        Release();
        m_Server.stop();
        m_Thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const noexcept { return m_Port; }
    std::string Url(const std::string& pathAndQuery) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + pathAndQuery;
    }

    // Lets the /gate handlers answer.
    void OpenGate() {
        std::lock_guard lock(m_Mutex);
        m_GateOpen = true;
        m_Signal.notify_all();
    }

private:
    static constexpr std::chrono::seconds k_HoldLimit{10};

    void Release() {
        std::lock_guard lock(m_Mutex);
        m_Released = true;
        m_GateOpen = true;
        m_Signal.notify_all();
    }

    void WaitFor(const bool& flag) {
        std::unique_lock lock(m_Mutex);
        m_Signal.wait_for(lock, k_HoldLimit, [&] { return flag; });
    }

    static std::size_t Count(const httplib::Request& req) {
        return static_cast<std::size_t>(std::stoul(req.get_param_value("n")));
    }

    void AddRoutes() {
        m_Server.Get("/say", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("text"), "text/plain");
        });
        m_Server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        m_Server.Get("/status", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.get_param_value("code"));
            res.set_content("status " + req.get_param_value("code"), "text/plain");
        });
        m_Server.Get("/close", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain",
                                             [](std::size_t, httplib::DataSink&) { return false; });
        });
        m_Server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            WaitFor(m_Released);
            res.set_content("late", "text/plain");
        });
        m_Server.Get("/gate", [this](const httplib::Request& req, httplib::Response& res) {
            WaitFor(m_GateOpen);
            res.status = req.has_param("status") ? std::stoi(req.get_param_value("status")) : 200;
            res.set_content("through the gate", "text/plain");
        });
        m_Server.Get("/bytes", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(Count(req), 'x'), "text/plain");
        });
        m_Server.Get("/chunked", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t total = Count(req);
            res.set_chunked_content_provider(
                "text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    const std::string chunk(std::min<std::size_t>(1024, total - offset), 'x');
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        m_Server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/say?text=redirected");
        });
        m_Server.Get("/loop",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        m_Server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/file");
        });
        m_Server.Get("/header", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value(req.get_param_value("name").c_str()), "text/plain");
        });
        m_Server.Get("/big-header", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Big", std::string(Count(req), 'h'));
            res.set_content("after the header", "text/plain");
        });
        m_Server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
    }

    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::condition_variable m_Signal;
    bool m_Released = false;
    bool m_GateOpen = false;
};

// A loopback port that refuses connections: bound for the object's life but never listening, so no
// other program can take it meanwhile.
class RefusingPort {
public:
    RefusingPort() : m_Socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(m_Socket); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + path;
    }

private:
    int m_Socket;
    int m_Port = 0;
};

// Runs frames until `done` holds, pausing briefly between frames so the transfer thread gets its turn.
// Gives up after a few seconds' worth of frames, so a request that never ends fails the test instead
// of hanging it.
inline bool StepUntil(engine::testing::World& world, const std::function<bool()>& done) {
    for (int frame = 0; frame < 4000 && !done(); ++frame) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

} // namespace nettest

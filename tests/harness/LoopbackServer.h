#pragma once

#include <httplib.h>

#include <string>
#include <thread>

/// A web server on a free local port, on threads of its own. Give it its handlers before the first request.
class LoopbackServer : public httplib::Server {
public:
    LoopbackServer() : m_Port(bind_to_any_port("127.0.0.1")) {
        set_keep_alive_max_count(1);
        m_Thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() override { Stop(); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

    void Stop() {
        stop();
        if (m_Thread.joinable()) m_Thread.join();
    }

    /// Promises the whole body and sends half. Then it hangs up, or with `stall` goes quiet until it is stopped.
    void SendHalf(httplib::Response& response, const std::string& body, bool stall) {
        response.set_content_provider(body.size(), "text/plain",
                                      [=, this](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset == 0) return sink.write(body.data(), body.size() / 2);
                                          std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                          return stall && is_running();
                                      });
    }

private:
    int m_Port;
    std::thread m_Thread;
};

/*
 * Carries out web requests, over libcurl for HTTP(S) and directly for local files and in-process
 * services. A request owns a `Transfer`, whose constructor picks the way by the address; the local
 * ways are done before it returns. Network transfers share one curl multi handle and have no
 * thread here: they advance only while some request is polled, and polling one advances them all.
 * Each ends in `Answered` with a status or in `Fail` with a network error.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/net/Url.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kLocalScheme = "local://";
constexpr int kStatusServerError = 500;

// The static is created on first use, so a service can register during static initialisation. The
// `std::less<>` comparison lets `find` take a string_view.
std::map<std::string, LocalService, std::less<>>& LocalServices() {
    static std::map<std::string, LocalService, std::less<>> services;
    return services;
}
constexpr size_t kMaxBodyBytes = size_t{1} << 30;
constexpr int kStatusOk = 200;
constexpr int kFirstErrorStatus = 400;
constexpr int kStatusNotFound = 404;
constexpr const char* kTimeout = "Request timeout";

/// One for all requests, so that they share connections.
CURLM* Connections() {
    static CURLM* const connections = curl_multi_init();
    return connections;
}

std::string Describe(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_OPERATION_TIMEDOUT: return kTimeout;
        default: return curl_easy_strerror(code);
    }
}

}  // namespace

// Curl holds the address of this object for its callbacks, so it must not move while the transfer
// runs. `WebRequest` keeps it behind a pointer and can itself be moved.
class WebRequest::Transfer {
public:
    Transfer(const std::string& url, const WebBody* upload, const WebOptions& options)
        : m_StallSeconds(options.stallSeconds) {
        if (url.starts_with(kFileScheme) && !upload) {
            ReadLocal(UrlDecode(url.substr(kFileScheme.size(), url.find_first_of("?#") - kFileScheme.size())));
        } else if (url.starts_with(kLocalScheme)) {
            AskLocal(url.substr(kLocalScheme.size()), upload ? *upload : WebBody{});
        } else {
            Send(url, upload, options.headers);
        }
    }
    ~Transfer() { Disconnect(); }

    bool IsDone() const { return m_Handle == nullptr; }

    void Poll() {
        if (!IsDone()) AdvanceAll();
        // Checked after advancing, so bytes that have just arrived count before a stall is
        // declared.
        if (!IsDone() && m_StallSeconds > 0 && Time::Real() - m_LastMoved > m_StallSeconds) Fail(kTimeout);
    }

    // Leaves `body` as it is, so part of an answer may remain beside the error.
    void Fail(std::string reason) {
        Disconnect();
        networkError = true;
        error = std::move(reason);
    }

    std::string body;
    std::string error;
    float progress = 0;
    int status = 0;
    bool networkError = false;

private:
    static void AdvanceAll() {
        int count = 0;
        curl_multi_perform(Connections(), &count);
        while (const CURLMsg* message = curl_multi_info_read(Connections(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value because `OnEnded` removes the handle, after which
            // curl's message is no longer valid.
            transfer->OnEnded(message->data.result);
        }
    }

    static size_t OnData(char* data, size_t, size_t size, void* self) {
        std::string& body = static_cast<Transfer*>(self)->body;
        // Taking fewer bytes than offered makes curl end the transfer with a write error, which
        // arrives in `OnEnded`.
        if (body.size() + size > kMaxBodyBytes) return 0;
        body.append(data, size);
        return size;
    }

    static int OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t sent) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (expected > 0) transfer.progress = static_cast<float>(received) / static_cast<float>(expected);
        // Bytes in both directions count, so a long upload does not stall. While connecting the
        // sum stays 0, so that time runs against the limit from `Send` on.
        if (std::exchange(transfer.m_BytesMoved, received + sent) != received + sent)
            transfer.m_LastMoved = Time::Real();
        return 0;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        // `curl_easy_setopt` is variadic and converts nothing: numbers must be passed as long or
        // curl_off_t, as the option demands.
        curl_easy_setopt(m_Handle, option, value);
    }

    void Send(const std::string& url, const WebBody* upload, std::vector<std::string> headers) {
        m_Handle = curl_easy_init();
        if (!m_Handle) return Fail("Cannot start a request");
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 10L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, 256L * 1024);
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEFUNCTION, &OnData);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
        Set(CURLOPT_XFERINFODATA, this);
        // Without this curl would never call `OnProgress`, and every transfer would seem stalled.
        Set(CURLOPT_NOPROGRESS, 0L);
        if (upload) {
            // The size must be set before the copy is made, or curl would measure the body as a C
            // string and stop at a zero byte. Curl copies it because the caller's body may be gone
            // before it is sent.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->bytes.size()));
            Set(CURLOPT_COPYPOSTFIELDS, upload->bytes.data());
            headers.push_back("Content-Type: " + upload->contentType);
        }
        for (const std::string& header : headers) m_Headers = curl_slist_append(m_Headers, header.c_str());
        Set(CURLOPT_HTTPHEADER, m_Headers);

        m_WallSpeed.emplace();
        m_LastMoved = Time::Real();
        curl_multi_add_handle(Connections(), m_Handle);
        AdvanceAll();
    }

    void AskLocal(std::string_view address, const WebBody& upload) {
        const size_t slash = std::min(address.find('/'), address.size());
        const auto service = LocalServices().find(address.substr(0, slash));
        if (service == LocalServices().end()) return Answered(kStatusNotFound);
        try {
            LocalAnswer answer = service->second(std::string(address.substr(slash)), upload);
            Answered(answer.status);
            body = std::move(answer.body);
        } catch (const std::exception& fault) {
            Log::Warning("local service {}: {}", service->first, fault.what());
            Answered(kStatusServerError);
        }
    }

    void ReadLocal(const Path& file) {
        std::optional<std::string> bytes = TryReadFile(file);
        Answered(bytes ? kStatusOk : kStatusNotFound);
        if (bytes) body = std::move(*bytes);
    }

    // An HTTP error status is still CURLE_OK here, so the server's error page stays readable in
    // `body`. The status is read before `Disconnect` frees the handle.
    void OnEnded(CURLcode result) {
        if (result != CURLE_OK) return Fail(Describe(result));
        long answer = 0;
        curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &answer);
        Disconnect();
        Answered(static_cast<int>(answer));
    }

    void Answered(int answer) {
        status = answer;
        progress = 1;
        if (status >= kFirstErrorStatus) error = "HTTP " + std::to_string(status);
    }

    // Can be called repeatedly. The handle leaves the multi handle before its cleanup, and the
    // headers are freed last because curl uses the list without copying it.
    void Disconnect() {
        if (!m_Handle) return;
        curl_multi_remove_handle(Connections(), m_Handle);
        curl_easy_cleanup(std::exchange(m_Handle, nullptr));
        curl_slist_free_all(std::exchange(m_Headers, nullptr));
        m_WallSpeed.reset();
    }

    // Set only while a network transfer runs; null means done.
    CURL* m_Handle = nullptr;
    curl_slist* m_Headers = nullptr;
    std::optional<Time::WallSpeed> m_WallSpeed;
    double m_StallSeconds;
    double m_LastMoved = 0;
    curl_off_t m_BytesMoved = 0;
};

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer) : m_Transfer(std::move(transfer)) {}
// Defined here, where `Transfer` is complete, as the unique_ptr needs. A moved-from request has no
// transfer and may only be assigned to or destroyed.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(const std::string& url, const WebOptions& options) {
    return WebRequest(std::make_unique<Transfer>(url, nullptr, options));
}

WebRequest WebRequest::Post(const std::string& url, const WebBody& body, const WebOptions& options) {
    return WebRequest(std::make_unique<Transfer>(url, &body, options));
}

bool WebRequest::IsDone() {
    m_Transfer->Poll();
    return m_Transfer->IsDone();
}

Task WebRequest::Finished() {
    while (!IsDone()) co_await Wait::Frame();
}

// Polls at least once, even with 0 seconds. After a timeout the request goes on and can be waited
// for again.
bool WebRequest::Block(double seconds) {
    constexpr int kNapMilliseconds = 20;
    for (const double end = Time::Real() + seconds; !IsDone();) {
        if (Time::Real() > end) return false;
        // Sleeps until a connection has activity or the nap is over, so the limit may be overrun
        // by about 20 ms.
        curl_multi_poll(Connections(), nullptr, 0, kNapMilliseconds, nullptr);
    }
    return true;
}

void WebRequest::Abort() {
    // A finished request keeps its result.
    if (!m_Transfer->IsDone()) m_Transfer->Fail("Request aborted");
}

float WebRequest::Progress() const {
    return m_Transfer->progress;
}
// Does not poll, so a loop on this alone would not move the request forward.
bool WebRequest::Succeeded() const {
    return m_Transfer->IsDone() && Error().empty();
}
bool WebRequest::IsNetworkError() const {
    return m_Transfer->networkError;
}
bool WebRequest::IsHttpError() const {
    return Status() >= kFirstErrorStatus;
}
int WebRequest::Status() const {
    return m_Transfer->status;
}
const std::string& WebRequest::Error() const {
    return m_Transfer->error;
}
const std::string& WebRequest::Body() const {
    return m_Transfer->body;
}
std::string WebRequest::Text() const {
    return std::string(utf8::WithoutByteOrderMark(Body()));
}

void ServeLocally(const std::string& name, LocalService service) {
    LocalServices()[name] = std::move(service);
}

}  // namespace engine

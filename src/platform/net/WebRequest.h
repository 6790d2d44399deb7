#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Task.h"
#include "platform/net/WebForm.h"

namespace engine {

struct WebOptions {
    /// It fails when no byte has moved for this many real seconds; 0 waits for ever.
    double stallSeconds = 30;
    /// Each as "Name: value".
    std::vector<std::string> headers{};
};

/// What a service in this process answers to an address "local://NAME/PATH".
struct LocalAnswer {
    int status = 200;
    std::string body;
};
/// Gets the path from its "/" and the request's body, which is empty for a GET.
using LocalService = std::function<LocalAnswer(const std::string& path, const WebBody& body)>;

/// Answers the addresses "local://NAME/..." in this process, for an offline stand-in of a remote service. A name that
/// no service has answers 404, and a service that throws answers 500. A second registration replaces the first.
void ServeLocally(const std::string& name, LocalService service);

/// One HTTP(S) request, the read of a "file://" address, where a missing file answers 404, or the answer of a local
/// service (`ServeLocally`). It starts at once,
/// makes progress whenever it is asked whether it is done, and is abandoned when it goes out of scope.
///
///     WebRequest request = WebRequest::Get(url);
///     co_await request.Finished();
class WebRequest {
public:
    static WebRequest Get(const std::string& url, const WebOptions& options = {});
    static WebRequest Post(const std::string& url, const WebBody& body, const WebOptions& options = {});
    static WebRequest Post(const std::string& url, const WebForm& form, const WebOptions& options = {}) {
        return Post(url, form.Encode(), options);
    }

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    bool IsDone();
    /// Waits frame by frame. The request must stay where it is meanwhile.
    Task Finished();
    /// Holds up the frame until it is done; false when that many real seconds pass first.
    bool Block(double seconds = std::numeric_limits<double>::infinity());
    /// Ends it as a network error.
    void Abort();

    /// Of the download, 0 to 1; 0 while its size is unknown.
    float Progress() const;
    /// Done, with neither kind of error.
    bool Succeeded() const;
    /// No whole answer came.
    bool IsNetworkError() const;
    /// The answer's status is 400 or more.
    bool IsHttpError() const;
    int Status() const;
    /// Empty without an error.
    const std::string& Error() const;
    /// What has arrived so far.
    const std::string& Body() const;
    /// The body less any byte-order mark.
    std::string Text() const;

private:
    class Transfer;

    explicit WebRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> m_Transfer;
};

}  // namespace engine

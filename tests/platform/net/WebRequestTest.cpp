#include "platform/net/WebRequest.h"

#include <gmock/gmock.h>

#include "harness/LoopbackServer.h"
#include "platform/net/Url.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {

WebRequest Finish(WebRequest request) {
    request.Block();
    return request;
}

TEST(WebRequest, TellsNetworkErrorsFromErrorStatuses) {
    LoopbackServer server;
    // Both answers stop partway through the body; the last argument decides whether the connection
    // then breaks off, a network error, or hangs until the stall limit.
    server.Get("/cut", [&](const auto&, auto& response) { server.SendHalf(response, "abcdef", false); });
    server.Get("/stall", [&](const auto&, auto& response) { server.SendHalf(response, "abcdef", true); });
    // A redirect from http to a file is not followed and counts as a network error.
    server.Get("/local", [](const auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });

    const WebRequest missing = Finish(WebRequest::Get(server.Url() + "/none"));
    EXPECT_TRUE(missing.IsHttpError() && !missing.IsNetworkError());
    for (const char* path : {"/cut", "/local"})
        EXPECT_TRUE(Finish(WebRequest::Get(server.Url() + path)).IsNetworkError()) << path;
    EXPECT_EQ(Finish(WebRequest::Get(server.Url() + "/stall", {.stallSeconds = 0.2})).Error(), "Request timeout");
    // Nothing listens at the address any more, so the request cannot even connect.
    server.Stop();
    EXPECT_TRUE(Finish(WebRequest::Get(server.Url())).IsNetworkError());
}

TEST(WebRequest, ALocalServiceAnswersInThisProcessAndAFaultIsAnErrorStatus) {
    ServeLocally("echo", [](const std::string& path, const WebBody& body) {
        // The exception does not reach the caller: it becomes status 500.
        if (path == "/fail") throw std::runtime_error("no");
        return LocalAnswer{201, path + "|" + body.bytes};
    });
    WebForm form;
    form.AddField("a", "1");
    const WebRequest posted = Finish(WebRequest::Post("local://echo/do?x", form));
    EXPECT_TRUE(posted.Succeeded());
    EXPECT_EQ(posted.Status(), 201);
    // The service gets the path with its query, then the form encoded as a=1.
    EXPECT_EQ(posted.Text(), "/do?x|a=1");
    // An address without a path hands over an empty one, not a slash.
    EXPECT_EQ(Finish(WebRequest::Get("local://echo")).Text(), "|");

    const WebRequest failed = Finish(WebRequest::Get("local://echo/fail"));
    EXPECT_TRUE(failed.IsHttpError() && !failed.IsNetworkError());
    EXPECT_EQ(failed.Status(), 500);
    EXPECT_EQ(Finish(WebRequest::Get("local://nobody/do")).Status(), 404);
}

TEST(WebRequest, PostsBothKindsOfForm) {
    LoopbackServer server;
    server.Post("/", [](const httplib::Request& request, auto& response) {
        // The place between the bars tells how the form was sent: the first is filled by a plain
        // form, the other two by a multipart one, which adding a file brings about.
        response.set_content(request.get_param_value("a b") + "|" + request.get_file_value("a b").content + "|" +
                                 request.get_file_value("picture").content,
                             "text/plain");
    });
    WebForm form;
    form.AddField("a b", "1&2=星");
    EXPECT_EQ(Finish(WebRequest::Post(server.Url(), form)).Body(), "1&2=星||");
    // The length is given because the bytes begin with a zero; line breaks and dashes are also
    // what multipart borders are made of.
    const std::string bytes("\0\r\n--", 5);
    form.AddFile("picture", bytes, "me.jpg");
    EXPECT_EQ(Finish(WebRequest::Post(server.Url(), form)).Body(), "|1&2=星|" + bytes);
}

TEST(WebRequest, ReadsLocalFiles) {
    WriteFile(DataFolder() / "50% off?", "text");
    // The name's own percent sign, space and question mark must be escaped, while the ?123 added
    // after it is a query and not part of the name.
    EXPECT_EQ(Finish(WebRequest::Get(FileUrl(DataFolder() / "50% off?") + "?123")).Body(), "text");
    EXPECT_EQ(Finish(WebRequest::Get(FileUrl(DataFolder() / "none"))).Status(), 404);
}

}  // namespace
}  // namespace engine

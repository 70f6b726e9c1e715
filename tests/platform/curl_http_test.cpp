/*
 * Fetches from a local server with canned replies and checks the body or the reason for failure.
 * Fetch starts a request with Get and then calls Poll until the callback has delivered the answer.
 */
#include "platform/curl_http.h"

#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/canned_server.h"

namespace frostrow {
namespace {

HttpResponse Fetch(HttpRequest request) {
    CurlHttp http;
    std::vector<HttpResponse> answers;
    http.Get(std::move(request),
             [&answers](HttpResponse response) { answers.push_back(std::move(response)); });
    // Get must not call back before it returns; answers arrive through Poll. The extra Poll after
    // the loop shows that none arrives twice.
    EXPECT_TRUE(answers.empty());
    for (; answers.empty(); http.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http.Poll();
    EXPECT_EQ(answers.size(), 1u);
    return answers.front();
}

std::string RedirectTo(std::string_view location) {
    return fmt::format("HTTP/1.0 302 Found\r\nLocation: {}\r\n\r\n", location);
}

TEST(CurlHttpTest, FollowsARedirectToTheBody) {
    const CannedServer server({RedirectTo("/next"), "HTTP/1.0 200 OK\r\n\r\nhello"});
    // The limit equals the length of "hello", so a body of exactly maxBytes is still accepted.
    const HttpResponse response = Fetch({.url = server.url, .maxBytes = 5});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "hello");
}

TEST(CurlHttpTest, FailsWithAReasonAndNoBody) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"HTTP/1.0 404 Not Found\r\n\r\ngone"}, "404"},
        {{"HTTP/1.0 200 OK\r\n\r\ntoo long"}, "longer than 5 bytes"},
        {{RedirectTo("ftp://127.0.0.1/")}, "protocol"},
        {{}, "Timeout"},
    };
    for (const auto& [replies, reason] : cases) {
        const CannedServer server(replies);
        // Without replies the server stays silent, so that case gets a short timeout of 0.05
        // instead of 10.
        const HttpResponse response = Fetch({server.url, replies.empty() ? 0.05f : 10, 5});
        EXPECT_THAT(response.error, testing::HasSubstr(reason));
        EXPECT_EQ(response.body, "");
    }
    EXPECT_THAT(Fetch({"file:///etc/hostname"}).error, testing::HasSubstr("protocol"));
}

}  // namespace
}  // namespace frostrow

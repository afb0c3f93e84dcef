/*
 * Runs the HTTP client against a server on the loopback interface and checks its answers, its
 * failures and its refusals. A request is started with Get, and its callback runs only from a
 * later Poll, on the polling thread. Fetch wraps that pair into a waiting call, while the refusal
 * tests call both by hand to see that nothing is answered inside Get. The paths that the server
 * has seen show whether a connection was made.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "platform/http/curl_http.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class HttpTest : public WorldTest {
 protected:
  // Polls as the game does, once a frame, and notes the longest poll.
  HttpResponse Fetch(const std::string& url) {
    std::optional<HttpResponse> answer;
    http.Get(url, {&world, [&answer](const HttpResponse& response) { answer = response; }});
    // Far longer than the client's own 800 ms limit, so even the hanging path should end with the
    // client's answer and not with this deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer && std::chrono::steady_clock::now() < deadline) {
      const auto before = std::chrono::steady_clock::now();
      http.Poll();
      longestPoll = std::max(longestPoll, std::chrono::steady_clock::now() - before);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A client that never calls back yields a response with an error text, so the test fails with
    // a message instead of looping for ever.
    return answer.value_or(HttpResponse{.error = "no answer at all"});
  }

  LoopbackServer server{[](const std::string& path) -> LoopbackServer::Reply {
    if (path == "/ok") return {.body = "hello"};
    if (path == "/broken") return {.status = 500, .body = "oops"};
    if (path == "/rubbish") return {.rubbish = true};
    if (path == "/hang") return {.hang = true};
    if (path == "/large") return {.body = std::string(5000, 'x')};
    return {.status = 404};
  }};
  // The limits are small so that the tests stay quick: /hang runs into the 800 ms, and the 5000
  // bytes of /large exceed the 4096. Declared after the server, the client is destroyed before it.
  platform::CurlHttp http{{.timeoutMs = 800, .connectTimeoutMs = 500, .maxBytes = 4096}};
  std::chrono::steady_clock::duration longestPoll{};
};

TEST_F(HttpTest, AnAnswerComesBackWithItsBody) {
  const HttpResponse answer = Fetch(server.Url("/ok"));
  EXPECT_TRUE(answer.Ok()) << answer.error;
  EXPECT_EQ(answer.text, "hello");
  EXPECT_EQ(answer.status, 200);
}

TEST_F(HttpTest, FailuresAreReportedAndNoPollWaitsForTheNetwork) {
  struct Case {
    const char* path;
    int status;
  };
  // Status 0 means that no valid status arrived. For /large the 200 came before the body grew too
  // long, so the status alone does not tell success; Ok() has to be asked.
  for (const Case& c : {Case{"/broken", 500}, Case{"/rubbish", 0}, Case{"/hang", 0}, Case{"/large", 200}}) {
    const HttpResponse answer = Fetch(server.Url(c.path));
    EXPECT_FALSE(answer.Ok()) << c.path;
    EXPECT_FALSE(answer.error.empty()) << c.path;
    EXPECT_EQ(answer.status, c.status) << c.path;
  }
  EXPECT_LT(longestPoll, std::chrono::milliseconds(50));
  EXPECT_FALSE(http.IsBusy());
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", ""}) {
    bool answered = false;
    http.Get(url, {&world, [&answered](const HttpResponse& response) {
                     answered = true;
                     EXPECT_FALSE(response.Ok());
                   }});
    EXPECT_FALSE(answered) << "answered inside Get";
    http.Poll();
    EXPECT_TRUE(answered) << url;
  }
  EXPECT_TRUE(server.Paths().empty());
}

TEST_F(HttpTest, AnOfflineDeviceRefusesEveryRequestWithoutAConnection) {
  platform::CurlHttp offline{{.offline = true}};
  std::optional<HttpResponse> answer;
  offline.Get(server.Url("/ok"), {&world, [&answer](const HttpResponse& response) { answer = response; }});
  EXPECT_FALSE(answer) << "answered inside Get";
  offline.Poll();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->Ok());
  EXPECT_FALSE(offline.IsBusy());
  EXPECT_TRUE(server.Paths().empty());
}

TEST_F(HttpTest, AnAnswerForAnOwnerThatIsGoneIsDropped) {
  Object& owner = world.Create("Owner");
  bool answered = false;
  http.Get(server.Url("/ok"), {&owner, [&answered](const HttpResponse&) { answered = true; }});
  owner.DestroyImmediate();
  // This fetch polls the same client, which gives the earlier request time to finish and its
  // callback a chance to run wrongly.
  const HttpResponse other = Fetch(server.Url("/ok"));
  EXPECT_TRUE(other.Ok());
  EXPECT_FALSE(answered);
}

}  // namespace

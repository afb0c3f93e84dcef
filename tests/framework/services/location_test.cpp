/*
 * Runs the location service against a loopback HTTP server through a curl client, checking how a
 * country lookup leads on to a world time request. The fixture points both service URLs at the
 * server, and Start polls the client until the replies are in. The handler picks a body by path,
 * so the path given to Start chooses the scenario. The paths the server received then show which
 * requests were made.
 */
#include <gmock/gmock.h>

#include "engine/ports/platform.h"
#include "framework/services/location_service.h"
#include "platform/http/curl_http.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class LocationTest : public WorldTest {
 protected:
  LocationTest() { world.platform.http = http; }
  LocationService& Start(const std::string& geolocation) {
    Object& holder = world.Create("Location");
    LocationService& location = holder.Add<LocationService>();
    location.serverURL = server.Url(geolocation);
    location.worldTimeURL = server.Url("/api/timezone/");
    location.RefeshLocation();
    // At least two rounds run even when the client reports idle at once, and the limit of 400
    // rounds with 2 ms sleeps keeps a stuck request from hanging the test.
    for (int i = 0; i < 400 && (http->IsBusy() || i < 2); ++i) {
      http->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return location;
  }

  std::mutex mutex;
  std::string clock = R"({"utc_datetime":"2027-01-04T10:00:00Z","datetime":"2027-01-04T19:00:00+09:00"})";
  // The handler uses mutex and clock, so both are declared before the server and outlive it.
  LoopbackServer server{[this](const std::string& path) -> LoopbackServer::Reply {
    std::lock_guard lock(mutex);
    if (path == "/ok") return {.body = R"({"status":"success","countryCode":"JP","timezone":"Asia/Tokyo"})"};
    if (path == "/fail") return {.body = R"({"status":"fail","countryCode":"JP","timezone":"Asia/Tokyo"})"};
    if (path == "/climb") return {.body = R"({"status":"success","countryCode":"JP","timezone":"../../admin?x=1"})"};
    if (path == "/api/timezone/Asia/Tokyo") return {.body = clock};
    return {.status = 404};
  }};
  std::shared_ptr<platform::CurlHttp> http = std::make_shared<platform::CurlHttp>();
};

TEST_F(LocationTest, TheCountryAndThenTheWorldTimeArrive) {
  LocationService& location = Start("/ok");
  EXPECT_EQ(location.GetCountryCode(), "JP");
  ASSERT_TRUE(location.isWorldTimeSuccess);
  EXPECT_EQ(location.CurWorldTime(), kNow);
}

// The refused reply still names JP, so getting US shows that a failed status discards the country
// as well.
TEST_F(LocationTest, AFailedReplyFallsBackToTheLanguageAndAsksNoClock) {
  LocationService& location = Start("/fail");
  EXPECT_EQ(location.GetCountryCode(), "US");
  EXPECT_FALSE(location.isInit);
  EXPECT_THAT(server.Paths(), testing::ElementsAre("/fail"));
}

// A refused zone stops only the clock request; the lookup itself still counts as initialised.
TEST_F(LocationTest, TheReplysZoneCannotLeaveTheClocksPath) {
  LocationService& location = Start("/climb");
  EXPECT_TRUE(location.isInit);
  EXPECT_FALSE(location.isWorldTimeSuccess);
  EXPECT_THAT(server.Paths(), testing::ElementsAre("/climb"));
  for (const char* zone : {"Europe/Paris", "America/Argentina/Buenos_Aires", "Etc/GMT+5"})
    EXPECT_TRUE(LocationService::IsZoneName(zone)) << zone;
  for (const char* zone : {"", "/etc", "a//b", "..", "a/../b", "a?b", "http://x", "a b"})
    EXPECT_FALSE(LocationService::IsZoneName(zone)) << zone;
}

TEST_F(LocationTest, AnUnreadableTimeCountsAsNoReply) {
  // Set before Start, because the handler reads clock when the time request comes in.
  clock = R"({"utc_datetime":"soon"})";
  LocationService& location = Start("/ok");
  EXPECT_FALSE(location.isWorldTimeSuccess);
  EXPECT_FALSE(location.CurWorldTime());
}

TEST(LanguageTest, LanguagesGiveCountries) {
  EXPECT_EQ(ISystemLanguageExtensions::ToCountryCode("French"), "FR");
  EXPECT_EQ(ISystemLanguageExtensions::ToCountryCode("Hindi"), "US");
  EXPECT_EQ(ISystemLanguageExtensions::ToCountryCode("Dutch"), "BE");
}

}  // namespace

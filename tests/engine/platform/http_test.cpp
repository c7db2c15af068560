/*
 * Runs Http requests against a local HTTPS server and checks how each one ends. A test starts a
 * request with Http::Get or Fetch, moves it on through the Http::Update calls in PollUntil, and
 * lets engine time go by with Pass, so that a time-out comes only where a test brings it on. The
 * server records the requests that reach it, which shows what was never sent.
 */
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "support/engine_test.h"
#include "support/https_server.h"

#include <dlfcn.h>

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class HttpTest : public Testing::EngineTest {
protected:
    /// The clock stands still meanwhile, so a busy machine cannot bring on a time-out.
    static void PollUntil(auto condition) {
        // Measured in real time, as engine time does not move here: a condition that never comes
        // true throws instead of looping for ever.
        const auto limit = std::chrono::steady_clock::now() + 30s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("it never happened");
            Http::Update();
        }
    }

    static void Pass(int seconds) {
        // All the ticks go by before the one Update, which therefore sees the whole time passed at
        // once.
        for (int tick = 0; tick < seconds * Time::ticksPerSecond; ++tick) Time::Tick();
        Http::Update();
    }

    static std::shared_ptr<HttpRequest> Fetch(const std::string& url, const HttpOptions& options = {}) {
        const auto request = Http::Get(url, options);
        PollUntil([&] { return request->isDone(); });
        return request;
    }

    Testing::HttpsServer server;
};

TEST_F(HttpTest, SendsHeadersAndFollowsARedirect) {
    // The length is given because the text holds a zero byte: without it the string would end
    // after "pack", and a body cut there would go unnoticed.
    const std::string bytes("pack\0age", 8);
    server.Serve("/old?id=1", {.status = 302, .body = "moved", .headers = {{"Location", "/new"}, {"X-Old", "1"}}});
    server.Serve("/new", {.body = bytes, .headers = {{"X-Kind", "berry"}}});

    const auto request = Fetch(server.Url("/old?id=1"), {.headers = {{"User-Agent", "Pimlo"}}});
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->body(), bytes);
    EXPECT_EQ(request->Header("x-KIND"), "berry");
    // The headers are those of the final response alone; the redirect's own are not kept.
    EXPECT_EQ(request->Header("X-Old"), "");
    EXPECT_EQ(server.requests().back().headers.at("User-Agent"), "Pimlo");
}

TEST_F(HttpTest, TellsAnErrorStatusFromABrokenConnection) {
    // The second answer breaks off after 4 of its 10 bytes, so its progress must stay below 1.
    server.ServeInTurn("/file", {{.status = 500}, {.body = "0123456789", .breakAfter = 4}});

    const auto refused = Fetch(server.Url("/file"));
    EXPECT_TRUE(refused->isHttpError());
    EXPECT_FALSE(refused->isNetworkError());
    EXPECT_EQ(refused->error(), "HTTP 500");

    const auto broken = Fetch(server.Url("/file"));
    EXPECT_TRUE(broken->isNetworkError());
    EXPECT_LT(broken->progress(), 1);
}

TEST_F(HttpTest, ReportsProgressAndLetsASlowDownloadOutlastTheTimeout) {
    server.Serve("/file", {.body = std::string(1000, 'x'), .stallAfter = 250});
    const auto request = Http::Get(server.Url("/file"), {.timeout = 30});
    PollUntil([&] { return request->progress() >= 0.25f; });
    // Twice the time-out passes, yet the request lives on, because part of the body has already
    // arrived. A server that sends nothing is timed out in the next test.
    Pass(60);
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->progress(), 0.25f);

    server.Release();
    PollUntil([&] { return request->isDone(); });
    EXPECT_EQ(request->progress(), 1);
}

TEST_F(HttpTest, ASilentServerTimesOut) {
    server.Serve("/file", {.silent = true});
    const auto request = Http::Get(server.Url("/file"), {.timeout = 30});
    // Waits until the server has the request, so that what runs out is the wait for an answer. The
    // clock has not moved yet: 29 s are too few, and one more makes the 30.
    PollUntil([&] { return !server.requests().empty(); });
    Pass(29);
    EXPECT_FALSE(request->isDone());
    Pass(1);
    EXPECT_EQ(request->error(), "Request timeout");
}

TEST_F(HttpTest, ListenersHearEveryEndOnceAndMayStartTheNextRequest) {
    server.Serve("/next", {.body = "next"});
    std::vector<std::string> heard;
    const auto request = Http::Get(server.Url("/first"));
    request->OnDone.Add(unowned, [&](const HttpRequest& done) {
        heard.push_back(done.error());
        // Nobody holds this one: its listener keeps it going.
        Http::Get(server.Url("/next"))->OnDone.Add(unowned, [&](const auto& next) { heard.push_back(next.body()); });
    });
    // Abort ends the request at once, but its listener is told only in a later Update, so nothing
    // has been heard yet.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_THAT(heard, IsEmpty());

    // With neither a holder nor a listener this request is dropped. Neither it nor the aborted one
    // reaches the server, which leaves /next as the single request counted below.
    Http::Get(server.Url("/forgotten"));
    PollUntil([&] { return heard.size() == 2; });
    // Gives a listener called twice the chance to show.
    Pass(1);
    EXPECT_THAT(heard, ElementsAre("Request aborted", "next"));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpTest, RefusesWhatIsNotVerifiedHttps) {
    server.Serve("/file", {.body = "secret"});
    server.Serve("/downgrade", {.status = 302, .headers = {{"Location", "http://127.0.0.1:1/"}}});
    // The last colon is the one before the port, which is kept with it to build the same address
    // under another host name.
    const std::string port = server.Url().substr(server.Url().rfind(':'));

    EXPECT_THAT(Fetch("file:///etc/passwd")->error(), HasSubstr("protocol"));
    EXPECT_THAT(Fetch(server.Url("/downgrade"))->error(), HasSubstr("protocol"));
    EXPECT_THAT(Fetch("https://localhost" + port + "/file")->error(), HasSubstr("certificate"));
    // Comes last, as from here on even the server's own address is refused.
    Http::TrustOnly("");
    EXPECT_THAT(Fetch(server.Url("/file"))->error(), HasSubstr("certificate"));
    // Only /downgrade got through: the others fail on their protocol or in the handshake, before a
    // request is sent.
    EXPECT_EQ(server.requests().size(), 1u);
}

// The address is taken by value, since a reference to the caller's temporary would dangle once the
// routine is suspended. `text` must outlive the routine.
Routine Download(std::string url, std::string* text) {
    const auto request = Http::Get(url);
    co_await request->finished();
    *text = request->body();
}

TEST_F(HttpTest, ARoutineCanAwaitARequest) {
    server.Serve("/file", {.body = "berries"});
    std::string text;
    Node::Create("Host")->Add<Component>()->StartRoutine(Download(server.Url("/file"), &text));
    RunUntil([&] { return !text.empty(); }, 300);
    EXPECT_EQ(text, "berries");
}

// The errors must come without libcurl being loaded. RTLD_NOLOAD only asks whether it already is,
// so the last check holds only while nothing else in the process has loaded it.
TEST_F(HttpTest, AnAddressThatCannotBeFetchedFailsWithoutLoadingTheLibrary) {
    const char* const cases[][2] = {{"/store/apps/details?id=game", "bad/illegal format"},
                                    {"", "missing URL"},
                                    {"ftp://127.0.0.1/file", "Unsupported protocol"}};
    for (const auto& [url, error] : cases) {
        std::vector<std::string> heard;
        const auto request = Http::Get(url);
        request->OnDone.Add(this, [&](const HttpRequest& done) { heard.push_back(done.error()); });
        // Even an address that is refused outright fails in a later Update and not within Get,
        // which leaves time to add a listener.
        EXPECT_FALSE(request->isDone()) << url;
        PollUntil([&] { return request->isDone(); });
        Http::Update();
        EXPECT_THAT(heard, ElementsAre(HasSubstr(error))) << url;
    }
    // Its libraries would take megabytes of every start that asks the store for nothing.
    EXPECT_EQ(dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(HttpTest, AnOfflineDeviceContactsNobody) {
    Device::SetReachability(Reachability::NotReachable);
    EXPECT_TRUE(Fetch(server.Url("/file"))->isNetworkError());
    EXPECT_THAT(server.requests(), IsEmpty());
}

}

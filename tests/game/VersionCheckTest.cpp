// The new-version notice of the main menu, against a web server on the loopback interface
// and the real HTTP client.
#include "support/Harness.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/core/Scene.hpp"
#include "engine/net/CurlHttpClient.hpp"
#include "game/menus/VersionCheck.hpp"

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace {
// Runs the main menu's version check against a small HTTP server inside the test process.
// VersionServer answers fixed texts from its own thread, and MainMenuOnline points the settings at
// one of its addresses, puts in the real client and loads the menu. waitForTheReply() then
// alternates real sleeping with game frames until the client is idle. After that the tests read
// the fetched text and see whether the panel is open. The server is created before the menu, so it
// outlives it.
const char* const kNotice = "VersionNotice/VersionPanel";

// Serves version texts from its own thread.
class VersionServer {
public:
    explicit VersionServer(const std::string& current) {
        serve("/same", current);
        // The same version with a line end counts as a different text, because the comparison
        // trims nothing.
        serve("/same-line-end", current + "\n");
        serve("/older", "0.9.0");
        serve("/newer", "9.0.0");
        server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("Server trouble", "text/plain");
        });
        // The system picks a free port, so test programs running side by side do not compete for
        // one. Binding happens here, before the thread starts, so port_ is known by the time url()
        // is called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The constructor returns only once the server reports that it is running, so no request
        // can come too early and the destructor has a running server to stop.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~VersionServer() {
        // Stopping makes the listening call in the thread return. The join must follow, since
        // destroying a std::thread that is still joinable ends the program.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // An address on the loopback interface where nothing listens.
    std::string deadUrl() const { return "http://127.0.0.1:1/version.txt"; }

private:
    void serve(const std::string& path, const std::string& body) {
        // The handler is called long after this function has returned, so it holds its own copy of
        // the body.
        server_.Get(path, [body](const httplib::Request&, httplib::Response& res) { res.set_content(body, "text/plain"); });
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// The main menu with the real HTTP client and the version file at `url`.
class MainMenuOnline {
    // Members are destroyed in reverse order, so standing before h keeps this object alive while
    // the game, which is given a pointer to it, shuts down.
    eng::Settings settings_; // outlives the game below

public:
    Harness h;

    explicit MainMenuOnline(const std::string& url) {
        // One file per test process: the test programs run side by side.
        const std::string overrides =
            ::testing::TempDir() + "/plinkora-version-settings-" + std::to_string(getpid()) + ".json";
        // The unnamed stream is closed at the end of this statement, so the file is complete when
        // the next one reads it.
        std::ofstream(overrides) << nlohmann::json{{"versionUrl", url}}.dump();
        settings_ = eng::Settings::load(std::string(PLINKORA_ASSETS) + "/settings.json", overrides);
        std::remove(overrides.c_str());
        eng::Settings::install(&settings_);
        // The Harness is already built at this point, so both the settings and the client are
        // exchanged before the menu scene is loaded and can ask for the version.
        h.engine().services().http = std::make_unique<eng::CurlHttpClient>();
        h.load("MainMenu");
    }

    // Plays frames until the version text has come back and been looked at.
    void waitForTheReply() {
        // These frames let the menu send its request; before that the client is not busy and the
        // loop would end at once.
        h.step(2);
        // The server answers in real time, not in game time, hence the sleep. 500 tries of 10 ms
        // give it at least five seconds.
        for (int tries = 0; tries < 500 && eng::Services::theHttp().busy(); ++tries) {
            std::this_thread::sleep_for(10ms);
            h.step();
        }
        ASSERT_FALSE(eng::Services::theHttp().busy()) << "no reply from the loopback server";
        h.step(2);
    }
    game::VersionCheck& check() { return *h.find("VersionNotice")->getComponent<game::VersionCheck>(); }
    bool noticeShown() { return h.find(kNotice)->activeSelf(); }
};

std::string currentVersion() {
    return eng::Settings::load(std::string(PLINKORA_ASSETS) + "/settings.json").text("buildVersion");
}
} // namespace

TEST(VersionCheck, AnyDifferenceInTheFetchedTextOpensTheNotice) {
    VersionServer server(currentVersion());
    struct Case {
        std::string url;
        bool opens;
        std::string fetched;
    };
    const std::vector<Case> cases{
        {server.url("/same"), false, currentVersion()},
        {server.url("/same-line-end"), true, currentVersion() + "\n"},
        {server.url("/older"), true, "0.9.0"},
        {server.url("/newer"), true, "9.0.0"},
        {server.url("/broken"), false, "Server trouble"}, // a server error: the body is kept, nothing opens
        {server.deadUrl(), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        MainMenuOnline menu(c.url);
        menu.waitForTheReply();
        EXPECT_EQ(menu.check().URL, c.url);
        EXPECT_EQ(menu.check().CurVersion, currentVersion());
        EXPECT_EQ(menu.check().latsetVersion, c.fetched);
        EXPECT_EQ(menu.noticeShown(), c.opens);
    }
}

TEST(VersionCheck, TheNoticeOffersTheStorePageAndClosesWhenAsked) {
    VersionServer server(currentVersion());
    MainMenuOnline menu(server.url("/older"));
    menu.waitForTheReply();
    ASSERT_TRUE(menu.noticeShown());
    menu.h.runSeconds(0.6f); // slid in
    EXPECT_TRUE(menu.h.find(kNotice)->getComponent<eng::Animator>()->isInState("open"));

    ASSERT_TRUE(menu.h.click("VersionNotice/VersionPanel/Card/UpdateButton"));
    // Comparing the whole list also shows that the page was opened exactly once.
    EXPECT_EQ(eng::Services::theLinks().opened(), std::vector<std::string>{eng::Settings::current().text("storePageUrl")});
    EXPECT_TRUE(menu.noticeShown()) << "going to the store leaves the notice open";

    ASSERT_TRUE(menu.h.click("VersionNotice/VersionPanel/Card/LaterButton"));
    // The panel must still be active after 0.2 s and be gone after 0.35 s, which brackets the
    // length of its closing slide.
    menu.h.runSeconds(0.2f);
    EXPECT_TRUE(menu.noticeShown()) << "still sliding out";
    menu.h.runSeconds(0.15f);
    EXPECT_FALSE(menu.noticeShown());
}

/*
 * Builds the set of outside services the game uses and gives the rest of the code one place to
 * reach it. One factory makes the working kind, the other makes fakes and recorders around a store
 * the caller supplies. A set must be installed before the accessors are used.
 */
#include "engine/app/Services.hpp"

#include "engine/ads/HouseAds.hpp"
#include "engine/ads/ScriptedAds.hpp"
#include "engine/device/RecordingVibration.hpp"
#include "engine/device/SdlVibration.hpp"
#include "engine/net/CurlHttpClient.hpp"
#include "engine/net/FakeHttpClient.hpp"
#include "engine/net/RecordingLinkOpener.hpp"
#include "engine/net/SdlLinkOpener.hpp"
#include "engine/store/SqliteStore.hpp"

#include <stdexcept>

namespace eng {
namespace {
// Not owned: whoever installs a set must keep it alive while it is current, and may install
// nullptr to withdraw it.
Services* g_current = nullptr;
}

std::unique_ptr<Services> Services::real(const std::string& storePath) {
    auto s = std::make_unique<Services>();
    s->store = std::make_unique<SqliteStore>(storePath);
    s->http = std::make_unique<CurlHttpClient>();
    s->links = std::make_unique<SdlLinkOpener>();
    s->vibration = std::make_unique<SdlVibration>();
    s->ads = std::make_unique<HouseAds>(HouseAds::Config{});
    return s;
}

std::unique_ptr<Services> Services::doubles(std::unique_ptr<KeyValueStore> store) {
    auto s = std::make_unique<Services>();
    s->store = std::move(store);
    s->http = std::make_unique<FakeHttpClient>();
    s->links = std::make_unique<RecordingLinkOpener>();
    s->vibration = std::make_unique<RecordingVibration>();
    s->ads = std::make_unique<ScriptedAds>();
    return s;
}

void Services::install(Services* services) { g_current = services; }

Services& Services::current() {
    if (!g_current) throw std::logic_error("no services installed");
    return *g_current;
}

// Each accessor goes through current(), so it throws logic_error while nothing is installed. Its
// reference lasts no longer than the installed set.
KeyValueStore& Services::theStore() { return *current().store; }
HttpClient& Services::theHttp() { return *current().http; }
LinkOpener& Services::theLinks() { return *current().links; }
Vibration& Services::theVibration() { return *current().vibration; }
AdNetwork& Services::theAds() { return *current().ads; }

} // namespace eng

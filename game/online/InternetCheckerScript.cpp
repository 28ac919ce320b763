/*
 * Fetches one page and turns the reply into an online or offline verdict. A check runs GetRequest,
 * which waits for the reply, sets internetStatus and only then invokes finishedInternetCheck, so
 * that listeners can read the verdict through GetResult. Listeners stay registered across checks
 * until RemoveListener drops them all. Awake settles the address before Start launches the first
 * check.
 */
#include "game/online/InternetCheckerScript.hpp"

#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/core/Log.hpp"
#include "engine/reflect/TypeBuilder.hpp"

#include <memory>
#include <optional>

namespace game {

void InternetCheckerScript::describe(eng::TypeBuilder<InternetCheckerScript>& t) {
    t.field("finishedInternetCheck", &InternetCheckerScript::finishedInternetCheck)
        .field("internetStatus", &InternetCheckerScript::internetStatus)
        .field("uri", &InternetCheckerScript::uri)
        .operation("StartInternetCheck", &InternetCheckerScript::StartInternetCheck)
        .operation("RemoveListener", &InternetCheckerScript::RemoveListener);
}

// A page named in the scene wins over the game's setting.
void InternetCheckerScript::Awake() {
    if (uri.empty()) uri = eng::Settings::current().text("connectivityUrl");
}

void InternetCheckerScript::Start() { StartInternetCheck(); }

void InternetCheckerScript::StartInternetCheck() { startRoutine(GetRequest(uri)); }

void InternetCheckerScript::addListener(std::function<void()> listener) {
    finishedInternetCheck.addListener(std::move(listener));
}

void InternetCheckerScript::RemoveListener() { finishedInternetCheck.removeAllListeners(); }

eng::Routine InternetCheckerScript::GetRequest(std::string url) {
    std::string html;
    // The reply is held apart from the component, so one that comes after the screen has
    // gone touches nothing.
    auto reply = std::make_shared<std::optional<eng::HttpResponse>>();
    eng::Services::theHttp().get(url, [reply](const eng::HttpResponse& response) { *reply = response; });
    while (!reply->has_value()) co_await eng::nextFrame();
    const eng::HttpResponse& response = **reply;
    // The log shows just the part after the last slash: "a/b/page" gives "page". Without a slash,
    // rfind returns npos, npos + 1 wraps to 0 and the whole address is kept.
    const std::string page = url.substr(url.rfind('/') + 1);
    // With an error set, html stays empty, and that alone makes the verdict offline; an empty body
    // has the same effect.
    if (!response.error.empty()) {
        eng::Log::write(page + ": Error: " + response.error);
    } else {
        eng::Log::write(page + ":\nReceived: " + response.body);
        html = response.body.substr(0, kKeptCharacters);
    }
    internetStatus = checkIfInternetAvilable(html);
    finishedInternetCheck.invoke();
}

bool InternetCheckerScript::checkIfInternetAvilable(const std::string& HtmlText) { return !HtmlText.empty(); }

} // namespace game

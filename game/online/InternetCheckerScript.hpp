#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/EventBinding.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <functional>
#include <string>

namespace game {

// The connectivity probe: fetches one web page, the leaderboard service's home page, and
// counts the device online when a server answered it with any text at all, whatever the
// status. Every check that ends sets the verdict and raises `finishedInternetCheck`.
class InternetCheckerScript : public eng::Component {
public:
    // The share of the page that is kept to decide on.
    static constexpr size_t kKeptCharacters = 80;

    eng::EventBinding finishedInternetCheck;
    bool internetStatus = false;
    // The setting "connectivityUrl" unless the scene names a page.
    std::string uri;

    static void describe(eng::TypeBuilder<InternetCheckerScript>& t);

    void Awake() override;
    void Start() override;

    void StartInternetCheck();
    void addListener(std::function<void()> listener);
    void RemoveListener();
    bool GetResult() const { return internetStatus; }
    eng::Routine GetRequest(std::string url);
    static bool checkIfInternetAvilable(const std::string& HtmlText);
};

} // namespace game

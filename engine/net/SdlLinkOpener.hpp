#pragma once
#include "engine/net/LinkOpener.hpp"

namespace eng {

// Opens links with the system's handler (browser, store app) through SDL.
class SdlLinkOpener : public LinkOpener {
private:
    void launch(const std::string& url) override;
};

} // namespace eng

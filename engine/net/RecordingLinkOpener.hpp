#pragma once
#include "engine/net/LinkOpener.hpp"

namespace eng {

// The link test double: records the links and opens nothing.
class RecordingLinkOpener : public LinkOpener {
private:
    void launch(const std::string&) override {}
};

} // namespace eng

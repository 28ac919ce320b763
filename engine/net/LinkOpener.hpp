#pragma once
#include <string>
#include <vector>

namespace eng {

// Opens external links (the store page, the studio's social pages). Every link asked
// for is recorded here, whichever implementation opens it, for the state dump.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Records url and hands it to the device.
    void open(const std::string& url) {
        opened_.push_back(url);
        launch(url);
    }
    // Every link opened so far, in order.
    const std::vector<std::string>& opened() const { return opened_; }

private:
    // Shows url outside the game (browser, store app).
    virtual void launch(const std::string& url) = 0;

    std::vector<std::string> opened_;
};

} // namespace eng

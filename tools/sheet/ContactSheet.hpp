#pragma once
#include <memory>
#include <string>

struct SDL_Surface;

namespace sheet {

// Screenshots laid out in a grid of small copies, left to right and top to bottom, each
// framed by a dark gap, and saved as one PNG.
class ContactSheet {
public:
    ContactSheet(int columns, int rows, int thumbWidth, int thumbHeight);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // Puts the PNG at `path` into the next cell; false (the cell left dark) when it cannot
    // be read.
    bool add(const std::string& path);
    // Writes the sheet; false when the file cannot be written whole.
    bool save(const std::string& path) const;

private:
    static constexpr int kGap = 6;
    int columns_, thumbWidth_, thumbHeight_;
    int next_ = 0;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> sheet_;
};

} // namespace sheet

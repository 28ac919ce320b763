#pragma once

namespace eng {

// The web build has no shared libraries to open: the picture, text and sound libraries are
// linked into the program, and their functions are found here by name.
class BrowserLibraries {
public:
    // The function called `name`; nullptr when it is not linked in.
    static void* find(const char* name);
};

} // namespace eng

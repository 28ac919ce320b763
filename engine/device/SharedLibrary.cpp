#include "engine/device/SharedLibrary.hpp"

#include "engine/core/Log.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include "engine/device/BrowserLibraries.hpp"
#endif

namespace eng {

#ifdef __EMSCRIPTEN__
// Everything the web build uses is linked in: there is no file to open.
SharedLibrary::SharedLibrary(const char* file, const char* purpose) : file_(file), purpose_(purpose) {}

SharedLibrary::~SharedLibrary() = default;

void* SharedLibrary::lookup(const char* name) {
    void* found = BrowserLibraries::find(name);
    if (!found && problem_.empty()) problem_ = std::string(name) + " is not linked into the web build";
    return found;
}
#else
SharedLibrary::SharedLibrary(const char* file, const char* purpose) : file_(file), purpose_(purpose) {
    handle_ = SDL_LoadObject(file);
    if (!handle_) problem_ = SDL_GetError();
}

SharedLibrary::~SharedLibrary() {
    if (handle_) SDL_UnloadObject(handle_);
}

void* SharedLibrary::lookup(const char* name) {
    if (!handle_) return nullptr;
    void* found = SDL_LoadFunction(handle_, name);
    if (!found && problem_.empty()) problem_ = std::string(name) + " is missing from it";
    return found;
}
#endif

bool SharedLibrary::usable() {
    if (problem_.empty()) return true;
    if (!told_) Log::write("no " + purpose_ + ": the library " + file_ + " is missing or unusable (" + problem_ + ")");
    told_ = true;
    return false;
}

} // namespace eng

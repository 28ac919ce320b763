/*
 * Opens a library through SDL and keeps the first failure, from opening or from a lookup, as the
 * reason that usable() logs once.
 */
#include "engine/device/SharedLibrary.hpp"

#include "engine/core/Log.hpp"

#include <SDL.h>

namespace eng {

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
    // Later missing names leave the first one in place, so the log names the function that failed
    // first.
    if (!found && problem_.empty()) problem_ = std::string(name) + " is missing from it";
    return found;
}

bool SharedLibrary::usable() {
    if (problem_.empty()) return true;
    if (!told_) Log::write("no " + purpose_ + ": the library " + file_ + " is missing or unusable (" + problem_ + ")");
    told_ = true;
    return false;
}

} // namespace eng

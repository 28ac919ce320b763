#pragma once
#include <string>

namespace eng {

// A library opened when the game first needs it rather than when the program starts: a
// run that never plays a sound, draws a picture or goes online does not pay for loading
// it, and a machine without it still runs everything else and says what is missing.
class SharedLibrary {
public:
    // `file` as the system's loader finds it; `purpose` names what it gives ("sound").
    SharedLibrary(const char* file, const char* purpose);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    // Looks up a function of the library; when it is not there the library is unusable.
    template <class F>
    void bind(F*& slot, const char* name) {
        slot = reinterpret_cast<F*>(lookup(name));
    }
    // True when the file opened and every function bound was found; otherwise the first
    // call writes one log line saying which file or function is missing and what goes without.
    bool usable();

    // A table `T` of the library's functions, filled by `bindAll(library, table)` when first
    // asked for; nullptr while the library is unusable. One library and table per `T`.
    template <class T, class BindAll>
    static const T* table(const char* file, const char* purpose, BindAll bindAll) {
        static SharedLibrary library(file, purpose);
        static const T functions = [&] {
            T t{};
            bindAll(library, t);
            return t;
        }();
        return library.usable() ? &functions : nullptr;
    }

private:
    void* lookup(const char* name);

    std::string file_;
    std::string purpose_;
#ifndef __EMSCRIPTEN__
    void* handle_ = nullptr; // the web build links its libraries in
#endif
    std::string problem_;
    bool told_ = false;
};

} // namespace eng

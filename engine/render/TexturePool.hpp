#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Texture;

namespace eng {

// Textures kept by key with a cap on their memory: once over the cap, the least recently
// used ones are let go. The pool owns every texture it holds; one let go lives on until
// releaseLetGo(), so that a frame drawn at its end still finds what it asked for.
class TexturePool {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false; // every pixel fully covers what lies below
        std::uint64_t serial = 0; // never the same for two textures made, whichever pool made them
    };

    explicit TexturePool(std::size_t capacityBytes) : capacity_(capacityBytes) {}
    TexturePool(const TexturePool&) = delete;
    TexturePool& operator=(const TexturePool&) = delete;
    ~TexturePool() {
        clear();
        releaseLetGo();
    }

    // The entry under `key`, now the most recently used; nullptr when absent.
    const Entry* find(const std::string& key);
    // Takes ownership of `texture` under `key`, then drops old entries beyond the cap
    // (never the one just added).
    const Entry& add(const std::string& key, SDL_Texture* texture, int width, int height, bool opaque = false);
    void clear();
    void setCapacity(std::size_t bytes);
    // Destroys the textures let go since the last call.
    void releaseLetGo();

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return order_.size(); }

private:
    using Order = std::list<std::pair<std::string, Entry>>;
    static std::size_t bytesOf(const Entry& e) { return static_cast<std::size_t>(e.width) * e.height * 4; }
    void trim();
    void letGo(SDL_Texture* texture) { letGo_.push_back(texture); }
    static inline std::uint64_t madeSoFar_ = 0;

    std::size_t capacity_;
    std::size_t bytes_ = 0;
    Order order_; // most recently used first
    std::unordered_map<std::string, Order::iterator> index_;
    std::vector<SDL_Texture*> letGo_;
};

} // namespace eng

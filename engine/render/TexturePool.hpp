#pragma once
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace eng {

// Textures kept by key with a cap on their memory: once over the cap, the least recently
// used ones are destroyed. The pool owns every texture it holds.
class TexturePool {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false; // every pixel fully covers what lies below
    };

    explicit TexturePool(std::size_t capacityBytes) : capacity_(capacityBytes) {}
    TexturePool(const TexturePool&) = delete;
    TexturePool& operator=(const TexturePool&) = delete;
    ~TexturePool() { clear(); }

    // The entry under `key`, now the most recently used; nullptr when absent.
    const Entry* find(const std::string& key);
    // Takes ownership of `texture` under `key`, then drops old entries beyond the cap
    // (never the one just added).
    const Entry& add(const std::string& key, SDL_Texture* texture, int width, int height, bool opaque = false);
    void clear();
    void setCapacity(std::size_t bytes);

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return order_.size(); }

private:
    using Order = std::list<std::pair<std::string, Entry>>;
    static std::size_t bytesOf(const Entry& e) { return static_cast<std::size_t>(e.width) * e.height * 4; }
    void trim();

    std::size_t capacity_;
    std::size_t bytes_ = 0;
    Order order_; // most recently used first
    std::unordered_map<std::string, Order::iterator> index_;
};

} // namespace eng

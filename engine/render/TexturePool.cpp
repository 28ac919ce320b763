#include "engine/render/TexturePool.hpp"

#include <SDL.h>

namespace eng {

const TexturePool::Entry* TexturePool::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing relinks the node without moving it, so the iterator in the index stays valid.
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
}

const TexturePool::Entry& TexturePool::add(const std::string& key, SDL_Texture* texture, int width, int height,
                                           bool opaque) {
    if (auto it = index_.find(key); it != index_.end()) {
        bytes_ -= bytesOf(it->second->second);
        letGo(it->second->second.texture);
        order_.erase(it->second);
        index_.erase(it);
    }
    order_.emplace_front(key, Entry{texture, width, height, opaque, ++madeSoFar_});
    index_[key] = order_.begin();
    bytes_ += bytesOf(order_.front().second);
    trim();
    return order_.front().second;
}

void TexturePool::clear() {
    for (auto& [key, entry] : order_) letGo(entry.texture);
    order_.clear();
    index_.clear();
    bytes_ = 0;
}

void TexturePool::setCapacity(std::size_t bytes) {
    capacity_ = bytes;
    trim();
}

void TexturePool::releaseLetGo() {
    for (SDL_Texture* texture : letGo_) SDL_DestroyTexture(texture);
    letGo_.clear();
}

void TexturePool::trim() {
    while (bytes_ > capacity_ && order_.size() > 1) {
        auto& [key, entry] = order_.back();
        bytes_ -= bytesOf(entry);
        letGo(entry.texture);
        index_.erase(key);
        order_.pop_back();
    }
}

} // namespace eng

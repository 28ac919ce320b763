#pragma once
#include <memory>

namespace eng {

// The token every engine object carries; handles watch it to learn that the object is gone.
class Lifetime {
public:
    std::weak_ptr<const int> watch() const { return token_; }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// A reference that reads as empty once its target is destroyed. Use it for anything kept
// across frames; a raw pointer is only safe within the frame it was fetched in.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target) {
        if (target) token_ = target->lifetime().watch();
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    // The target, or nullptr once it is destroyed.
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const int> token_;
};

} // namespace eng

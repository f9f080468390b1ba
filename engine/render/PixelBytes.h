// A byte buffer for pixels that are written right after it grows: resizing leaves the new bytes
// unset instead of clearing them first.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class UnclearedAllocator : public std::allocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };
    UnclearedAllocator() = default;
    template <typename U>
    UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}

    // Growing without a value leaves the element as the memory holds it.
    template <typename U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

using PixelBytes = std::vector<uint8_t, UnclearedAllocator<uint8_t>>;

}  // namespace engine

#pragma once

#include <memory>

namespace frostrow {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

// Owns an object of a C library, and gives it back through that library's function.
template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace frostrow

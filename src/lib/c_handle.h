// Owner of a C library's handle: `CHandle<T, free_function>` hands the handle to that function when
// the owner goes, on every path.
#pragma once

#include <memory>

namespace hv {

template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* handle) const {
    Free(handle);
  }
};

template <class T, auto Free>
using CHandle = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace hv

// Storage for the stand-in's process-wide state (window table, module registry, message queues):
// built on first use and never destroyed. A plug-in's exit path runs in its static destructors,
// at unload or at process exit, and at process exit every static built after the plug-in was
// loaded is destroyed before it; state that is never destroyed outlives every module. The
// platform library itself is never unloaded (linked with -z nodelete), so the state stays reachable.
#pragma once

#include <new>
#include <utility>

namespace platform {

template <class T>
class Immortal {
 public:
  template <class... Args>
  explicit Immortal(Args&&... args) {
    ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
  }
  Immortal(const Immortal&) = delete;
  Immortal& operator=(const Immortal&) = delete;

  T& operator*() { return *std::launder(reinterpret_cast<T*>(storage_)); }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace platform

// Application-wide state, one object per type, handed out by type. The first object stored for a type
// stays; a later one is discarded (and destroyed). Main thread only.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace korvanta::shell {

class StateRegistry {
 public:
  // Stores `object` unless an object of type T is stored already; returns whether it was stored.
  template <class T>
  bool manage(std::unique_ptr<T> object) {
    auto [it, inserted] = objects_.try_emplace(std::type_index(typeid(T)));
    if (!inserted) return false;
    it->second = std::shared_ptr<void>(std::move(object));
    return true;
  }

  // The stored object of type T, or null.
  template <class T>
  T* get() const {
    auto it = objects_.find(std::type_index(typeid(T)));
    return it == objects_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> objects_;
};

}  // namespace korvanta::shell

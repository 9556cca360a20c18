#pragma once
// One object of each type per engine, made on first use and destroyed with the engine: state that
// belongs to one run rather than to the process (a game's statistics, the instance of a singleton
// behaviour). Several engines in one process (tests) each see their own. A type is its own key, so a
// service is a type of its own, not a bare Event<> or int.
#include <cstddef>
#include <memory>
#include <vector>

namespace fr {

class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  template <class T>
  T& Get() {
    const std::size_t i = Index<T>();
    if (i >= slots_.size()) slots_.resize(i + 1);
    if (!slots_[i]) slots_[i] = std::make_shared<T>();
    return *static_cast<T*>(slots_[i].get());
  }

 private:
  // A small number per type, the same in every engine of the process, so a lookup is an index.
  static std::size_t NextIndex() {
    static std::size_t next = 0;
    return next++;
  }
  template <class T>
  static std::size_t Index() {
    static const std::size_t index = NextIndex();
    return index;
  }

  std::vector<std::shared_ptr<void>> slots_;  // shared_ptr<void> keeps each type's deleter
};

// The current engine's services, for code that needs no more of the engine.
Services& CurrentServices();
bool HasCurrentServices();

}  // namespace fr

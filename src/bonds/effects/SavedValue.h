#pragma once
// For effects that overwrite a plant's field: the value the field held before the first write, so it can
// be given back when the bond goes.
#include <optional>

namespace fr {

template <class T>
class SavedValue {
 public:
  void Write(T& field, T value) {
    if (!saved_) saved_ = field;
    field = value;
  }
  // Puts the saved value back; false when nothing was written since the last restore.
  bool Restore(T& field) {
    if (!saved_) return false;
    field = *saved_;
    saved_.reset();
    return true;
  }

 private:
  std::optional<T> saved_;
};

}  // namespace fr

#pragma once
// Reflection of data fields. A component lists its fields once, in `Fields(FieldVisitor&)`, by calling
// `Field(v, "name", member)` for each; that one list loads it from JSON, copies it into a template's
// instance (remapping references), dumps it and names its fields in load errors. Fields must be listed
// in the same order whatever their values, because a copy walks source and destination side by side.
#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace fr {

class FieldVisitor;
class GameObject;

// Names of an enum's values, in value order starting at 0. Specialise with FR_ENUM_NAMES.
template <class E>
struct EnumNames;

#define FR_ENUM_NAMES(Enum, ...)                                                           \
  template <>                                                                              \
  struct fr::EnumNames<Enum> {                                                             \
    static constexpr std::array<const char*, std::size({__VA_ARGS__})> names{__VA_ARGS__}; \
  }

// A reference field of some Ref<T>, seen without knowing T.
class RefField {
 public:
  virtual ~RefField() = default;
  virtual Object* Get() const = 0;
  // Points the reference at `target`, or at the first component of the expected type on it when
  // `target` is a game object and the field holds a component; false when nothing fits.
  virtual bool Set(Object* target) = 0;
  virtual void Clear() = 0;
  virtual const char* ExpectedType() const = 0;
};

// An asset field of some `const T*`, seen without knowing T.
class AssetField {
 public:
  virtual ~AssetField() = default;
  virtual AssetKind Kind() const = 0;
  virtual const Asset* Get() const = 0;
  virtual void Set(const Asset* asset) = 0;  // of this field's kind
};

template <class T>
class AssetFieldOf final : public AssetField {
 public:
  explicit AssetFieldOf(const T*& slot) : slot_(slot) {}
  AssetKind Kind() const override { return T::kKind; }
  const Asset* Get() const override { return slot_; }
  void Set(const Asset* asset) override { slot_ = static_cast<const T*>(asset); }

 private:
  const T*& slot_;
};

class ListField {
 public:
  virtual ~ListField() = default;
  virtual std::size_t Size() const = 0;
  virtual void Resize(std::size_t size) = 0;
  virtual void VisitElement(std::size_t index, FieldVisitor& visitor) = 0;
};

class RecordField {
 public:
  virtual ~RecordField() = default;
  virtual void Visit(FieldVisitor& visitor) = 0;
};

// The values content may give an integer field: `Field(v, "count", count, IntRange{0, kMaxCount})`. The
// loader rejects anything outside it, so code that uses the value may rely on the range.
struct IntRange {
  int min;
  int max;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  // `name` is null for the elements of a list.
  virtual void Value(const char* name, bool& value) = 0;
  virtual void Value(const char* name, int& value) = 0;
  virtual void Value(const char* name, float& value) = 0;
  virtual void Value(const char* name, std::string& value) = 0;
  virtual void Value(const char* name, Vector2& value) = 0;
  virtual void Value(const char* name, Vector3& value) = 0;
  virtual void Value(const char* name, Color& value) = 0;
  virtual void Enum(const char* name, int& value, std::span<const char* const> names) = 0;
  virtual void Reference(const char* name, RefField& ref) = 0;
  virtual void AssetRef(const char* name, AssetField& asset) = 0;
  virtual void List(const char* name, ListField& list) = 0;
  virtual void Record(const char* name, RecordField& record) = 0;
  // A field with a range; only the loader checks it, every other visitor sees a plain integer.
  virtual void RangedValue(const char* name, int& value, IntRange) { Value(name, value); }
};

// Set and ExpectedType are defined in GameObject.h, which every component includes.
template <class T>
class RefFieldOf final : public RefField {
 public:
  explicit RefFieldOf(Ref<T>& ref) : ref_(ref) {}
  Object* Get() const override {
    T* p = ref_.get();
    if constexpr (std::is_base_of_v<Object, T>) {
      return p;
    } else {
      return dynamic_cast<Object*>(p);
    }
  }
  bool Set(Object* target) override;
  void Clear() override { ref_.Reset(); }
  const char* ExpectedType() const override;

 private:
  Ref<T>& ref_;
};

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
  t.Fields(v);
};

template <class T>
void Field(FieldVisitor& v, const char* name, T& value);

template <class T>
class ListFieldOf final : public ListField {
 public:
  explicit ListFieldOf(std::vector<T>& list) : list_(list) {}
  std::size_t Size() const override { return list_.size(); }
  void Resize(std::size_t size) override { list_.resize(size); }
  void VisitElement(std::size_t index, FieldVisitor& visitor) override { Field(visitor, nullptr, list_[index]); }

 private:
  std::vector<T>& list_;
};

template <class T>
class RecordFieldOf final : public RecordField {
 public:
  explicit RecordFieldOf(T& record) : record_(record) {}
  void Visit(FieldVisitor& visitor) override { record_.Fields(visitor); }

 private:
  T& record_;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
void Field(FieldVisitor& v, const char* name, T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string> ||
                std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>) {
    v.Value(name, value);
  } else if constexpr (std::is_enum_v<T>) {
    int raw = static_cast<int>(value);
    v.Enum(name, raw, std::span<const char* const>(EnumNames<T>::names));
    value = static_cast<T>(raw);
  } else if constexpr (IsRef<T>::value) {
    RefFieldOf<typename std::remove_reference_t<decltype(*value.get())>> access(value);
    v.Reference(name, access);
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Asset, std::remove_cv_t<std::remove_pointer_t<T>>>) {
    static_assert(std::is_const_v<std::remove_pointer_t<T>>, "assets are shared: hold them as const T*");
    AssetFieldOf<std::remove_cv_t<std::remove_pointer_t<T>>> access(value);
    v.AssetRef(name, access);
  } else if constexpr (IsVector<T>::value) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "use std::vector<int> for a list of flags");
    ListFieldOf<typename T::value_type> access(value);
    v.List(name, access);
  } else if constexpr (HasFields<T>) {
    RecordFieldOf<T> access(value);
    v.Record(name, access);
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a reflected field");
  }
}

inline void Field(FieldVisitor& v, const char* name, int& value, IntRange range) { v.RangedValue(name, value, range); }

}  // namespace fr

#pragma once
// A component is attached to exactly one game object for its whole life.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"

namespace fr {

class GameObject;
class Transform;
struct ProjectSettings;

class Component : public Object {
 public:
  virtual const ComponentType& type() const = 0;
  // Reflected data fields; see Fields.h.
  virtual void Fields(FieldVisitor&) {}
  // After loading from content: what is wrong with the loaded values (empty when nothing is), so the
  // load fails with the file and place named.
  virtual std::string CheckContent(const ProjectSettings&) const { return {}; }
  // The same for one field (or a part of it): `field` is its JSON pointer below the component
  // ("/waves/2/prefab"), so the error names it.
  struct FieldProblem {
    std::string field;
    std::string problem;
  };
  virtual FieldProblem CheckFields() const { return {}; }

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Creation order across the whole engine; scene order among components.
  std::uint64_t sequence() const { return sequence_; }
  bool destroyPending() const { return destroyPending_; }
  // Its destruction has begun (OnDisable / OnDestroy are running or done).
  bool dying() const { return dying_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class Behaviour;
  GameObject* gameObject_ = nullptr;
  std::uint64_t sequence_ = 0;
  bool destroyPending_ = false;
  bool dying_ = false;  // its destruction has begun: no more callbacks but OnDisable and OnDestroy
};

}  // namespace fr

#pragma once
// The live world: owns every live game object (in creation order), runs the lifecycle callbacks and the
// frame ticks, and destroys objects at the end of the frame. There is one Scene per Engine; loading a
// scene replaces its contents and keeps the objects marked DontDestroyOnLoad.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace fr {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A live object at the root, with no lifecycle run yet: call Activate once its tree is complete.
  GameObject* NewObject(std::string name);
  // Runs Awake / OnEnable, as due, on a freshly built subtree.
  void Activate(GameObject* root);
  Component* AddComponent(GameObject* object, std::unique_ptr<Component> component);
  void SetActive(GameObject* object, bool active);
  void SetEnabled(Behaviour* behaviour, bool enabled);
  void OnHierarchyChanged(GameObject* object);

  void Destroy(Object* target, float delay);
  void DontDestroyOnLoad(GameObject* object);
  // Destroys, with their callbacks, every root object (but the kept ones when keepKept).
  void Unload(bool keepKept);

  // Frame phases, called by the engine.
  void RunPendingStarts();
  void TickFixedUpdate();
  void TickUpdate();
  void TickLateUpdate();
  void ProcessDestroyQueue(double now);
  void RunApplicationQuit();

  // Queries, in scene (creation) order.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& object : objects_) {
      if (!object || (!includeInactive && !object->activeInHierarchy())) continue;
      for (const auto& c : object->components()) {
        if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
      }
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& object : objects_) {
      if (!object || (!includeInactive && !object->activeInHierarchy())) continue;
      if (T* t = object->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  std::vector<GameObject*> allObjects() const;
  const std::vector<GameObject*>& roots() const { return roots_; }

  // Root bookkeeping, used by Transform.
  void AddRoot(GameObject* object);
  void RemoveRoot(GameObject* object);
  int RootIndex(const GameObject* object) const;
  void SetRootIndex(GameObject* object, int index);

  std::string name;
  int buildIndex = -1;

 private:
  friend class Cloner;
  // Behaviours taking one tick, sorted by (execution order, creation). Additions wait in `pending_` until
  // the next Merge, so a tick loop never sees its list move; removals leave a hole with its key.
  class TickList {
   public:
    struct Entry {
      int order;
      std::uint64_t sequence;
      Behaviour* behaviour;
    };
    void Add(Behaviour* b);
    void Remove(Behaviour* b);
    void Merge();
    const std::vector<Entry>& items() const { return items_; }

   private:
    std::vector<Entry> items_;
    std::vector<Entry> pending_;
    bool holes_ = false;
  };

  void Register(Component* component);
  void Unregister(Component* component);
  void Reconcile(Behaviour* behaviour);
  void RefreshHierarchy(GameObject* root);
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void QueueStart(Behaviour* behaviour);
  static void Subtree(GameObject* root, std::vector<GameObject*>& out);

  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::size_t holes_ = 0;
  std::vector<GameObject*> roots_;
  std::uint64_t nextSequence_ = 1;
  TickList fixedUpdate_;
  TickList update_;
  TickList lateUpdate_;
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<Ref<Object>> destroyQueue_;
  struct DelayedDestroy {
    Ref<Object> target;
    double at;
  };
  std::vector<DelayedDestroy> delayed_;
};

}  // namespace fr

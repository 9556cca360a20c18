/*
 * Keeps the world's objects and moves their behaviours through Awake, OnEnable, Start, the ticks,
 * OnDisable and OnDestroy. Changes of active or enabled state end in Reconcile, which compares the
 * wanted state with the current one and fires the callbacks that are due. Start is queued there
 * and run by RunPendingStarts, while Destroy only queues and ProcessDestroyQueue does the work.
 * Callbacks can re-enter nearly any of this, so loops work on snapshots of Refs or by index, and
 * flags are set before the callback they guard. Removed objects and tick entries leave null holes
 * that are squeezed out later.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace fr {
namespace {

// Lower execution order goes first and the older sequence breaks ties: (0, 7) comes before (10,
// 2), and (0, 5) before (0, 7).
bool Before(int orderA, std::uint64_t seqA, int orderB, std::uint64_t seqB) { return orderA != orderB ? orderA < orderB : seqA < seqB; }

}  // namespace

// ---- TickList ----

void Scene::TickList::Add(Behaviour* b) { pending_.push_back(Entry{b->type().executionOrder, b->sequence(), b}); }

// Finds the entry by its sort key, which a hole keeps, so the binary search still works after
// earlier removals. The entry is nulled rather than erased because a tick loop may be walking
// items_ right now. A behaviour not found there can only be waiting in pending_, which no tick
// loop reads.
void Scene::TickList::Remove(Behaviour* b) {
  const int order = b->type().executionOrder;
  const std::uint64_t sequence = b->sequence();
  auto it = std::lower_bound(items_.begin(), items_.end(), b,
                             [&](const Entry& e, const Behaviour*) { return Before(e.order, e.sequence, order, sequence); });
  if (it != items_.end() && it->behaviour == b) {
    it->behaviour = nullptr;
    holes_ = true;
    return;
  }
  std::erase_if(pending_, [b](const Entry& e) { return e.behaviour == b; });
}

// Squeezes out the holes, sorts only the additions and merges them into the already sorted items_.
// With items (0, 5), (10, 2) and pending (0, 7), the result is (0, 5), (0, 7), (10, 2). It moves
// entries, so it must run before a tick loop starts and not within one.
void Scene::TickList::Merge() {
  if (holes_) {
    std::erase_if(items_, [](const Entry& e) { return e.behaviour == nullptr; });
    holes_ = false;
  }
  if (pending_.empty()) return;
  auto less = [](const Entry& a, const Entry& b) { return Before(a.order, a.sequence, b.order, b.sequence); };
  std::sort(pending_.begin(), pending_.end(), less);
  const auto middle = static_cast<std::ptrdiff_t>(items_.size());
  items_.insert(items_.end(), pending_.begin(), pending_.end());
  pending_.clear();
  std::inplace_merge(items_.begin(), items_.begin() + middle, items_.end(), less);
}

// ---- Scene ----

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() { Unload(false); }

GameObject* Scene::NewObject(std::string objectName) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(objectName), this));
  GameObject* raw = object.get();
  raw->sequence_ = nextSequence_++;
  // DestroyObjectNow uses this index to reach the owning pointer, so it has to be renumbered
  // whenever objects_ is compacted.
  raw->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  roots_.push_back(raw);
  Register(raw->transform_);
  return raw;
}

void Scene::Register(Component* component) {
  // Assigned before the Add calls below, which copy it into their sort key.
  component->sequence_ = nextSequence_++;
  auto* b = dynamic_cast<Behaviour*>(component);
  if (!b) return;
  const ComponentType& t = b->type();
  if (t.hasFixedUpdate) fixedUpdate_.Add(b);
  if (t.hasUpdate) update_.Add(b);
  if (t.hasLateUpdate) lateUpdate_.Add(b);
}

void Scene::Unregister(Component* component) {
  auto* b = dynamic_cast<Behaviour*>(component);
  if (!b) return;
  const ComponentType& t = b->type();
  if (t.hasFixedUpdate) fixedUpdate_.Remove(b);
  if (t.hasUpdate) update_.Remove(b);
  if (t.hasLateUpdate) lateUpdate_.Remove(b);
  // Compares through live Refs, so this has to run before the component is freed.
  std::erase_if(pendingStart_, [b](const Ref<Behaviour>& r) { return r.get() == b; });
}

Component* Scene::AddComponent(GameObject* object, std::unique_ptr<Component> component) {
  Component* c = object->Attach(std::move(component));
  object->NoteSubtreeChange();
  Register(c);
  // On an active object Awake and, if enabled, OnEnable have run by the time the caller gets the
  // component back; Start waits in the queue.
  if (auto* b = dynamic_cast<Behaviour*>(c)) Reconcile(b);
  return c;
}

void Scene::QueueStart(Behaviour* b) {
  if (b->started_ || b->startQueued_) return;
  b->startQueued_ = true;
  pendingStart_.emplace_back(b);
}

// Brings one behaviour in line with its object's active flag and its own enabled flag; calling it
// when nothing changed does nothing. Awake runs once, the first time the object is active, even if
// the behaviour is disabled. A dying behaviour is left alone, so callbacks during destruction
// cannot wake or re-enable it.
void Scene::Reconcile(Behaviour* b) {
  GameObject* object = b->gameObject();
  if (b->dying_) return;
  if (object->activeInHierarchy_ && !b->awoken_) {
    b->awoken_ = true;
    b->Awake();
  }
  // Worked out after Awake, which may have disabled the behaviour or deactivated its object.
  const bool want = object->activeInHierarchy_ && b->enabled_ && b->awoken_ && !b->dying_;
  if (want == b->activeAndEnabled_) return;
  // Set before the callbacks, so that a nested Reconcile sees the new state and does not fire the
  // same callback again.
  b->activeAndEnabled_ = want;
  object->NoteSubtreeChange();
  if (want) {
    QueueStart(b);
    b->OnEnable();
  } else {
    b->OnDisable();
  }
}

// Lists parents before their children; RefreshHierarchy and DestroyObjectNow both depend on this
// order.
void Scene::Subtree(GameObject* root, std::vector<GameObject*>& out) {
  out.push_back(root);
  for (Transform* child : root->transform_->children()) Subtree(child->gameObject(), out);
}

void Scene::RefreshHierarchy(GameObject* root) {
  std::vector<GameObject*> nodes;
  Subtree(root, nodes);
  // Flags first, for the whole subtree, so that every callback sees the final state of its neighbours.
  std::vector<GameObject*> deactivated;
  for (GameObject* node : nodes) {
    Transform* parent = node->transform_->parent();
    // The parent's flag is already up to date here: it is either outside the subtree or earlier in
    // nodes.
    const bool now = node->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (node->activeInHierarchy_ && !now) deactivated.push_back(node);
    node->activeInHierarchy_ = now;
  }
  root->NoteSubtreeChange();
  // Collected as Refs before any callback, since callbacks can add components or destroy objects
  // while the list is walked.
  std::vector<Ref<Behaviour>> behaviours;
  for (GameObject* node : nodes) {
    for (const auto& c : node->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    }
  }
  for (const Ref<Behaviour>& b : behaviours) {
    if (b) Reconcile(b.get());
  }
  for (GameObject* node : deactivated) {
    // Tested again because a callback may have reactivated the node, in which case its routines
    // are kept.
    if (!node->activeInHierarchy_) engine_.routines().StopAllOnObject(node);
  }
}

void Scene::Activate(GameObject* root) { RefreshHierarchy(root); }

void Scene::SetActive(GameObject* object, bool active) {
  if (object->activeSelf_ == active) return;
  object->activeSelf_ = active;
  RefreshHierarchy(object);
}

// Reconciles first, so OnTransformParentChanged sees the new active state and also reaches
// behaviours that were woken just now by the move.
void Scene::OnHierarchyChanged(GameObject* object) {
  RefreshHierarchy(object);
  std::vector<GameObject*> nodes;
  Subtree(object, nodes);
  std::vector<Ref<Behaviour>> behaviours;
  for (GameObject* node : nodes) {
    for (const auto& c : node->components_) {
      if (c->type().isBehaviour) behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
    }
  }
  for (const Ref<Behaviour>& b : behaviours) {
    if (b && b->awoken_) b->OnTransformParentChanged();
  }
}

void Scene::SetEnabled(Behaviour* b, bool enabled) {
  if (b->enabled_ == enabled) return;
  b->enabled_ = enabled;
  // Before Awake only the flag is recorded; Reconcile reads it once the object becomes active.
  if (b->awoken_) Reconcile(b);
}

// ---- Destruction ----

void Scene::Destroy(Object* target, float delay) {
  // Only queues: the target stays usable until ProcessDestroyQueue runs. The template and
  // Transform checks come before the delay, so a refused target is reported at once. A delayed
  // request does not set destroyPending_, so an immediate Destroy can still overtake it.
  if (!target) return;
  if (auto* object = dynamic_cast<GameObject*>(target); object && object->isTemplate()) {
    Log::Error("'{0}' is a template and cannot be destroyed; destroy its instances instead", object->name);
    return;
  }
  if (auto* component = dynamic_cast<Component*>(target)) {
    if (component->gameObject()->isTemplate()) {
      Log::Error("a component of template '{0}' cannot be destroyed", component->gameObject()->name);
      return;
    }
    if (dynamic_cast<Transform*>(component)) {
      Log::Error("the Transform of '{0}' cannot be destroyed; destroy the object instead", component->name());
      return;
    }
  }
  if (delay > 0.0f) {
    delayed_.push_back(DelayedDestroy{Ref<Object>(target), engine_.clock().time() + delay});
    return;
  }
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    if (component->destroyPending_) return;
    component->destroyPending_ = true;
  }
  destroyQueue_.emplace_back(target);
}

void Scene::ProcessDestroyQueue(double now) {
  for (auto& d : delayed_) {
    if (d.target && now + 1e-6 >= d.at) {
      Object* target = d.target.get();
      // Emptied so that the erase below drops this entry, along with those whose target was
      // destroyed by other means.
      d.target.Reset();
      Destroy(target, 0.0f);
    }
  }
  std::erase_if(delayed_, [](const DelayedDestroy& d) { return !d.target; });
  // Callbacks may destroy more; everything queued before the frame ends goes in this frame.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    Object* target = destroyQueue_[i].get();
    if (!target) continue;
    if (auto* object = dynamic_cast<GameObject*>(target)) {
      DestroyObjectNow(object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      DestroyComponentNow(component);
    }
  }
  destroyQueue_.clear();
  // Compacts only when more than half the entries are null: of 10, 6 holes trigger it and 5 do
  // not. This spares a renumbering for each destroyed object.
  if (holes_ > objects_.size() / 2) {
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
    holes_ = 0;
  }
}

// Destroys a whole subtree at once, in strict steps: mark everything as dying, run all OnDisable
// calls, then all OnDestroy calls, cancel routines and invokes, detach, and free. Thus no
// OnDestroy runs while a later behaviour still awaits its OnDisable, and all components still
// exist during the callbacks.
void Scene::DestroyObjectNow(GameObject* object) {
  object->NoteSubtreeChange();
  std::vector<GameObject*> nodes;
  Subtree(object, nodes);
  std::vector<Ref<Behaviour>> behaviours;
  for (GameObject* node : nodes) {
    node->destroyPending_ = true;
    for (const auto& c : node->components_) {
      c->dying_ = true;
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    }
  }
  for (const Ref<Behaviour>& b : behaviours) {
    if (b && b->activeAndEnabled_) {
      b->activeAndEnabled_ = false;
      b->OnDisable();
    }
  }
  for (const Ref<Behaviour>& b : behaviours) {
    if (b && b->awoken_) b->OnDestroy();
  }
  for (GameObject* node : nodes) {
    engine_.routines().StopAllOnObject(node);
    for (const auto& c : node->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) engine_.invokes().CancelAll(b);
    }
  }
  object->transform_->Detach();
  // Reverse order frees children before parents. By the time a node is reached its child pointers
  // refer to freed objects, so the list is cleared before the node itself goes.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    GameObject* node = *it;
    for (const auto& c : node->components_) Unregister(c.get());
    node->transform_->children_.clear();
    objects_[node->sceneIndex_].reset();
    ++holes_;
  }
}

// Follows the same callback order as DestroyObjectNow for a single component. Unregistering and
// the listener and rect_ bookkeeping need the component alive, so they come before the erase that
// frees it.
void Scene::DestroyComponentNow(Component* component) {
  component->dying_ = true;
  GameObject* object = component->gameObject();
  object->NoteSubtreeChange();
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    if (b->activeAndEnabled_) {
      b->activeAndEnabled_ = false;
      b->OnDisable();
    }
    if (b->awoken_) b->OnDestroy();
    engine_.routines().StopAllOf(b);
    engine_.invokes().CancelAll(b);
  }
  Unregister(component);
  const ComponentType& t = component->type();
  if (t.hasTriggerEnter || t.hasTriggerStay || t.hasTriggerExit) --object->triggerListeners_;
  if (static_cast<Component*>(object->transform_->rect_) == component) object->transform_->rect_ = nullptr;
  std::erase_if(object->components_, [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
  object->NoteSubtreeChange();  // again: whoever looked during its callbacks saw it still attached
}

void Scene::DontDestroyOnLoad(GameObject* object) {
  if (!object || object->isTemplate()) return;
  // Marks the root, because Unload looks at the flag on roots only and destroys or keeps whole
  // trees.
  object->transform_->root()->gameObject()->keptAcrossLoads_ = true;
}

// Destroys at once rather than through the queue. The doomed roots are copied first, since
// callbacks can create objects and so change roots_. Compaction is unconditional here, leaving no
// holes.
void Scene::Unload(bool keepKept) {
  std::vector<Ref<GameObject>> doomed;
  for (GameObject* root : roots_) {
    if (!keepKept || !root->keptAcrossLoads_) doomed.emplace_back(root);
  }
  for (const Ref<GameObject>& root : doomed) {
    if (root) DestroyObjectNow(root.get());
  }
  std::erase(objects_, nullptr);
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
  holes_ = 0;
}

// ---- Frame phases ----

void Scene::RunPendingStarts() {
  // Repeats until the queue is empty, so a behaviour enabled by another's Start gets its own Start
  // in the same call. Swapping the batch out lets QueueStart append safely meanwhile.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Behaviour>> batch;
    batch.swap(pendingStart_);
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
      // Absent Refs sort to the end and count as equal to each other, which keeps the ordering
      // consistent without reading a destroyed behaviour.
      if (!a || !b) return static_cast<bool>(a) && !b;
      return Before(a->type().executionOrder, a->sequence(), b->type().executionOrder, b->sequence());
    });
    for (const Ref<Behaviour>& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      // Cleared before the check below, or a behaviour that was disabled while waiting could not
      // be queued again.
      b->startQueued_ = false;
      if (b->started_ || !b->activeAndEnabled_) continue;  // re-queued when it is next enabled
      b->started_ = true;
      b->Start();
    }
  }
}

void Scene::TickFixedUpdate() {
  fixedUpdate_.Merge();
  const auto& items = fixedUpdate_.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    Behaviour* b = items[i].behaviour;
    // The entry is null if the behaviour was removed since the Merge, possibly by a callback
    // earlier in this loop.
    if (b && b->ticking()) b->FixedUpdate();
  }
}

void Scene::TickUpdate() {
  update_.Merge();
  const auto& items = update_.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    Behaviour* b = items[i].behaviour;
    if (b && b->ticking()) b->Update();
  }
}

void Scene::TickLateUpdate() {
  lateUpdate_.Merge();
  const auto& items = lateUpdate_.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    Behaviour* b = items[i].behaviour;
    if (b && b->ticking()) b->LateUpdate();
  }
}

void Scene::RunApplicationQuit() {
  // Walks a snapshot, so objects created by the callbacks do not disturb the loop. Inactive
  // objects are included if their behaviours were ever woken.
  for (GameObject* object : allObjects()) {
    for (const auto& c : object->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) b->OnApplicationQuit();
    }
  }
}

// ---- Queries ----

std::vector<GameObject*> Scene::allObjects() const {
  std::vector<GameObject*> out;
  // holes_ equals the number of null entries, so this is the exact size.
  out.reserve(objects_.size() - holes_);
  for (const auto& o : objects_) {
    if (o) out.push_back(o.get());
  }
  return out;
}

// Without a slash, returns the first active object of that name. With one, the first segment picks
// a starting object and the rest is looked up below it: "/A/B/C" starts at a root named A and
// searches "B/C", while "A/B/C" may start at an A of any depth. Only the object found has to be
// active, and a starting object that leads nowhere makes way for the next of the same name.
GameObject* Scene::Find(std::string_view nameOrPath) const {
  const std::size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    for (const auto& o : objects_) {
      if (o && o->activeInHierarchy_ && o->name == nameOrPath) return o.get();
    }
    return nullptr;
  }
  const bool absolute = slash == 0;
  std::string_view rest = absolute ? nameOrPath.substr(1) : nameOrPath;
  const std::size_t next = rest.find('/');
  const std::string_view first = rest.substr(0, next);
  rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
  for (const auto& o : objects_) {
    if (!o || o->name != first) continue;
    if (absolute && o->transform_->parent()) continue;
    Transform* found = o->transform_->Find(rest);
    if (found && found->gameObject()->activeInHierarchy_) return found->gameObject();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o && o->activeInHierarchy_ && o->tag == tag) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
  }
  return out;
}

void Scene::AddRoot(GameObject* object) { roots_.push_back(object); }

void Scene::RemoveRoot(GameObject* object) { std::erase(roots_, object); }

// Gives the number of roots when the object is not among them.
int Scene::RootIndex(const GameObject* object) const {
  return static_cast<int>(std::find(roots_.begin(), roots_.end(), object) - roots_.begin());
}

void Scene::SetRootIndex(GameObject* object, int index) {
  std::erase(roots_, object);
  // Clamped after the removal, so the index counts the other roots: with A, B, C, moving A to 2 or
  // to 9 gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, object);
}

}  // namespace fr

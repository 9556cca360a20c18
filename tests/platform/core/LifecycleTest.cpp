/*
 * Checks when component callbacks run and how objects are found, switched on and off, copied and
 * destroyed. The recording components append a line to the shared list "calls" for each callback,
 * and the tests drive the engine frame by frame with Step or AdvanceSeconds. Take returns the
 * lines gathered so far and empties the list, so an expectation covers only what happened since
 * the previous Take. SetUp clears the list because it outlives a single test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

std::vector<std::string> calls;
// Written by Holder::OnDestroy. The component is gone by the time a test can look, so the result
// has to live outside it.
bool holderSawChild = false;

// Records every callback as "<object>.<callback>".
class Recorder : public Behaviour {
  FR_COMPONENT(Recorder)
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  // The object's name is read at the time of the callback, so a clone records under its own name,
  // as in "orig(Clone).Awake".
  void Note(const char* what) { calls.push_back(name() + "." + what); }
};
FR_REGISTER_COMPONENT(Recorder);

// Also records fixed steps, which the other tests leave out of their expectations.
class FixedRecorder : public Behaviour {
  FR_COMPONENT(FixedRecorder)
 public:
  void Start() override { calls.push_back(name() + ".Start"); }
  void FixedUpdate() override { calls.push_back(name() + ".FixedUpdate"); }
  void Update() override { calls.push_back(name() + ".Update"); }
};
FR_REGISTER_COMPONENT(FixedRecorder);

// The order of -10 puts its Update ahead of those of components that set no order. The separate
// word "EarlyUpdate" tells it from a Recorder on the same object.
class Early : public Behaviour {
  FR_COMPONENT(Early)
  FR_EXECUTION_ORDER(-10)
 public:
  void Update() override { calls.push_back(name() + ".EarlyUpdate"); }
};
FR_REGISTER_COMPONENT(Early);

// Holds a reference to another object, to see references read as absent.
class Holder : public Behaviour {
  FR_COMPONENT(Holder)
 public:
  Ref<GameObject> other;
  // The reference is tested before it is followed, so an absent child gives false instead of a bad
  // access. The result is assigned, not accumulated, so the last Holder destroyed decides the
  // flag.
  void OnDestroy() override { holderSawChild = gameObject()->name == "held" && other && other->name == "child"; }
};
FR_REGISTER_COMPONENT(Holder);

// Final with a type of its own: found by comparing types. Final but typed as its base (it declares no
// type of its own): a type compare would miss it, so it must be found as a base is.
class Sealed final : public Behaviour {
  FR_COMPONENT(Sealed)
};
FR_REGISTER_COMPONENT(Sealed);
class SealedRecorder final : public Recorder {};

// Not a component itself, so a search for it has to cross from a component to another of its base
// classes. It names its type by hand.
class Damageable {
 public:
  static constexpr const char* kTypeName = "Damageable";
  virtual ~Damageable() = default;
  virtual void Hit(int amount) = 0;
};

// Methods callable by name, and an interface to be found by.
class Target : public Behaviour, public Damageable {
  FR_COMPONENT(Target)
 public:
  int total = 0;
  std::string said;
  void Hit(int amount) override { total += amount; }
  void Reset() { total = 0; }
  // The product is cut toward zero when it goes back to int.
  void Scale(float f) { total = static_cast<int>(static_cast<float>(total) * f); }
  void Say(const std::string& s) { said = s; }
  // The order of this list matters to the test that reads entry 2 and expects the float parameter
  // of Scale.
  void Methods(MethodBinder& m) override {
    m.Method("Hit", &Target::Hit);
    m.Method("Reset", &Target::Reset);
    m.Method("Scale", &Target::Scale);
    m.Method("Say", &Target::Say);
  }
};
FR_REGISTER_COMPONENT(Target);

// Asks for its own object's end when it ends, as game code reacting to a removal does.
class SelfDestroyer : public Behaviour {
  FR_COMPONENT(SelfDestroyer)
 public:
  // The object is already on its way out when this runs, so this is a second request for the same
  // object, made in the middle of its removal.
  void OnDestroy() override { Destroy(gameObject()); }
};
FR_REGISTER_COMPONENT(SelfDestroyer);

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override { calls.clear(); }
  // Swapping hands over the lines and leaves the shared list empty in one step.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, AddComponentAwakesAtOnceAndStartsBeforeTheFirstTick) {
  GameObject* a = Make("a");
  Add<Recorder>(a);
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsComeFromScaledTimeBeforeUpdate) {
  Add<FixedRecorder>(Make("a"));
  Step();  // 1/60 s: no 0.02 s step is due yet
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update"}));
  // Game time reaches 0.0333 s, past the step at 0.02, then 0.05 s, past the one at 0.04. That
  // leaves 0.01 s over for the hitch further down.
  Step(2);  // 2/60 and 3/60 s: each frame owes one step
  EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "a.Update", "a.FixedUpdate", "a.Update"}));
  Time::SetTimeScale(0.0f);  // frames go on, fixed steps stop
  Step(5);
  // Parentheses pick the vector constructor that makes five copies of the text.
  EXPECT_EQ(Take(), (Calls(5, "a.Update")));
  Time::SetTimeScale(1.0f);
  // A 1 s hitch advances the game by the 1/3 s cap only: with the 0.01 s left over, 17 steps, not 50.
  Step(1, 1.0);
  const Calls got = Take();
  // 0.01 s left over plus 0.3333 s is 0.3433 s, which holds 17 whole steps of 0.02 s. The calls
  // are counted because the frame records an Update as well.
  EXPECT_EQ(std::count(got.begin(), got.end(), "a.FixedUpdate"), 17);
  // The cap shows in deltaTime only; the unscaled time still reports the full second.
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0, 1e-6);
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
  GameObject* a = Make("a");
  // Must come before the component is added, since adding to an active object runs Awake at once.
  a->SetActive(false);
  auto* r = Add<Recorder>(a);
  Step();
  EXPECT_TRUE(Take().empty());
  a->SetActive(true);
  // Both callbacks run inside SetActive, before any frame. Start still waits for the next Step.
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
  EXPECT_TRUE(r->started());
}

TEST_F(LifecycleTest, DisabledBeforeFirstTickStartsWhenFirstEnabled) {
  GameObject* a = Make("a");
  auto* r = Add<Recorder>(a);
  r->SetEnabled(false);
  Step(3);
  // Awake and OnEnable had run when the component was added. Three frames then pass without a
  // Start or an Update.
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  EXPECT_FALSE(r->started());
  r->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, EnableAndActiveFlipsPairUpAndParentsReachChildren) {
  GameObject* parent = Make("p");
  GameObject* child = Make("c", parent);
  Add<Recorder>(child);
  Take();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(false);  // no change, no callback
  child->SetActive(false);
  parent->SetActive(true);  // child still off by itself
  // Of the four SetActive calls only the first changes whether the child is active in the
  // hierarchy, so there is a single callback.
  EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
  child->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"c.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  GameObject* off = Make("off");
  off->SetActive(false);
  GameObject* a = Make("a");
  Add<Recorder>(a);
  Take();
  // The object's own active flag is untouched. The new parent alone makes it inactive.
  a->transform()->SetParent(off->transform());
  EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
  EXPECT_FALSE(a->activeInHierarchy());
}

TEST_F(LifecycleTest, TicksFollowExecutionOrderThenCreationOrder) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  // The components are added in the opposite order to their objects, so "b" ticking before "a"
  // shows that ties go by component creation, not by object creation.
  Add<Recorder>(b);
  Add<Recorder>(a);
  Add<Early>(b);
  Step();
  // Drops the first frame, which also holds the Start calls, so the next one shows plain ticks.
  Take();
  Step();
  EXPECT_EQ(Take(), (Calls{"b.EarlyUpdate", "b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameThenReferencesReadAbsent) {
  GameObject* held = Make("held");
  GameObject* child = Make("child", held);
  Add<Recorder>(held);
  Add<Recorder>(child);
  auto* holder = Add<Holder>(held);
  holder->other.Reset(child);
  Ref<GameObject> heldRef(held);
  // Refers to a component on the child, to show that destroying the parent reaches that far down.
  Ref<Recorder> childRecorder(child->GetComponent<Recorder>());
  Step();
  Take();

  Destroy(held);
  EXPECT_TRUE(heldRef);  // still there until the frame ends
  EXPECT_EQ(GameObject::Find("held"), held);
  Step();
  EXPECT_FALSE(heldRef);
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(GameObject::Find("held"), nullptr);
  // The doomed objects still get their whole frame. After it every OnDisable comes before the
  // first OnDestroy, and the parent goes before the child in both rounds.
  EXPECT_EQ(Take(), (Calls{"held.Update", "child.Update", "held.LateUpdate", "child.LateUpdate", "held.OnDisable", "child.OnDisable",
                           "held.OnDestroy", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, OnDestroySeesItsObjectAndItsChildren) {
  holderSawChild = false;  // shared with any other test's holder
  GameObject* held = Make("held");
  GameObject* child = Make("child", held);
  auto* holder = Add<Holder>(held);
  holder->other.Reset(child);
  Ref<Holder> ref(holder);
  Destroy(held);
  Step();
  EXPECT_TRUE(holderSawChild);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingWhatIsAlreadyGoingIsHarmlessEvenAtTeardown) {
  GameObject* a = Make("a");
  Add<SelfDestroyer>(a);
  Add<SelfDestroyer>(Make("b"));
  // Covers two ways out: "a" is destroyed at the end of a frame, while "b" is still alive when
  // Restart replaces the engine.
  Destroy(a);
  Step();
  EXPECT_EQ(scene().Find("a"), nullptr);
  Restart();  // the old engine takes "b" down with its scene
  EXPECT_EQ(scene().Find("b"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameSeconds) {
  GameObject* a = Make("a");
  Ref<GameObject> ref(a);
  Destroy(a, 0.5f);
  // 0.45 s falls short of the 0.5 s delay; the further 0.1 s brings the total to 0.55 s, past it.
  AdvanceSeconds(0.45);
  EXPECT_TRUE(ref);
  AdvanceSeconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject* a = Make("a");
  auto* r = Add<Recorder>(a);
  Step();
  Take();
  Destroy(r);
  Step();
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  Destroy(a->transform());  // refused: the transform goes only with its object
  // The count is exact, so the earlier removal of the Recorder must not have logged an error
  // either.
  EXPECT_TRUE(log.Count(LogLevel::Error) == 1);
}

TEST_F(LifecycleTest, InstantiateRunsAwakeAndOnEnableBeforeReturning) {
  GameObject* original = Make("orig");
  Add<Recorder>(original);
  Take();
  GameObject* copy = Instantiate(original, Vector3{3, 4}, 90.0f);
  EXPECT_EQ(copy->name, "orig(Clone)");
  // The clone's name is already set when its Awake runs, as the recorded lines show.
  EXPECT_EQ(Take(), (Calls{"orig(Clone).Awake", "orig(Clone).OnEnable"}));
  EXPECT_EQ(copy->transform()->position(), (Vector3{3, 4}));
  EXPECT_FLOAT_EQ(copy->transform()->rotation(), 90.0f);
}

TEST_F(LifecycleTest, QuitRunsQuitCallbacksOnceAndTheQuittingEvent) {
  Add<Recorder>(Make("a"));
  int raised = 0;
  Application::quitting().Subscribe([&] { ++raised; });
  Take();
  Application::Quit();
  Step();
  // Both the frame after Quit and the shutdown have a chance to run the quit callbacks, and the
  // counts of 1 show that they do not run twice.
  engine().Shutdown();
  const Calls got = Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "a.Quit"), 1);
  EXPECT_EQ(raised, 1);
}

TEST_F(LifecycleTest, FindQueriesReturnSceneOrderAndSkipInactive) {
  GameObject* first = Make("x");
  GameObject* second = Make("x");
  second->tag = "Plant";
  GameObject* child = Make("kid", second);
  first->SetActive(false);
  EXPECT_EQ(GameObject::Find("x"), second);
  // Two roots are named "x" and only the second has a child "kid". The path is found with or
  // without the leading slash.
  EXPECT_EQ(GameObject::Find("/x/kid"), child);
  EXPECT_EQ(GameObject::Find("x/kid"), child);
  EXPECT_EQ(GameObject::FindWithTag("Plant"), second);
  first->SetActive(true);
  EXPECT_EQ(GameObject::Find("x"), first);
  // Added in reverse of object creation, so that the order of the results below can tell the two
  // apart.
  Add<Recorder>(second);
  Add<Recorder>(first);
  const auto all = FindObjectsOfType<Recorder>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->gameObject(), first);  // object creation order, not component order
  EXPECT_EQ(scene().FindObjectOfType<Recorder>()->gameObject(), first);
}

TEST_F(LifecycleTest, ComponentsByTypeNameAndAtRunTime) {
  GameObject* a = Make("a");
  Component* c = a->AddComponent("Recorder");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(a->GetComponent("Recorder"), c);
  EXPECT_EQ(a->AddComponent("NoSuchType"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no component type is named 'NoSuchType'"));
}

TEST_F(LifecycleTest, MethodsAreCalledByNameWithTheirArgumentKind) {
  GameObject* a = Make("a");
  auto* t = Add<Target>(a);
  EXPECT_TRUE(t->CallMethod("Hit", 5));
  // Hit has made the total 5, and scaling by 2 makes it 10.
  EXPECT_TRUE(t->CallMethod("Scale", 2));  // an int serves a float parameter
  EXPECT_EQ(t->total, 10);
  EXPECT_FALSE(t->CallMethod("Hit", std::string("x")));  // wrong argument kind: not called
  EXPECT_FALSE(t->CallMethod("Missing"));
  // Called on the object instead of the component, and it reaches the Target there.
  EXPECT_TRUE(a->CallMethod("Say", std::string("hello")));
  EXPECT_EQ(t->said, "hello");
  // Runs by name after 0.1 s of game time, so the 0.2 s advanced next is enough to bring the total
  // from 10 to 0.
  t->Invoke("Reset", 0.1f);
  AdvanceSeconds(0.2);
  EXPECT_EQ(t->total, 0);
  MethodBinder list;
  t->Methods(list);
  ASSERT_EQ(list.listed().size(), 4u);
  EXPECT_EQ(list.listed()[2].arg, MethodArgKind::Float);
}

TEST_F(LifecycleTest, ComponentsAreFoundByTheirOwnClassAndEveryBase) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  auto* recorder = Add<Recorder>(a);
  auto* sealed = Add<Sealed>(a);
  auto* sealedRecorder = Add<SealedRecorder>(b);
  EXPECT_EQ(a->GetComponent<Sealed>(), sealed);
  EXPECT_EQ(b->GetComponent<Sealed>(), nullptr);
  EXPECT_EQ(a->GetComponent<SealedRecorder>(), nullptr);  // a Recorder, not this subclass
  EXPECT_EQ(b->GetComponent<SealedRecorder>(), sealedRecorder);
  EXPECT_EQ(b->GetComponent<Recorder>(), sealedRecorder);
  // The results come in the order the components were added, and the object's transform is not
  // among them.
  EXPECT_EQ(a->GetComponents<Behaviour>(), (std::vector<Behaviour*>{recorder, sealed}));
  EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{recorder, sealedRecorder}));
  // A SealedRecorder carries Recorder's type, so a match on that type alone would also return the
  // plain Recorder on "a".
  EXPECT_EQ(FindObjectsOfType<SealedRecorder>(), (std::vector<SealedRecorder*>{sealedRecorder}));
  EXPECT_EQ(FindObjectsOfType<Sealed>(), (std::vector<Sealed*>{sealed}));
}

TEST_F(LifecycleTest, ComponentsAreFoundByInterface) {
  GameObject* a = Make("a");
  GameObject* child = Make("child", a);
  Add<Recorder>(a);
  auto* t = Add<Target>(child);
  // GetComponent looks at the object itself and not at its children, where the Target is.
  EXPECT_EQ(a->GetComponent<Damageable>(), nullptr);
  Damageable* d = a->GetComponentInChildren<Damageable>();
  // The Target pointer is converted to its Damageable base for this compare. With two base classes
  // the raw addresses may differ.
  ASSERT_EQ(d, t);
  // A reference through the interface must also read as absent once the component behind it is
  // destroyed.
  Ref<Damageable> ref(d);
  d->Hit(3);
  EXPECT_EQ(t->total, 3);
  EXPECT_EQ(FindObjectsOfType<Damageable>().size(), 1u);
  Destroy(child);
  Step();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace fr::test

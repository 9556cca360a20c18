#pragma once
// Timed routines as C++20 coroutines. A behaviour member function returning Routine can
//   co_await WaitForSeconds{1.5f};        // game seconds: stretched by the time scale, frozen at 0
//   co_await WaitForSecondsRealtime{1};    // unscaled seconds
//   co_await NextFrame{};
//   co_await WaitUntil{[this] { return ready; }};
//   co_await WaitWhile{[this] { return busy; }};
//   co_await OtherRoutine();               // runs the nested routine to its end, then continues
// StartCoroutine runs a routine at once up to its first wait; waits resume in the routine phase of a
// later frame. A routine belongs to its behaviour's object: it ends when that object is destroyed or
// deactivated, and keeps running while the behaviour is disabled.
//
// House rules: routines are member functions or free functions, never capturing lambdas (the captures
// die with the lambda object, not with the frame); parameters are taken by value, never by reference,
// because a referenced caller's variable may be gone when the routine resumes.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fr {

class Behaviour;
class GameObject;
struct RoutineState;

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  Handle handle_;
};

// Handle to a started routine, for StopCoroutine; copying it does not copy the routine.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  bool IsRunning() const;
  explicit operator bool() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
};

enum class WaitKind { Seconds, Realtime, NextFrame, Until, While };

struct RoutineState {
  std::uint64_t id = 0;
  Behaviour* owner = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost suspended frame, resumed when the wait is over
  WaitKind wait = WaitKind::NextFrame;
  double until = 0.0;
  std::function<bool()> predicate;
  std::uint64_t suspendedFrame = 0;  // the clock's frame stamp when it last suspended
  bool running = false;
  bool finished = false;
};

// Suspends the leaf routine and records what it waits for in its state.
struct WaitAwaiter {
  RoutineState* state;
  WaitKind kind;
  double until;
  std::function<bool()> predicate;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

// Runs a nested routine inside its parent's state; the parent resumes when it finishes.
struct NestedAwaiter {
  Routine::Handle child;
  RoutineState* state;

  NestedAwaiter(Routine::Handle c, RoutineState* s) : child(c), state(s) {}
  NestedAwaiter(NestedAwaiter&& o) noexcept : child(o.child), state(o.state) { o.child = nullptr; }
  ~NestedAwaiter() {
    if (child) child.destroy();
  }
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const noexcept {}
};

struct Routine::promise_type {
  RoutineState* state = nullptr;
  std::coroutine_handle<> continuation;  // the parent of a nested routine

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept {
      promise_type& p = h.promise();
      if (p.continuation) return p.continuation;
      if (p.state) p.state->finished = true;
      return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  WaitAwaiter await_transform(WaitForSeconds w);
  WaitAwaiter await_transform(WaitForSecondsRealtime w);
  WaitAwaiter await_transform(NextFrame);
  WaitAwaiter await_transform(WaitUntil w);
  WaitAwaiter await_transform(WaitWhile w);
  NestedAwaiter await_transform(Routine&& nested) { return NestedAwaiter(nested.Release(), state); }
};

// Owns every started routine and resumes them in start order.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  Coroutine Start(Behaviour* owner, Routine routine);
  void Stop(std::uint64_t id);
  void StopAllOf(const Behaviour* owner);
  void StopAllOnObject(const GameObject* object);
  bool IsRunning(std::uint64_t id) const;
  std::size_t count() const;

  // Resumes every routine whose wait is over and that did not suspend during this frame, then drops the
  // finished ones (stopped routines are dropped here too, never inside a loop over the states).
  void ResumeDue(std::uint64_t frame, double time, double realtime);

 private:
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void Compact();

  std::vector<std::unique_ptr<RoutineState>> states_;
  std::uint64_t lastId_ = 0;
};

}  // namespace fr

/*
 * Drives coroutines through one RoutineState each. Start runs a routine to its first wait; a
 * co_await on a wait makes a WaitAwaiter, which stores the frame to resume and the condition in
 * that state. ResumeDue, given the frame stamp and both clock times, tests the states and resumes
 * the stored frames that are due. Finish destroys the frames of an ended or stopped routine but
 * leaves its state in the list until Compact removes it.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <exception>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace fr {

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
  state->leaf = h;
  state->wait = kind;
  state->until = until;
  state->predicate = std::move(predicate);
  state->suspendedFrame = Engine::Current().clock().frameStamp();
}

// The child shares its parent's state, so a wait inside it becomes the leaf of the whole chain,
// and its final suspend hands control back through continuation.
std::coroutine_handle<> NestedAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
  Routine::promise_type& p = child.promise();
  p.state = state;
  p.continuation = parent;
  return child;  // run the nested routine now, up to its first wait
}

// Logs and swallows the exception, so the coroutine goes on to its final suspend; a parent
// awaiting it then continues as if it had returned.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("a routine ended with an exception: {0}", e.what());
  } catch (...) {
    Log::Error("a routine ended with an unknown exception");
  }
}

WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  // The deadline is absolute, on the game clock: a 1.5 s wait begun at 2.0 ends at 3.5.
  return WaitAwaiter{state, WaitKind::Seconds, Engine::Current().clock().time() + w.seconds, {}};
}

WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  return WaitAwaiter{state, WaitKind::Realtime, Engine::Current().clock().unscaledTime() + w.seconds, {}};
}

WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return WaitAwaiter{state, WaitKind::NextFrame, 0.0, {}}; }

WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) { return WaitAwaiter{state, WaitKind::Until, 0.0, std::move(w.predicate)}; }

WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) { return WaitAwaiter{state, WaitKind::While, 0.0, std::move(w.predicate)}; }

bool Coroutine::IsRunning() const { return id_ != 0 && Engine::Current().routines().IsRunning(id_); }

// ---- Scheduler ----

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : states_) {
    if (s->root) s->root.destroy();
  }
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  auto state = std::make_unique<RoutineState>();
  state->id = ++lastId_;
  state->owner = owner;
  state->root = routine.Release();
  if (!state->root) return Coroutine();
  // Must be set before the first resume, since await_transform copies this pointer into each
  // awaiter.
  state->root.promise().state = state.get();
  state->leaf = state->root;
  RoutineState& s = *state;
  states_.push_back(std::move(state));
  const std::uint64_t id = s.id;
  Resume(s);
  return Coroutine(id);
}

void RoutineScheduler::Resume(RoutineState& s) {
  s.running = true;
  s.leaf.resume();
  s.running = false;
  // Set by the final suspend, or by a stop called from the routine's own body.
  if (s.finished) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
  s.finished = true;
  if (s.running) return;  // a routine stopping itself: its frame goes when it next suspends
  s.predicate = nullptr;
  if (s.root) {
    // Destroying the root frame destroys the nested frames it is awaiting, through their awaiters.
    Routine::Handle root = s.root;
    // Cleared before the destroy, so code run by destructors of the frame's locals finds no root
    // to destroy a second time.
    s.root = nullptr;
    root.destroy();
  }
}

void RoutineScheduler::Stop(std::uint64_t id) {
  for (auto& s : states_) {
    if (s->id == id && !s->finished) {
      Finish(*s);
      return;
    }
  }
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i]->owner == owner && !states_[i]->finished) Finish(*states_[i]);
  }
}

void RoutineScheduler::StopAllOnObject(const GameObject* object) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState& s = *states_[i];
    // finished is tested first so that the owner of an ended routine, which may be gone, is not
    // touched.
    if (!s.finished && s.owner->gameObject() == object) Finish(s);
  }
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
  return std::any_of(states_.begin(), states_.end(), [id](const auto& s) { return s->id == id && !s->finished; });
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

void RoutineScheduler::ResumeDue(std::uint64_t frame, double time, double realtime) {
  // Index loop: routines started meanwhile are appended; they suspended this frame and are skipped.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState& s = *states_[i];
    // A routine that suspended in frame 7 is first examined in frame 8, which is why NextFrame
    // needs no further test.
    if (s.finished || s.suspendedFrame >= frame) continue;
    bool due = false;
    switch (s.wait) {
      // A microsecond of slack: six frames of 1/60 s add up to a hair under 0.1f s, and should be enough.
      case WaitKind::Seconds:
        due = time + 1e-6 >= s.until;
        break;
      case WaitKind::Realtime:
        due = realtime + 1e-6 >= s.until;
        break;
      case WaitKind::NextFrame:
        due = true;
        break;
      case WaitKind::Until:
        due = s.predicate();
        break;
      case WaitKind::While:
        due = !s.predicate();
        break;
    }
    // The predicate itself may have stopped the routine.
    if (due && !s.finished) Resume(s);
    if (s.finished && s.root) Finish(s);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return s->finished && !s->running && !s->root; });
}

}  // namespace fr

/*
 * Keeps delayed calls in one list, in scheduling order, and runs those that are due. Cancelling
 * only marks an entry; RunDue erases the marked ones after its loop, so indices hold while a
 * running call adds or cancels others. Until then count() still includes them.
 */
#include "platform/core/InvokeQueue.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/engine/Engine.h"

namespace fr {

void InvokeQueue::Add(Behaviour* owner, std::function<void()> call, std::string method, float delay, float interval) {
  // A negative delay counts as zero. The frame stamp is what holds even a zero delay back until a
  // later frame.
  entries_.push_back(Entry{Ref<Behaviour>(owner), std::move(call), std::move(method), Time::timeAsDouble() + std::max(delay, 0.0f),
                           interval, Engine::Current().clock().frameStamp(), false});
}

void InvokeQueue::Cancel(const Behaviour* owner, const std::string& method) {
  for (auto& e : entries_) {
    if (e.owner.get() == owner && e.method == method) e.cancelled = true;
  }
}

void InvokeQueue::CancelAll(const Behaviour* owner) {
  for (auto& e : entries_) {
    if (e.owner.get() == owner) e.cancelled = true;
  }
}

bool InvokeQueue::IsInvoking(const Behaviour* owner, const std::string* method) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.cancelled && e.owner.get() == owner && (!method || e.method == *method); });
}

void InvokeQueue::RunDue(std::uint64_t frame, double time) {
  // Index loop: calls may schedule more, which land at the end and wait for a later frame.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].cancelled || !entries_[i].owner) {
      entries_[i].cancelled = true;
      continue;
    }
    if (entries_[i].frame >= frame || time + 1e-6 < entries_[i].at) continue;
    // The function is taken out of the entry before it runs, since it may add entries and
    // reallocate the vector under itself.
    std::function<void()> call = entries_[i].interval >= 0.0f ? entries_[i].call : std::move(entries_[i].call);
    if (entries_[i].interval >= 0.0f) {
      // Next due time counts from the scheduled one, so a repeating call keeps its rhythm.
      entries_[i].at += std::max(static_cast<double>(entries_[i].interval), 1e-6);
      // At most one run per frame: due at 1.0 with interval 0.1, a frame at 1.35 runs it once and
      // sets 1.1, and later frames catch up.
      entries_[i].frame = frame;
    } else {
      entries_[i].cancelled = true;
    }
    call();
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace fr

#pragma once
// Calls after a delay in game seconds, optionally repeating, owned by a behaviour. Due calls run in the
// routine phase, in the order they were scheduled; a call scheduled this frame runs next frame at the
// earliest. Destroying the behaviour cancels its calls.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace fr {

class Behaviour;

class InvokeQueue {
 public:
  // A negative interval means a single call.
  void Add(Behaviour* owner, std::function<void()> call, std::string method, float delay, float interval);
  void Cancel(const Behaviour* owner, const std::string& method);
  void CancelAll(const Behaviour* owner);
  bool IsInvoking(const Behaviour* owner, const std::string* method) const;
  void RunDue(std::uint64_t frame, double time);
  std::size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<Behaviour> owner;
    std::function<void()> call;
    std::string method;
    double at;
    float interval;
    std::uint64_t frame;
    bool cancelled;
  };
  std::vector<Entry> entries_;
};

}  // namespace fr

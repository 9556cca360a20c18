#pragma once
// The rule for the time scale lives with the speed controls, above the battle's end, which still has to
// reapply it when a won battle goes on: the rule installs itself here when the program starts.
namespace fr {

struct SpeedRule {
  void (*apply)() = nullptr;    // sets the time scale the rule asks for now
  bool (*stopped)() = nullptr;  // whether the game stands still

  static SpeedRule& Installed() {
    static SpeedRule rule;
    return rule;
  }
};

}  // namespace fr

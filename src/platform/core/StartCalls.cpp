/*
 * Runs calls bound in content once, when the behaviour starts, and offers an object's active
 * switch as a method that bound controls can call by name.
 */
#include "platform/core/StartCalls.h"

#include "platform/core/GameObject.h"

namespace fr {

FR_REGISTER_COMPONENT(StartCalls);
FR_REGISTER_COMPONENT(ObjectSwitch);

void StartCalls::Fields(FieldVisitor& v) { Field(v, "onStart", onStart.calls); }

std::string StartCalls::CheckContent(const ProjectSettings&) const { return onStart.Check(); }

void StartCalls::Start() { onStart.Invoke(); }

void ObjectSwitch::SetActive(bool active) { gameObject()->SetActive(active); }

void ObjectSwitch::Methods(MethodBinder& m) { m.Method("SetActive", &ObjectSwitch::SetActive); }

}  // namespace fr

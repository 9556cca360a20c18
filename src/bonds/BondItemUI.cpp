#include "bonds/BondItemUI.h"

#include "platform/engine/Engine.h"

namespace fr {

namespace {
struct ReapplyAll {
  Event<> event;
};
}  // namespace

Event<>& BondItemUI::OnReapplyAll() { return Engine::Current().services().Get<ReapplyAll>().event; }

}  // namespace fr

/*
 * Keeps the re-apply event in the engine's services, wrapped in its own type.
 */
#include "bonds/BondItemUI.h"

#include "platform/core/Services.h"

namespace fr {

namespace {
struct ReapplyAll {
  Event<> event;
};
}  // namespace

Event<>& BondItemUI::OnReapplyAll() { return CurrentServices().Get<ReapplyAll>().event; }

}  // namespace fr

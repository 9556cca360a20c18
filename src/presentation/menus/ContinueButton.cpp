/*
 * Offers to resume a kept run and goes to the slot twice. Start only peeks, to decide whether the
 * button shows and which wave its label names; Continue takes the run when clicked. A run that is
 * taken travels on in a ContinueRequested event, while a refusal picks the message to show.
 */
#include "presentation/menus/ContinueButton.h"

#include <optional>

#include "platform/content/ContentHash.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Graphic.h"
#include "presentation/history/ContinueSlot.h"
#include "presentation/history/RunHistory.h"
#include "shared/BattleEvents.h"
#include "shared/events/ContinueRequested.h"

namespace fr {

FR_REGISTER_COMPONENT(ContinueButton);

void ContinueButton::Fields(FieldVisitor& v) {
  Field(v, "label", label);
  Field(v, "labelFormat", labelFormat);
  Field(v, "message", message);
  Field(v, "damagedText", damagedText);
  Field(v, "otherVersionText", otherVersionText);
  Field(v, "otherContentText", otherContentText);
}

void ContinueButton::Methods(MethodBinder& m) { m.Method("Continue", &ContinueButton::Continue); }

void ContinueButton::Start() {
  // This comes before the early return below, so the message is hidden also when no run is kept.
  if (message) message->gameObject()->SetActive(false);
  const auto kept = ContinueSlot(RunHistory::CurrentFolder()).Peek();
  if (!kept) {
    gameObject()->SetActive(false);
    return;
  }
  if (label) label->text = Format(labelFormat, kept->wave);
}

void ContinueButton::Continue() {
  const Engine& engine = Engine::Current();
  ContinueSlot::Refusal refusal{};
  if (std::optional<RunRecord> kept =
          ContinueSlot(RunHistory::CurrentFolder()).Take(engine.config().game, ContentHash(engine.config().contentDir), refusal)) {
    BattleEvents::Current().Publish(ContinueRequested{std::move(*kept)});
    return;
  }
  // The button goes even when no message is assigned to explain it.
  gameObject()->SetActive(false);
  if (!message) return;
  // The damaged text is the fallback: a refusal that is neither a version nor a content mismatch
  // ends there.
  message->text = refusal == ContinueSlot::Refusal::OtherVersion   ? otherVersionText
                  : refusal == ContinueSlot::Refusal::OtherContent ? otherContentText
                                                                   : damagedText;
  message->gameObject()->SetActive(true);
}

}  // namespace fr

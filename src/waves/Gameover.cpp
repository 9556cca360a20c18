#include "waves/Gameover.h"

#include "platform/physics/Collider2D.h"
#include "shared/RunStatistics.h"
#include "waves/BattleOutcome.h"

namespace fr {

FR_REGISTER_COMPONENT(Gameover);

void Gameover::Fields(FieldVisitor& v) { Field(v, "loseUI", loseUI); }

void Gameover::Methods(MethodBinder& m) { m.Method("CloseLoseUI", &Gameover::CloseLoseUI); }

void Gameover::Start() { triggerCollider.Reset(GetComponent<Collider2D>()); }

void Gameover::OnTriggerEnter2D(Collider2D* other) {
  if (!other->CompareTag("Zombie") || !loseUI) return;
  ++RunStatistics::Current().zombiesReachedHouse;
  loseUI->SetActive(true);
  // The panel alone would leave the waves running behind it: the battle ends here.
  if (BattleOutcome* outcome = BattleOutcome::Instance()) outcome->Lose();
}

void Gameover::CloseLoseUI() {
  if (loseUI) loseUI->SetActive(false);
}

}  // namespace fr

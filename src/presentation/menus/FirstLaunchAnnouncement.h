#pragma once
// Shows announcementPanel on the very first launch: the stored key "HasLaunched" marks that it was
// shown. It sits on an active object (an inactive one never ticks) and points at the inactive panel.
#include "platform/core/Behaviour.h"

namespace fr {

class FirstLaunchAnnouncement final : public Behaviour {
  FR_COMPONENT(FirstLaunchAnnouncement)
 public:
  Ref<GameObject> announcementPanel;

  void ShowAnnouncement();
  void OnCloseAnnouncement();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
};

}  // namespace fr

#include "presentation/menus/FirstLaunchAnnouncement.h"

#include "platform/content/PlayerSettings.h"

namespace fr {

FR_REGISTER_COMPONENT(FirstLaunchAnnouncement);

void FirstLaunchAnnouncement::Fields(FieldVisitor& v) { Field(v, "announcementPanel", announcementPanel); }

void FirstLaunchAnnouncement::Methods(MethodBinder& m) {
  m.Method("ShowAnnouncement", &FirstLaunchAnnouncement::ShowAnnouncement);
  m.Method("OnCloseAnnouncement", &FirstLaunchAnnouncement::OnCloseAnnouncement);
}

void FirstLaunchAnnouncement::Start() {
  if (PlayerSettings::HasKey("HasLaunched")) return;
  PlayerSettings::SetInt("HasLaunched", 1);
  // At once, not only on an orderly quit: a run that crashes or is killed has still shown it.
  PlayerSettings::Save();
  ShowAnnouncement();
}

void FirstLaunchAnnouncement::ShowAnnouncement() {
  if (announcementPanel) announcementPanel->SetActive(true);
}

void FirstLaunchAnnouncement::OnCloseAnnouncement() {
  if (announcementPanel) announcementPanel->SetActive(false);
}

}  // namespace fr

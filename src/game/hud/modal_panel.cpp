/*
 * Opens and closes panels around one list, shared by the whole app, of the roots that are open.
 * Open adds a root, and IsAnyPanelOpen drops those that are gone or inactive whenever it is asked,
 * so Close has no need to touch the list itself. The joystick comes back once no root is left and
 * the doctor isn't held.
 */
#include "game/hud/modal_panel.h"

#include "engine/core/input.h"
#include "engine/ui/touch.h"
#include "game/audio/panel_muffle.h"

namespace bedside {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kSpringSeconds = 0.5f;
constexpr float kSpringPeriod = 0.65f;

struct OpenPanels {
  std::vector<Ref<ui::Widget>> roots;
};

bool IsAnyPanelOpen() {
  auto& roots = PerApp<OpenPanels>().roots;
  std::erase_if(roots, [](const Ref<ui::Widget>& root) { return !root || !root->object().IsActiveSelf(); });
  return !roots.empty();
}

const IHeldDoctor* Doctor() { return *ModalPanel::m_FindDoctor ? (*ModalPanel::m_FindDoctor)() : nullptr; }

bool IsDoctorHeld() {
  const IHeldDoctor* doctor = Doctor();
  return doctor && !doctor->IsMovementEnabled();
}

void EnableJoystick(bool enabled) {
  if (ui::Joystick* joystick = Find<ui::Joystick>()) joystick->SetEnabled(enabled);
}

}  // namespace

ModalPanel::ModalPanel(ui::Widget& root, ui::Widget& background, ui::Widget& card)
    : root_(&root), background_(&background), card_(&card) {
  root.SetActive(false);
  root.object().Add<PanelMuffle>();
}

void ModalPanel::Open() const {
  EnableJoystick(false);
  // Asked before the root is activated, so that opening an open panel doesn't list it twice.
  if (!IsOpen()) PerApp<OpenPanels>().roots.emplace_back(root_);
  root_->SetActive(true);
  tween::Kill(*background_);
  background_->alpha = 0;
  tween::Fade(*background_, 1, kFadeSeconds);
  tween::PopIn(card_->object(), kSpringSeconds).SetEase(Ease::OutElastic, 1, kSpringPeriod);
}

void ModalPanel::Close() const {
  if (!IsOpen()) return;
  root_->SetActive(false);
  // The root must be inactive by now, or this panel would count itself as open and keep the
  // joystick off.
  if (!IsAnyPanelOpen() && !IsDoctorHeld()) EnableJoystick(true);
}

bool IsScreenFree() {
  const IHeldDoctor* doctor = Doctor();
  if (doctor && doctor->IsInTutorial()) return false;
  return !IsAnyPanelOpen() && !IsDoctorHeld() && !ui::IsOverUi(Screen::Size() / 2.f);
}

Routine ScreenFreeAfterStart() {
  constexpr float kRestoreSeconds = 1;
  co_await Seconds(kRestoreSeconds);
  while (!IsScreenFree()) co_await NextFrame();
}

}  // namespace bedside

#include "game/guidance/help_button.h"

#include "engine/ui/joystick.h"
#include "game/foundation/game_manager.h"
#include "game/player/camera_holder.h"
#include "game/progression/progression_table.h"

namespace bedside {
namespace {

constexpr float kPopSeconds = 0.4f;
constexpr float kLookSeconds = 0.4f;

}  // namespace

void HelpButtonHolder::OnEnable() {
  Listen(GameManager::Instance()->m_ShowHelpButton, &HelpButtonHolder::ShowHelpButton);
}

void HelpButtonHolder::ShowHelpButton() {
  if (!m_HelpButton->IsActiveSelf()) tween::PopIn(*m_HelpButton, kPopSeconds);
}

void HelpButton::ActivateHelpButton() {
  // An offer of a lesson or a medicine leaves the button no target of its own, while a purchase is still waiting
  // where the guide line points: the button shows that rather than nothing.
  const GameManager& game = *GameManager::Instance();
  for (const ProgressionObject* target : {&game.ReturnHelperButtonLastProgression(), &game.ReturnLastProgression()}) {
    if (target->IsOpen()) return Show(*target->m_UnlockTransform);
  }
}

void HelpButton::Show(const Object& place) {
  if (std::exchange(m_HelpButtonActivated, true)) return;
  CameraHolder* camera = Find<CameraHolder>();
  ui::Joystick* joystick = Find<ui::Joystick>();
  camera->CameraMoveAnimationToPosition(place).AppendCallback([=, this] {
    joystick->SetEnabled(false);
    After(kLookSeconds, [=, this] {
      camera->CameraBackToPlayer().AppendCallback([=, this] {
        joystick->SetEnabled(true);
        m_HelpButtonActivated = false;
      });
    });
  });
}

}  // namespace bedside

#include "game/hud/modal_panel.h"

namespace bedside {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kSpringSeconds = 0.5f;
constexpr float kSpringPeriod = 0.65f;

void EnableJoystick(bool enabled) {
  if (ui::Joystick* joystick = Find<ui::Joystick>()) joystick->SetEnabled(enabled);
}

}  // namespace

ModalPanel::ModalPanel(ui::Widget& root, ui::Widget& background, ui::Widget& card)
    : root_(&root), background_(&background), card_(&card) {
  root.SetActive(false);
}

void ModalPanel::Open() const {
  EnableJoystick(false);
  root_->SetActive(true);
  tween::Kill(*background_);
  background_->alpha = 0;
  tween::Fade(*background_, 1, kFadeSeconds);
  tween::PopIn(card_->object(), kSpringSeconds).SetEase(Ease::OutElastic, 1, kSpringPeriod);
}

void ModalPanel::Close() const {
  root_->SetActive(false);
  EnableJoystick(true);
}

}  // namespace bedside

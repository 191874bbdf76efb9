/*
 * Fills a card from an upgrade, lets it be taken once and plays the matching animations. The free
 * pick calls SetCardCollected directly; the ad route unlocks the card first and then takes the
 * same path, so both raise the level through GambleController. Init clears the previous draw's
 * state, including a pending ad button or ad.
 */
#include "game/economy/upgrade_card.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/card_draw.h"
#include "game/economy/press_me.h"
#include "game/foundation/ad_placements.h"

namespace bedside {
namespace {

constexpr float CARD_POP_DURATION = 0.3f;
constexpr float CARD_POP_SCALE = 1.05f;

std::string InCapitals(std::string text) {
  // std::toupper is undefined for negative values, which a plain char can hold.
  for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

std::string ValueText(const UpgradesDatabase::UpgradeData& data, int level) {
  // The format drops trailing zeros: a percentage of 10.0 becomes "+10%", and one of 12.5 becomes
  // "+12.5%".
  const std::string value = fmt::format("{:g}", data.GetValueForLevel(level));
  return data.upgradeValueType == UpgradesDatabase::UpgradeValueType::PERCENTAGE ? "+" + value + "%" : value;
}

ui::Sprite SymbolOf(UpgradesDatabase::UpgradeType kind) {
  using enum UpgradesDatabase::UpgradeType;
  switch (kind) {
    case INCREASE_CARRY_CAPACITY: return ui::Sprite::Symbol("layers");
    case INCREASE_WALKSPEED: return ui::Sprite::Symbol("directions_run");
    case INCREASE_WORK_SPEED: return ui::Sprite::Symbol("bolt");
    case INCREASE_MEDICINE_VALUE: return ui::Sprite::Symbol("attach_money");
    case INCREASE_MONEY_COLLECTRADIUS: return ui::Sprite::Symbol("wifi_tethering");
    case INCREASE_CLEAN_SPEED: return ui::Sprite::Symbol("auto_awesome");
  }
  return {};
}

}  // namespace

void UpgradeCard::Init(const UpgradeController::UpgradeInfo& upgradeInfo, int floor) {
  data = upgradeInfo.upgradeData;
  isCollected = false;
  CanPlayerSelectCard(true);

  const int level = upgradeInfo.upgradeLevel;
  const bool isGlobal = data.upgradeScopeType == UpgradeController::Scope::GLOBAL;
  upgradeIcon->sprite = ui::Sprite::Model(data.upgradeIcon);
  upgradeKindIcon->sprite = SymbolOf(data.upgradeType);
  // Stored levels are shown one higher: an upgradeLevel of 2 reads "3", beside the values for
  // levels 2 and 3.
  upgradeLevelLabel->text = std::to_string(level + 1);
  upgradeNameLabel->text = InCapitals(data.upgradeDescription);
  upgradeScopeLabel->text = isGlobal ? "GLOBAL" : fmt::format("FLOOR {}", floor);
  currentValLabel->text = ValueText(data, level);
  nextValLabel->text = ValueText(data, level + 1);
  Dress(isGlobal ? globalLook : floorLook);

  UnselectCard();
  cardCollectedMask->SetActive(false);
  DisableAdButton();
  SetBreathing(true);
}

void UpgradeCard::Dress(const Look& look) {
  cardBackground->color = look.background;
  iconWell->color = look.well;
  upgradeArrowIcon->color = upgradeScopeLabel->color = look.text;
  for (ui::Text* text : textOutlines) text->style.outline_color = look.outline;
}

void UpgradeCard::SetBreathing(bool on) {
  constexpr float kSwell = 1.025f, kBreathSeconds = 0.8f;
  // Stopping mid-breath would leave the face swollen, so its scale is reset. Only the face
  // breathes; the pop on collection scales the whole card.
  tween::Kill(face->object());
  face->object().SetLocalScale(1);
  if (!on) return;
  tween::Scale(face->object(), kSwell, kBreathSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UpgradeCard::CanPlayerSelectCard(bool value) { face->interactable = canSelectPlayer = value; }

void UpgradeCard::SetCardCollected() {
  if (isCollected || !canSelectPlayer) return;
  // Both flags change before the level is raised, so a second call meanwhile returns at the guard.
  isCollected = true;
  CanPlayerSelectCard(false);
  // Withdraws an ad that is still playing, which could otherwise try to take the card again.
  DisableAdButton();
  GambleController::Instance()->IncreaseUpgradeLevel(*this);

  SetBreathing(false);
  selectOutline->SetActive(true);
  cardCollectedMask->SetActive(true);
  tween::Kill(object());
  tween::Scale(object(), CARD_POP_SCALE, CARD_POP_DURATION).SetEase(Ease::OutCubic).OnComplete([this] {
    tween::Scale(object(), 1, CARD_POP_DURATION).SetEase(Ease::OutCubic);
  });
}

void UpgradeCard::EnableAdButton(float pressMeAnimationDelay, float buttonActivationDelay) {
  // Further calls are ignored until DisableAdButton clears the flag, so only one delayed pop is
  // pending.
  if (std::exchange(adButtonActivated, true)) return;
  adButtonDelay_ = After(buttonActivationDelay, [this, pressMeAnimationDelay] {
    SetBreathing(false);
    // Set before the pop, because PressMeAnimationAD reads its delay when it is enabled.
    pressMeAnimation->SetDelay(pressMeAnimationDelay);
    tween::PopIn(*buttonAd);
  });
}

void UpgradeCard::DisableAdButton() {
  adButtonActivated = false;
  // Without this, a delay still running would bring the button back after it was hidden.
  adButtonDelay_.Kill();
  ad_.Withdraw();
  buttonAd->SetActive(false);
}

void UpgradeCard::CollectAdButton() {
  if (isCollected) return;
  ad_.Show(*this, AdPlacements::AD_REWARDED_UPGRADE_GAMBLE, [this] {
    // The card may have been locked against the free pick, and SetCardCollected refuses a locked
    // card.
    CanPlayerSelectCard(true);
    SetCardCollected();
  });
}

}  // namespace bedside

/*
 * Lets a developer move about in a floor's progress. The list is rebuilt from the progression
 * manager each time it opens, and a press on a row wipes the save, unlocks up to that entry and
 * reloads the scene if the jump went backwards. A full reset wipes twice, once at once and once as
 * the old floor is destroyed.
 */
#include "game/debug/progress_tools.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/ui/theme.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/scene_loader.h"
#include "game/progression/progression_manager.h"

namespace bedside {
namespace {

constexpr Color kLevelStart{0.5f, 0.5f, 0.5f, 1}, kCurrent{0, 0, 1, 1}, kPressedBefore = Color::Hex(0xBEBEBE);

// Indexed by the numeric value of an entry's tag, so the order must match that enum, and a new tag
// needs a name here.
constexpr const char* kTagNames[] = {"PurchareObject", "AdditionalUnlockObjects", "UnlockWithKeyObjects", "Tutorial",
                                     "RewardBag",      "MedicineIntriduce",       "MedicineAddToList"};

void WipeSave() {
  Preferences::DeleteAll();
  Preferences::Save();
  // The counter is also held in memory, where deleting the preferences does not reach it. It
  // starts at 1, not 0.
  GameManager::Instance()->m_HowMuchObjectUnlocked = 1;
}

/// A floor plays on until the next is loaded, and what it saves meanwhile would come back.
class WipeOnUnload : public Component {
 public:
  void OnDestroy() override { Preferences::DeleteAll(); }
};

// Goes through the scene loader where there is one, and otherwise asks the engine directly.
void Load(const std::string& scene) {
  if (SceneLoader::Instance) return SceneLoader::Instance->LoadScene(scene);
  App().scenes.LoadAsync(scene);
}

}  // namespace

void ProgressionDebugElement::OnFirstFrame() {
  if (!progressionManager) return Log::Warning("Progression Manager is not set. Debug buttons not added.");
  contentBlock->SetActive(isOpen);
}

void ProgressionDebugElement::OnButtonPressed() {
  if (!progressionManager) return;
  isOpen = !isOpen;
  contentBlock->SetActive(isOpen);
  if (isOpen) Build();
}

void ProgressionDebugElement::Build() {
  for (Object* old : std::exchange(progressButtons, {})) {
    old->SetActive(false);
    old->Destroy();
  }
  // It pointed into a row that has just been destroyed, and Jump would write a colour through it.
  lastPressedButton = nullptr;
  lastid = progressionManager->GetCurrentProgressLabelId();

  const ui::Widget* current = nullptr;
  for (const ProgressionLevels& level : progressionManager->GetProgressLevels()) {
    for (const ProgressLabel& label : level.m_ProgressionLabel) {
      const Row row = progressButtonPrefab(list->content->object());
      row.ProgressId->text = "ID " + std::to_string(label.progressId);
      row.ProgressTag->text = kTagNames[static_cast<int>(label.m_ProgressionTag)];
      row.ProgressCost->text = std::to_string(label.m_Cost);
      if (&label == &level.m_ProgressionLabel.front()) row.image->color = kLevelStart;
      // Tested after the level's first row is coloured, so an entry that is both shows as the
      // current one.
      if (label.progressId == lastid) {
        row.image->color = kCurrent;
        current = row.button;
      }
      // The id and the image pointer are captured by value, because row and label are gone from
      // scope when the button is pressed.
      row.button->on_click.Add([this, id = label.progressId, image = row.image] { Jump(id, *image); });
      progressButtons.push_back(&row.button->object());
    }
  }
  list->content->Arrange();
  if (current) list->Reveal(*current);
}

void ProgressionDebugElement::Jump(int id, ui::Image& pressed) {
  WipeSave();
  progressionManager->UnlockProgressById(id);
  if (lastPressedButton) lastPressedButton->color = kPressedBefore;
  lastPressedButton = &pressed;
  // The exchange stores the new id and compares with the old one. From 12, a press on 7 reloads
  // the scene, while 15 or 12 again carries on in the present floor.
  pressed.color = kCurrent;
  // What is built cannot be taken down again, so going back takes a fresh floor.
  if (id < std::exchange(lastid, id)) Load(App().scenes.CurrentName());
}

void DebugUnlockLevel::UnlockLeve() { GameProgressionManager::m_DebugUnlockLevel(); }

void ResetProgress::ResetProgres() {
  tween::KillAll();
  WipeSave();
  // Created in the running floor, so that it is destroyed with it and wipes what was saved after
  // the first wipe.
  Object::Create("Last wipe").Add<WipeOnUnload>();
  Load(SceneLoader::DEFAULT_SCENE);
}

}  // namespace bedside

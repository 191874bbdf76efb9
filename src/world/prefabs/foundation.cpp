/*
 * Registers the managers that other registrations lean on, and the prefab for plain models.
 * RegisterFoundation only fills the catalog: its entries run later, given a Floor, and are listed
 * with the game and upgrade managers first, then the labels, then the HUD. AddSaving stays out of
 * that list and is called on its own.
 */
#include "world/prefabs/foundation.h"

#include "engine/core/content_path.h"
#include "engine/model/model.h"
#include "game/currency/wallet.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/upgrade_controller.h"
#include "game/rooms/office.h"
#include "game/saving/saving_system.h"
#include "game/saving/saving_wrapper.h"
#include "world/floor/building.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/screens/hud.h"
#include "world/screens/labels.h"

namespace bedside {
namespace {

UpgradesDatabase ReadUpgrades(const char* file) { return UpgradesDatabase::Read(ContentNode::Load(ContentPath(file))); }

void AddManagers(Floor& floor) {
  GameManager& game = floor.AddSharedManager<GameManager>();
  game.m_SaveProgression = &floor.AddSharedManager<SaveProgression>();
  game.m_ActivatePatientSpawn = [] {
    // Looked up at each call, not captured, so a floor without an office does nothing and an
    // office built after this manager is still found.
    if (auto* office = Find<DoctorDiagnozeManager>()) office->ActivateSpawn();
  };

  UpgradeController& upgrades = floor.AddSharedManager<UpgradeController>();
  upgrades.upgradesDatabase = ReadUpgrades("tables/upgrades.yaml");
  upgrades.onlyPlayerUpgradesDatabase = ReadUpgrades("tables/player_upgrades.yaml");
}

/// Dressing that can be bought or revealed.
void BuildProp(Floor&, Fixture& fixture) {
  const std::string model = fixture["model"].As<std::string>();
  if (!HasModel(model)) fixture["model"].Fail("there is no model \"" + model + "\"");
  fixture.root.Add<Model>(model).is_static = true;
  // A model without a footprint gets no block.
  if (const std::optional<Vec2> footprint = FootprintOf(model)) Floor::Block(fixture.root, *footprint);
}

}  // namespace

void RegisterFoundation(Catalog& catalog) {
  // The offers' entries fetch GameManager and Hud from the floor, so these have to run before
  // them.
  catalog.managers.push_back(AddManagers);
  catalog.managers.push_back([](Floor&) { AddLabelManager(); });
  catalog.managers.push_back(AddHud);
  catalog.prefabs["prop"] = {{"model"}, BuildProp};
}

void AddSaving(Floor& floor) {
  Version& version = floor.AddSharedManager<Version>();
  SavingWrapper& wrapper = floor.AddManager<SavingWrapper>();
  wrapper.object().Add<SavingSystem>();
  wrapper.m_Version = &version;
}

}  // namespace bedside

/// What all hired workers share: hiring, upgrades, the rush-hour buff, and walking to a spot or home.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/foundation/unlock_contracts.h"
#include "game/foundation/upgrade_taker.h"
#include "game/foundation/worker_contracts.h"
#include "game/saving/saveable.h"

namespace bedside {

class AiMover;
class Animator;
class LocalUpgradeWorkerUI;
class Model;

/// A worker's object is inactive until he is hired. A member of the family gives its Design, and its job in Work.
class Worker : public Component,
               public IWorkerStats,
               public ISaveable,
               public IUpgradeable,
               public ILocalUpgrade,
               public ISirenaBuff,
               public IUpgradeTaker {
 public:
  using Scope = UpgradesDatabase::UpgradeScopeType;
  using UpgradeType = UpgradesDatabase::UpgradeType;

  // Kinds of upgrade, to be combined with |.
  static constexpr unsigned kCapacity = 1u << static_cast<int>(UpgradeType::INCREASE_CARRY_CAPACITY);
  static constexpr unsigned kWalk = 1u << static_cast<int>(UpgradeType::INCREASE_WALKSPEED);
  static constexpr unsigned kWork = 1u << static_cast<int>(UpgradeType::INCREASE_WORK_SPEED);
  static constexpr unsigned kClean = 1u << static_cast<int>(UpgradeType::INCREASE_CLEAN_SPEED);

  enum class Pace { EveryFrame, EveryPhysicsStep };
  struct Design {
    Pace pace = Pace::EveryFrame;
    float arrivalRadius = 0.5f;
    std::optional<Scope> scope{};  ///< Of the cards that count for him.
    unsigned global = 0;           ///< The kinds that he takes from those cards,
    unsigned local = 0;            ///< and from his floor's stations.
    unsigned buffed = kWalk;       ///< What rush hour speeds up.
    bool atStart = true;           ///< Takes his cards' values on his first step, and not only at the next level-up.
    bool saved = false;
    bool hireBurst = false;
  };

  AiMover* m_AiMover = nullptr;  ///< Null for one who never walks.
  Animator* m_Animator = nullptr;
  Model* m_MeshRender = nullptr;
  LocalUpgradeWorkerUI* m_LocalUpgradeWorkerUI = nullptr;
  std::optional<Scope> m_UpgradeType;     ///< The design's scope, unless a floor sets another.
  std::string m_UnlockParticals;          ///< A particle preset.
  std::vector<std::string> m_WorkerStat;  ///< His models, by level.
  /// Where he waits while he has nothing to do: made where he first stands, unless his prefab gives one.
  Object* m_DefaultMovePosition = nullptr;

  void Upgrade() override;
  /// For good.
  void StopAction() override;
  void ActivateInGameStart() override;
  void CheckForUpgrades() final;
  /// Only once he is hired, since until then his object is inactive.
  bool TakesUpgrade(const UpgradesDatabase::UpgradeData& card) const final;
  void UpgradeWorker(const UpgradesDatabase::UpgradeData& data, int level) final;
  void EnableBuff() override;
  void DisableBuff() override;
  SaveState CaptureState() const final;
  void RestoreState(const SaveState& state) final;
  /// Puts on the model of his level.
  void ChangeDetails();

  /// One line on what he is doing or waiting for.
  virtual std::string Describe() const;
  const Design& design() const { return design_; }
  int Level() const { return m_LevelWorker; }

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() final { StepAt(Pace::EveryPhysicsStep); }
  void OnFrame() final { StepAt(Pace::EveryFrame); }

 protected:
  explicit Worker(const Design& design) : m_UpgradeType(design.scope), design_(design) {}

  /// One step of his job.
  virtual void Work() = 0;
  /// For Describe: "fetching Pill".
  virtual std::string Activity() const = 0;
  /// Takes on the value of a kind that the design lists. The base knows walking only.
  virtual void ApplyUpgrade(UpgradeType kind, float value);
  /// He is hired and not yet on the floor.
  virtual void Appear();

  /// One step towards m_Target. True once he has stopped and turned there, which clears it, and while there is none.
  bool MovoToTarget();
  /// One step towards where he first stood, unless he has a target.
  void WalkHome();
  /// Rush hour is on.
  bool Hurried() const { return hurried_; }

  const Object* m_Target = nullptr;

 private:
  void StepAt(Pace pace);

  const Design design_;
  int m_LevelWorker = 0;
  bool m_IsPurcharedWorker = false;
  bool stopped_ = false;
  bool hurried_ = false;
};

/// The handle by which upgrade stations and rush hour know a worker; it is on his object.
class LocalWorkerUpgrade : public Component {
 public:
  ILocalUpgrade* ReturniLocalUpgrade() const { return object().Get<ILocalUpgrade>(); }
  ISirenaBuff* GetSirenaBuff() const { return object().Get<ISirenaBuff>(); }
};

}  // namespace bedside

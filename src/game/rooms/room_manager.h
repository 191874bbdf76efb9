/// The base of every room that keeps its waiting chairs filled and hands its patients on, oldest first, to a station
/// or a bed that asks for its next one. A member gives its design and names its steps.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "game/foundation/medicine_type.h"
#include "game/patients/patient_kinds.h"
#include "game/rooms/patient_flow.h"

namespace bedside {

class AiPatientActivitie;
class AiPatientController;

/// One kind of patient that a room receives.
struct PatientType {
  MedicineType m_MedicineType{};
  DeseasesType m_DeseasesType = DeseasesType::Simple;
};

/// How one room differs from the others.
struct RoomDesign {
  enum class Party {
    Single,
    ParentAndChild,  ///< A family takes two chairs; the child is the patient.
  };
  enum class Pick {
    IntroducedOrUnlocked,  ///< The medicine just introduced, once, or one that is unlocked.
    Unlocked,
    Any,
    SimpleDisease,  ///< The medicine manager's simple disease, drawn once the patient has come out of the pool.
  };
  /// A value that grows with the hospital: each step holds from its count of unlocked objects on.
  struct Step {
    int fromUnlocked = 0;
    int value = 0;
  };
  static constexpr int kAllChairs = -1;
  /// Hard patients of one medicine, who need a bed, come only while fewer than the count wait for one.
  struct HardQuota {
    MedicineType medicine{};
    float chance = 0;  ///< Drawn for each who might be one.
    std::vector<Step> count;
  };
  enum class Way {
    InToOut,  ///< From the elevator's in-point to its out-point.
    OutToIn,
  };

  Party party = Party::Single;
  MedicineType parentNeeds{};  ///< What a family's parent is admitted with; only the child is served.
  bool spawns = true;          ///< False for a room that others seat patients in.
  Way way = Way::InToOut;
  Pick pick = Pick::IntroducedOrUnlocked;
  std::optional<MedicineType> fallback{};  ///< When no kind qualifies; none: the list's first.
  std::optional<float> hardChance{};       ///< Drawn for each patient; none: the kind's own.
  float askAgainSeconds = 1;               ///< Between looks at an empty queue; 0 for every frame.
  float arrivalRadius = 0.5f;              ///< Metres from the spot at which a patient counts as there.
  float settleSeconds = 2.7f;              ///< From arrival to opening the station.
  int opensAt = 0;                         ///< Unlocked objects before the first patient comes.
  std::vector<Step> size{};                ///< Parties the room holds; none: as many as the chairs take.
  std::optional<HardQuota> hardQuota{};    ///< For those who come to a chair.
  bool waitsForChair = false;  ///< With no chair free, the room waits for one rather than for its next hand-over.
  bool startsItself = true;    ///< False for a room that its floor opens.
};

/// `Host` is Component, or a station for a room that is its own station.
template <class Host>
class RoomManager : public Host {
 public:
  std::vector<AiPatientActivitie*> m_WaitingPositions;
  std::vector<PatientType> m_DeseasesTypes;  ///< At least one, unless the room draws simple diseases.
  float m_ClientSpawnTime = 3;               ///< Real seconds before each newcomer.
  /// Where patients appear and leave by: the elevator's points unless the floor sets them.
  const Object* m_ClientSpawnPosition = nullptr;
  const Object* m_ClientLeavePosition = nullptr;
  /// Gives a free child, for a room of families.
  std::function<AiPatientController&()> m_ChildSpawner;

  /// Fills the chairs, unless that is going on already.
  void ActivateSpawn();
  void SpawnCLients() { ActivateSpawn(); }
  bool IsSpawning() const { return spawning_.IsRunning(); }
  /// Those on the chairs, oldest first.
  const std::vector<PacientList>& Patients() const { return m_SpawnedPatientList; }
  /// How many parties the chairs hold.
  int ReturnSpawnPatientCount() const;
  AiPatientActivitie* ReturnChairFreeAcitivieWaiting() const;
  /// For a room that others fill: seats and queues the patient, and returns the chair; null when all that are there
  /// are taken.
  AiPatientActivitie* ReturnChairFreeAcitivieWaiting(AiPatientController& patient);
  void RemoveFromList(const AiPatientController& patient);
  PatientType ReturnDeseasesType();
  /// How many hard patients may wait for a bed at once.
  int ReturnHowMuchHardPatientSpawn() const;
  const RoomDesign& Design() const { return design_; }

  void OnCreate() override;
  void OnFirstFrame() override;

 protected:
  template <class... HostArgs>
  explicit RoomManager(const RoomDesign& design, HostArgs&&... host)
      : Host(std::forward<HostArgs>(host)...), design_(design) {}

  /// Sends the oldest party to the spot (its child to `childSpot`) as soon as there is one, and calls `open` once the
  /// patient has arrived and settled.
  Routine HandOver(AiPatientActivitie& spot, AiPatientActivitie* childSpot, std::function<void()> open);
  /// Takes the oldest party off the chairs and sends it to the spot (its child to `childSpot`); there must be one.
  PacientList SendOldestOn(AiPatientActivitie& spot, AiPatientActivitie* childSpot);
  /// A newcomer from the pool, on its way to the spot (its child to `childSpot`), not queued. It appears at `from`, or
  /// where patients come from, and is never hard by the quota.
  PacientList Admit(AiPatientActivitie& spot, AiPatientActivitie* childSpot, bool startThere,
                    const Object* from = nullptr);
  /// Until the patient is near its spot, then the settling time, then `open`.
  Routine WatchArrival(const AiPatientController& patient, std::function<void()> open);
  /// Run when the chairs begin to fill with nobody on them: a room may send its first newcomers straight on.
  /// `justOpened`: the room has only now opened.
  virtual Routine FillDirectly(bool /*justOpened*/) { co_return; }

  std::vector<PacientList> m_SpawnedPatientList;
  int m_HowMuchSpawnedHardPatient = 0;  ///< Hard by the quota, and not yet placed.

 private:
  Routine ActivateClients();
  PacientList AdmitParty(AiPatientActivitie& spot, AiPatientActivitie* childSpot, bool startThere, const Object& from,
                         bool byQuota);
  /// Out of the pool, at `from`.
  AiPatientController& Arrive(const Object& from);
  /// Gives the patient its illness, hard by the room's rules.
  void FallIll(AiPatientController& patient, PatientType kind, bool byQuota);

  const RoomDesign design_;
  RoutineHandle spawning_;
};

}  // namespace bedside

/// The errand base: a worker's job is a routine of steps, and the steps that several jobs share are written here once.
/// A member lists his steps as a table, one row a state, in the order of his enum:
///
///     static constexpr Job kJob = {{
///         {ChooseMachine, &AiMiniLabWorkerController::ChooseMachine, "waiting for a machine to want something"},
///         {Take, &AiMiniLabWorkerController::Take, "fetching an ingredient"},
///     }};
///
/// and each frame the row of his state runs. What a member keeps as code is only what his job adds to the steps.
#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/items/trash.h"
#include "game/machines/machine.h"
#include "game/patients/ai_mover.h"
#include "game/rooms/station.h"
#include "game/rooms/stretcher_contract.h"
#include "game/staff/carrier.h"
#include "game/staff/first_of.h"

namespace bedside {

/// `Member` is the class that lists the steps, `StepKind` his enum of states, `Base` Worker, Carrier or a Serving one.
template <class Member, class StepKind, class Base = Carrier>
class ErrandWorker : public Base {
 public:
  using Step = StepKind;

  /// One step of the job: what he does each frame while in it, and what the stall report says of it.
  struct Row {
    Step step;
    void (Member::*run)();
    const char* doing;
  };

  Step State() const { return step_; }

 protected:
  /// `job` lists every step, in the order of the enum; `first` is where he starts.
  ErrandWorker(const Worker::Design& design, std::span<const Row> job, Step first)
      : Base(design), job_(job), step_(first) {
    // A row out of place would run another step's work, in release builds as in tests.
    for (size_t i = 0; i < job.size(); ++i) {
      if (static_cast<size_t>(job[i].step) != i) throw std::logic_error("a worker's steps are out of order");
    }
  }

  /// Sets out on a step, towards `target` or standing where he is.
  void Go(Step step, const Object* target = nullptr) {
    step_ = step;
    this->m_Target = target;
  }
  void Switch(Step step) { step_ = step; }

  std::string Activity() const override { return Row_().doing; }

  // --- Walk to: true once he is at his target and his hands are free for the next item.
  bool Reached() { return this->MovoToTarget() && !this->IsPickingUp(); }

  // --- Take from a source.
  /// At the source, takes its items one at a time until his hands are full, `more` says that he has enough or it
  /// offers no more, and then calls `loaded`. False once he is there and it offers nothing.
  template <class More, class Then>
  bool Load(MedicinePickUpPosition& source, More more, Then loaded) {
    if (!Reached()) return true;
    return this->PickUp(source, [this, &source, more, loaded] {
      if (!(more() && this->m_MedicineHolder->IsEmptySlot()) || !source.MedicinePickUp()) loaded();
    });
  }
  /// The first of the outputs that is there and lays out items of that kind; or null.
  static MedicinePickUpPosition* OutputOf(const std::vector<MedicinePickUpPosition*>& outputs, MedicineType type) {
    return FirstOf(outputs, [type](const MedicinePickUpPosition& output) {
      return output.object().IsActive() && output.ReturnType() == type;
    });
  }
  template <class Then>
  bool Load(MedicinePickUpPosition& source, Then loaded) {
    return Load(
        source, [] { return true; }, loaded);
  }
  /// Fetches an item from the source for the taker, and then sets out with `give` for him; goes on to `done` instead
  /// once the taker needs nothing more. The taker is the one that `taker` points at by then.
  template <class Taker>
  void FetchFor(Taker* const& taker, MedicinePickUpPosition& source, Step give, Step done) {
    if (taker->IsPatientHealthy()) return Go(done);
    FetchOne(source, give, [&taker] { return taker->ReturnAiMovingPosition(); });
  }
  /// At the source, takes one item and then sets out with `next` for where `to` says by then. False once he is there
  /// and it offers nothing.
  template <class Source, class To>
  bool FetchOne(Source& source, Step next, To to) {
    if (!Reached()) return true;
    return this->PickUp(source, [this, next, to] { Go(next, to()); });
  }
  /// Once he is where he was going, picks into `empty` the first of the sources that `ranOut` finds, puts up his
  /// bubble with `show` and walks to its `stand`; walks home while none has run out.
  template <class Source, class Test, class Show>
  void WaitAt(const std::vector<Source*>& sources, Source*& empty, Test ranOut, Show show,
              std::type_identity_t<Object * Source::*> stand) {
    if (!this->MovoToTarget()) return;
    empty = FirstOf(sources, ranOut);
    if (!empty) return this->WalkHome();
    show(*empty);
    this->m_Target = empty->*stand;
  }

  // --- Shelves, as sources and as takers.
  /// The shelf is there, and is one for items of that kind.
  static bool Holds(const MedicineStackHolder& shelf, MedicineType type) {
    return shelf.m_MedicineType == type && shelf.object().IsActive();
  }
  /// The same, and it has one now.
  static bool Stocks(const MedicineStackHolder& shelf, MedicineType type) {
    return Holds(shelf, type) && shelf.IsMedicine();
  }
  /// The shelf is there, and has nothing left.
  static bool RanOut(const MedicineStackHolder& shelf) { return shelf.object().IsActive() && shelf.IsEmpty(); }
  /// The shelf is there, and has room for items of that kind.
  static bool Lacks(const MedicineStackHolder& shelf, MedicineType type) {
    return shelf.object().IsActive() && shelf.ReturnIsNeededMedicine() && shelf.m_MedicineType == type;
  }
  /// Puts an item of that kind from his stack on the shelf, if it still has room for one. True when it did.
  bool Stock(MedicineStackHolder& shelf, MedicineType type) {
    if (!shelf.ReturnIsNeededMedicine()) return false;
    shelf.AddMedicine(*this->Unload(type));
    return true;
  }
  /// Sets out with `put` for the first of the shelves that lacks the kind that he carries first, or else for the bin.
  void StockOrBin(const std::vector<MedicineStackHolder*>& shelves, MedicineStackHolder*& shelf, Step put, Step bin) {
    const MedicineType carried = this->CarriedType();
    shelf = FirstOf(shelves, [carried](const MedicineStackHolder& each) { return Lacks(each, carried); });
    shelf ? Go(put, shelf->m_AiMovePosition) : GoBin(bin);
  }

  // --- Bin.
  /// Sets out for the bin.
  void GoBin(Step step) { Go(step, this->m_TrashBox->m_AiMovePosition); }
  /// At the bin, throws an item a frame until his hands are empty, then goes on to `next`.
  void Bin(Step next) {
    if (this->MovoToTarget() && this->ThrowAwayOne()) Switch(next);
  }
  /// The same, as a step of his table.
  template <Step next>
  void BinThen() {
    Bin(next);
  }

  // --- Wait: a step in which he does nothing until a call of his own moves him on.
  void Wait() {}

  // --- Feed a machine.
  /// The first line of the machine's recipe that still lacks something; null when it lacks nothing.
  static const IgridiantNeeded* ShortLine(const IMachine& machine) {
    const std::vector<IgridiantNeeded>& recipe = machine.ReturnIngridientList();
    const auto line = std::ranges::find_if_not(recipe, &IgridiantNeeded::IsComplete);
    return line == recipe.end() ? nullptr : &*line;
  }
  /// The first of his sources, there, that has the kind that the machine lacks first.
  template <class Source, class Test>
  static Source* SourceFor(const IMachine& machine, const std::vector<Source*>& sources, Test has) {
    const IgridiantNeeded* line = ShortLine(machine);
    if (!line) return nullptr;
    return FirstOf(sources, [&](const Source& each) { return has(each, line->m_IngridiantType); });
  }
  /// The first of the machines that is there, lays out `kind` at the output of its place in `outputs`, and lacks first
  /// what one of his sources has; null when none does.
  template <class Source, class Test>
  static IMachine* MachineFor(MedicineType kind, const std::vector<Object*>& machines,
                              const std::vector<MedicinePickUpPosition*>& outputs, const std::vector<Source*>& sources,
                              Test has) {
    for (size_t i = 0; i < machines.size(); ++i) {
      IMachine& maker = *machines[i]->Get<IMachine>();
      const Source* source =
          machines[i]->IsActive() && outputs[i]->ReturnType() == kind ? SourceFor(maker, sources, has) : nullptr;
      if (source && maker.IsNeededIngridiant(source->ReturnMedicineType())) return &maker;
    }
    return nullptr;
  }
  /// Hands the machine an item of the kind if it still wants one. True when it took it.
  bool Feed(IMachine& machine, MedicineType type) {
    if (!machine.IsNeededIngridiant(type)) return false;
    machine.GiveIngridiant(*this->Unload(type));
    return true;
  }

  // --- Hand to a taker.
  /// Whether the taker counts the item itself, or is told of it before or after it lands.
  enum class Tally { ByTaker, Before, After };
  /// Gives the taker the item of that kind, if he carries one. True when he had one.
  template <class Taker>
  bool Hand(Taker& taker, MedicineType type, Tally tally) {
    Medicine* item = this->Unload(type);
    if (!item) return false;
    HandOver(taker, *item, tally);
    return true;
  }
  /// Gives the taker the lowest item that passes the test, if he carries one. True when he had one.
  template <class Taker, class Test>
  bool HandFirst(Taker& taker, Test fits, Tally tally) {
    Medicine* item = FirstOf(this->m_MedicineHolder->ReturnMedicineList(), fits);
    if (!item) return false;
    this->m_MedicineHolder->RemoveMedicineFromList(*item);
    HandOver(taker, *item, tally);
    return true;
  }
  /// Gives the taker an item that is already off his stack.
  template <class Taker>
  static void HandOver(Taker& taker, Medicine& item, Tally tally) {
    const MedicineType type = item.ReturnMedicineType();
    if (tally == Tally::Before) taker.IncreaseMedineGivedCount(type);
    taker.GiveMedicineToPacient(item);
    if (tally == Tally::After) taker.IncreaseMedineGivedCount(type);
  }

  // --- Serve a station.
  /// Called as he starts serving a station, before the clip, and as he leaves it.
  virtual void Arrive(IMedicineMachine& /*station*/) {}
  virtual void Leave() {}
  /// Once at the station, starts serving it and goes on to `serve`.
  void StartServing(IMedicineMachine& station, bool effect, Step serve) {
    if (!this->MovoToTarget()) return;
    Arrive(station);
    this->m_Animator->SetBool("StartOperate", true);
    if (effect) station.ActivateOperationEffect();
    Switch(serve);
  }
  /// Serves the station for a frame; once its patient is done, stops and goes on to `next`.
  void Serve(IMedicineMachine& station, bool effect, Step next) {
    station.ClientService(this->m_PacientServiceSpeed * Time::Delta());
    if (station.IsPacientReadyForDiagnoze()) return;
    this->m_Animator->SetBool("StartOperate", false);
    Leave();
    if (effect) station.DisableOperationEffect();
    Switch(next);
  }

  // --- Push a stretcher.
  /// At its handle: his own agent off, he takes hold of it.
  void Grip(PatientStretcher& stretcher) {
    this->m_AiMover->m_NavMeshAgent->SetEnabled(false);
    this->m_Animator->SetOverrides("push");
    stretcher.GripByPorter(this->object());
  }
  /// One step of pushing it to the point, faster in rush hour; it stands while there is no point. Once there, he lets
  /// go of it and walks on his own again, and it is true.
  bool PushTo(PatientStretcher& stretcher, const Object* point) {
    this->m_AiMover->UpdateAnimator(stretcher.Agent().Velocity());
    if (!point || stretcher.IsGripping()) {
      stretcher.Agent().ResetPath();
      return false;
    }
    if (!stretcher.RollTo(*point, this->Hurried())) return false;
    stretcher.DisableMedicalController();
    this->m_AiMover->m_NavMeshAgent->SetEnabled(true);
    this->m_Animator->SetOverrides("empty_handed");
    return true;
  }

 private:
  const Row& Row_() const { return job_[static_cast<size_t>(step_)]; }
  void Work() final { (static_cast<Member*>(this)->*Row_().run)(); }

  std::span<const Row> job_;
  Step step_;
};

}  // namespace bedside

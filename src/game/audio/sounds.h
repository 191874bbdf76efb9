/// The catalogue of the game's sounds, and the mixer's switches.
///
///     The::Sounds->unlockItem.Play3D(object().Position());
///     The::Sounds->click.Play();
///
/// It is always there. Until an AudioManager is added its entries are empty, and play nothing.
#pragma once

#include "engine/audio/audio_group.h"
#include "engine/core/per_app.h"
#include "game/audio/sound_effect.h"

namespace bedside {

class Sounds {
 public:
  struct Mixer {
    /// What a panel muffles: everything but the panel's own sounds.
    AudioGroup behindPanels;
    AudioGroup music{.parent = &behindPanels};
    AudioGroup sounds{.parent = &behindPanels};
    AudioGroup panels;
  };

  Mixer mixer;
  SoundEffect doorOpen, doorClose, doorLabOpen, doorLabClose, labelShow, labelHide, changeClothes, healPatient,
      unlockItem, takePillToCarry, giveOutPill, moneySpawn, moneyTouch, moneyCount, moneySpend,
      playerTakeMedicineFromStack, spendMedicine, trash, fillSfx, customerServiceTimerStart, customerServiceTimerStop,
      takeMedicalStretcher, needle, specialBandage, siren, cleaningBed, useKey, boxShake, click, sweep, starSpawn,
      starCount, starLevelUp, medicineSpawn;
  SoundEffect machinePour, machineThump, machineBubble, machineWhirr, machineZap, machineReady;
  SoundEffect elevatorChime, rushHour;

  void SoundStateRefresh(bool isOn);
  void MusicStateRefresh(bool isOn);
  /// Applies the player's settings.
  void RefreshSoundSettings();
  void SoundsOn() { SoundStateRefresh(true); }
  void SoundsOff() { SoundStateRefresh(false); }
  void MusicOn() { MusicStateRefresh(true); }
  void MusicOff() { MusicStateRefresh(false); }

  // Rooms and panels muffle the mix.
  void EnterOffice() { Muffle(500, 500); }
  void ExitOffice() { Muffle(4000, kOpenFilter); }
  void EnterShower() { Muffle(1200, 500); }
  void ExitShower() { Muffle(5000, kOpenFilter); }
  void UiOpen();
  void UiClose();

  /// A tick whose pitch follows a filling bar.
  void TimerSfx(float fillMultiplier);
  /// Plays `effect`, or `medicineSpawn` when there is none.
  void SpawnMedicineSound(Vec3 position, SoundEffect* effect = nullptr);

 private:
  void Muffle(float musicHertz, float soundsHertz);
};

struct The {
  struct Catalogue {
    bedside::Sounds* operator->() const { return &PerApp<bedside::Sounds>(); }
    bedside::Sounds& operator*() const { return PerApp<bedside::Sounds>(); }
  };
  static constexpr Catalogue Sounds{};
};

}  // namespace bedside

/*
 * Glides the mixer's levels and low-pass filters as settings, rooms and panels change, and plays
 * two sounds that need extra handling.
 */
#include "game/audio/sounds.h"

#include "game/audio/audio_manager.h"
#include "game/foundation/game_manager.h"

namespace bedside {
namespace {

constexpr float kSwitchSeconds = 0.05f;
constexpr float kFilterSeconds = 1;
constexpr float kBehindPanelHertz = 1200;

void Switch(AudioGroup& group, bool on) { group.decibels.To(on ? 0 : AudioGroup::kSilent, kSwitchSeconds); }

}  // namespace

void Sounds::SoundStateRefresh(bool isOn) {
  // New plays read this volume as they start; the group levels below also silence what is already
  // playing.
  if (AudioManager::Instance) AudioManager::Instance->soundVolume = isOn ? 1 : 0;
  Switch(mixer.sounds, isOn);
  Switch(mixer.panels, isOn);
}

void Sounds::MusicStateRefresh(bool isOn) { Switch(mixer.music, isOn); }

void Sounds::RefreshSoundSettings() {
  MusicStateRefresh(*GameManager::m_IsMusicOn);
  SoundStateRefresh(*GameManager::m_IsSoundOn);
}

// Only the parent group is filtered, so the filters that Muffle sets on music and sounds keep
// their values.
void Sounds::UiOpen() { mixer.behindPanels.low_pass.To(kBehindPanelHertz, kFilterSeconds); }
void Sounds::UiClose() { mixer.behindPanels.low_pass.To(kOpenFilter, kFilterSeconds); }

void Sounds::Muffle(float musicHertz, float soundsHertz) {
  mixer.music.low_pass.To(musicHertz, kFilterSeconds);
  mixer.sounds.low_pass.To(soundsHertz, kFilterSeconds);
}

void Sounds::TimerSfx(float fillMultiplier) {
  // Start sets the pitch itself, so this has to follow Play, which returns null when it refuses.
  if (AudioSource* source = fillSfx.Play()) source->pitch = fillMultiplier;
}

void Sounds::SpawnMedicineSound(Vec3 position, SoundEffect* effect) {
  (effect ? *effect : medicineSpawn).Play3D(position);
}

}  // namespace bedside

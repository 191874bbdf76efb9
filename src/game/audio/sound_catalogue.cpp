/*
 * Turns a table of recipes, volumes, delays and manners into sound effects that are ready to play.
 * FillCatalogue resets each listed effect before it sets it up, so a second run also forgets when
 * the effect last played. The entries share their play mode, concurrency limit and spatial
 * settings; the manner decides how many clips an effect gets, its mixer group and whether its
 * pitch varies.
 */
#include "game/audio/sound_catalogue.h"

#include <span>

#include "engine/audio/audio_clip.h"
#include "game/audio/sounds.h"

namespace bedside {
namespace {

// An entry has exactly one manner, so a sound cannot, say, climb the scale and also escape the
// muffling.
enum Manner {
  kPlain,
  kVaried,    ///< A noise, never twice at quite the same pitch.
  kClimbing,  ///< Plays in quick succession walk up the scale.
  kOnPanel,   ///< Not muffled behind a panel.
};

// The effect is a pointer to a member, so the table names a slot and can fill whichever Sounds
// object is passed in. The delay is in seconds, and an entry that names no manner is plain.
struct Entry {
  SoundEffect Sounds::*effect;
  const char* recipe;
  float volume;
  float min_delay;
  Manner manner = kPlain;
};

// An effect without a row gets no clips from here, and one without clips plays nothing. The delay
// also caps the rate: 0.055 for moneyCount lets through about 18 plays a second and refuses the
// rest.
constexpr Entry kCatalogue[] = {
    {&Sounds::doorOpen, "door_open", 0.3f, 0.2f, kVaried},
    {&Sounds::doorClose, "door_close", 0.3f, 0.2f, kVaried},
    {&Sounds::doorLabOpen, "lab_door_open", 0.3f, 0.2f},
    {&Sounds::doorLabClose, "lab_door_close", 0.3f, 0.2f},
    {&Sounds::labelShow, "label_show", 0.22f, 0.12f},
    {&Sounds::labelHide, "label_hide", 0.14f, 0.12f},
    {&Sounds::changeClothes, "change_clothes", 0.5f, 0.2f},
    {&Sounds::healPatient, "heal", 0.65f, 0.2f},
    {&Sounds::unlockItem, "unlock", 0.8f, 0.1f},
    {&Sounds::takePillToCarry, "pill_take", 0.4f, 0.05f},
    {&Sounds::giveOutPill, "pill_give", 0.4f, 0.05f},
    {&Sounds::moneySpawn, "money_spawn", 0.6f, 0.1f, kOnPanel},
    {&Sounds::moneyTouch, "money_touch", 0.35f, 0.05f},
    {&Sounds::moneyCount, "money_count", 0.25f, 0.055f, kClimbing},
    {&Sounds::moneySpend, "money_spend", 0.35f, 0.07f, kClimbing},
    {&Sounds::playerTakeMedicineFromStack, "stack_add", 0.55f, 0.05f, kClimbing},
    {&Sounds::spendMedicine, "stack_remove", 0.5f, 0.05f},
    {&Sounds::trash, "trash", 0.55f, 0.1f, kVaried},
    {&Sounds::fillSfx, "fill", 0.2f, 0.08f},
    {&Sounds::customerServiceTimerStart, "service_start", 0.4f, 0.3f},
    {&Sounds::customerServiceTimerStop, "service_stop", 0.4f, 0.3f},
    {&Sounds::takeMedicalStretcher, "stretcher", 0.55f, 0.2f},
    {&Sounds::needle, "needle", 0.4f, 0.1f},
    {&Sounds::specialBandage, "bandage", 0.4f, 0.1f, kVaried},
    {&Sounds::siren, "siren", 0.3f, 1.5f},
    {&Sounds::cleaningBed, "bed_cleaning", 0.35f, 0.35f, kVaried},
    {&Sounds::useKey, "key", 0.7f, 0.2f},
    {&Sounds::boxShake, "box_shake", 0.5f, 0.3f, kVaried},
    {&Sounds::click, "click", 0.45f, 0.05f, kOnPanel},
    {&Sounds::sweep, "sweep", 0.4f, 0.35f, kVaried},
    {&Sounds::starSpawn, "star_spawn", 0.4f, 0.2f},
    {&Sounds::starCount, "star_count", 0.35f, 0.015f, kClimbing},
    {&Sounds::starLevelUp, "level_up", 0.8f, 0.5f, kOnPanel},
    {&Sounds::medicineSpawn, "item_spawn", 0.35f, 0.08f},
    {&Sounds::machinePour, "machine_pour", 0.4f, 0.2f},
    {&Sounds::machineThump, "machine_thump", 0.3f, 0.15f, kVaried},
    {&Sounds::machineBubble, "machine_bubble", 0.22f, 0.3f, kVaried},
    {&Sounds::machineWhirr, "machine_whirr", 0.2f, 0.3f, kVaried},
    {&Sounds::machineZap, "machine_zap", 0.18f, 0.2f, kVaried},
    {&Sounds::machineReady, "machine_ready", 0.35f, 0.3f},
    {&Sounds::elevatorChime, "elevator_chime", 0.4f, 1},
    {&Sounds::rushHour, "rush_hour", 0.4f, 1, kOnPanel},
};

/// Semitones up the pentatonic scale from C.
constexpr int kScale[] = {0, 2, 4, 7, 9, 12};
// Counted for each effect separately.
constexpr int kMostAtOnce = 4;
/// In full near the doctor, and silent a little beyond the edge of the screen.
const SoundSettings3D kNearby{.rolloff = Rolloff::Linear, .min_distance = 3.5f, .max_distance = 13, .spread = 40};

}  // namespace

void FillCatalogue(Sounds& sounds) {
  for (const Entry& entry : kCatalogue) {
    SoundEffect& effect = sounds.*entry.effect = {};
    // A climbing effect gets six clips, one for each step of the scale, and the others get only
    // the first, at 0 semitones. In a quick run the sixth play reaches 12 semitones, and later
    // ones stay there, because the sequence holds at its last clip.
    for (int semitones : std::span(kScale).first(entry.manner == kClimbing ? std::size(kScale) : 1)) {
      effect.clips.push_back(&AudioClip::Named(entry.recipe, semitones));
    }
    // With a single clip this mode plays that clip each time.
    effect.mode = SoundEffect::Mode::SequentialAutoReset;
    effect.volume = entry.volume;
    effect.minDelay = entry.min_delay;
    // The panels group has no parent, so the filter that UiOpen puts on behindPanels does not
    // reach it.
    effect.mixerAttach = entry.manner == kOnPanel ? &sounds.mixer.panels : &sounds.mixer.sounds;
    effect.pitchRange = entry.manner == kVaried;
    // Read only when pitchRange is on; the other effects keep their fixed pitch of 1.
    effect.pitchSlider = {0.94f, 1.06f};
    effect.concurrentLimit = SoundEffect::ConcurrentLimit::RestartOldest;
    effect.maxConcurrentSounds = kMostAtOnce;
    effect.soundSettings3D = kNearby;
  }
}

}  // namespace bedside

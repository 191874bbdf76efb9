/// The tags by which a character recognises the trigger that it has stepped into.
#pragma once

namespace bedside {

namespace tags {

// These are plain pointers: == between two const char* compares addresses, so match them through a
// string type. The whole value counts, odd spelling included, and a change here needs the same
// change wherever the tag is set.
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kPickUp = "MedicinePickUp";
// Begins with the whole of kPickUp's value, so a prefix test for kPickUp would catch this too.
inline constexpr const char* kPickUpFromTable = "MedicinePickUpFromTable";  ///< Shelves and desks alike.
inline constexpr const char* kDropZone = "MedicineDropIntoTable";
inline constexpr const char* kTrash = "Trash";
inline constexpr const char* kRug = "Rug";
inline constexpr const char* kMoney = "Money";
inline constexpr const char* kWorkerLevels = "LocalUpgradeUI";
// Shares all but its last letter with the start of kWorkerLevels' value.
inline constexpr const char* kUpgradeStation = "LocalUpgrades";
inline constexpr const char* kClothesRoom = "EnterLabRoom";
inline constexpr const char* kLabDoor = "LabDoor";
inline constexpr const char* kRoomDoor = "EnterRoom";
// The value of kFirstAid begins with this one, yet the two mark different triggers.
inline constexpr const char* kStation = "Diagnoze";
inline constexpr const char* kTreatment = "PatientTreatment";
inline constexpr const char* kReceptionDesk = "ReceptionDesk";
inline constexpr const char* kWaitingChair = "WaitingChair";
inline constexpr const char* kEmptyBed = "EmptyBed";
inline constexpr const char* kDirtyBed = "BedCleaning";
inline constexpr const char* kToilet = "Toilet";
inline constexpr const char* kStretcherHandle = "TakeStretcher";
inline constexpr const char* kFirstAid = "DiagnozeArea";  ///< A slot, empty or occupied.
inline constexpr const char* kMoneyZone = "UnlockArea";
inline constexpr const char* kGemZone = "UnlockGemArea";
inline constexpr const char* kBox = "Box";
// Distinct from kTrash, though its value begins with that one.
inline constexpr const char* kRubbish = "TrashInRoom";
inline constexpr const char* kKeyRoom = "UnlockRoom";
inline constexpr const char* kLockSpot = "LockPopUp";
inline constexpr const char* kIntroLock = "TutorialLock";

}  // namespace tags

}  // namespace bedside

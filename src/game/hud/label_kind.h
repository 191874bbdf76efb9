/// The kinds of world label. content/tables/labels.yaml gives each its layout and its picture.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/enum_names.h"

// clang-format off
#define BEDSIDE_LABEL_KINDS(X) \
  X(Reception_Bar_Label) X(Medicine_PickUp_Label) X(ElectricshockLabel) X(AndrenalinLabel) X(SpecBandage) \
  X(SpecSyrup) X(PacientRoom) X(CleaningBedLabel) X(UnlockAdreanalineLabel) X(UnlockSyrupLabel) \
  X(UnlockDiagnoseSpot) X(UnlockEnergySchock) X(UnlockBedLabel) X(UnlockSyrengeLabel) X(UnlockBandageLabel) \
  X(UnlockEmeregncyDoctorLabel) X(UnlockPacientReceiverDoctor) X(UnlockWareHouseWorkerLabel) X(UnlockNurseLabel) \
  X(UnlockCleanerLabel) X(ExpandLabel) X(AreaLockLabel) X(UnlockStackSyringe) X(UnlockStackPill) \
  X(UnlockStackBandage) X(PatientMoveInTheBedLabel) X(PillMachineLabel) X(MachineWorkingLabel) X(SyrupMachineLabel) \
  X(DiagnozeRoomLabel) X(WareHouseMedicineCountLabel) X(BandageMachineLabel) X(SyringeMachineLabel) \
  X(UnlockSyringeMachineLabel) X(UnlockSyringeMachineIngridientPinkBottle) \
  X(UnlockSyringeMachineIngridientPurpleBottle) X(UnlockPillMachineLabel) X(UnlockPillMachineIngridientBoxLabel) \
  X(UnlockPillMachineIngridientBottleLabel) X(BoxUnboxingLabel) X(UnlockJesusDoctorLabel) X(UnlockStackSyrup) \
  X(UnlockMiniLabWorkerLabel) X(PatientWaitingAtChairLabel) X(NurseOutOfMedicineLabel) X(UnlockEmergencyCar) \
  X(EmptyPatientBadLabel) X(UnlockDiagnozeSpotPurple) X(UnlockBandageMachineIngridient1Label) \
  X(UnlockBandageMachineIngridient2Label) X(UnlockBandageMachineLabel) X(UnlockSyrupIngridient1Label) \
  X(UnlockSyrupIngridient2Label) X(UnlockSyrupMachineLabel) X(UnlockToiletsLabel) X(NeedToiletPaperLabel) \
  X(UnlockToiletPaperLabel) X(RewardBagLabel) X(ShowNeededLevelLabel) X(UpgradePillMachineReceptLabel) \
  X(UpgradeSyrupMachineReceptLabel) X(UpgradeBandageMachineReceptLabel) X(UpgradeSyringeMachineReceptLabel) \
  X(UnlockPillUpgradeMachineLabel) X(UnlockSyrupUpgradeMachineLabel) X(UnlockBandageUpgradeMachineLabel) \
  X(UnlockSyringeUpgradeMachineLabel) X(UnlockNurseGemLabel) X(OintmentMachineReceptLabel) \
  X(OintmentColor1MachineReceptLabel) X(OintmentColor2MachineReceptLabel) X(UnlockXrayDoctorLabel) \
  X(UnlockOintmentGreenStack) X(UnlockOintmentBlueStack) X(UnlockOintmentMachineLabel) \
  X(UnlockOintmentIngridient1Label) X(UnlockOintmentIngridient2Label) X(UnlockOintmentBlueMachineLabel) \
  X(UnlockOintmentGreenMachineLabel) X(UnlockOintmentBlueIngridientLabel) X(UnlockOintmentGreenIngridientLabel) \
  X(OperationBandageMachineReceptLabel) X(OperationToolsMachineReceptLabel) X(Dropper1MachineReceptLabel) \
  X(Dropper2MachineReceptLabel) X(LegPrinterMachineReceptLabel) X(LegGoldPrinterMachineReceptLabel) \
  X(ArmGoldPrinterMachineReceptLabel) X(ArmPrinterMachineReceptLabel) X(XrayDiagnozeLabel) \
  X(UnlockOperationBedLabel) X(UnlockOperationBandageStackLabel) X(UnlockOperationToolStackLabel) \
  X(UnlockOperationDoctorWorkerLabel) X(UnlockOperationNurseWorkerLabel) X(UnlockOperationWareHouseWorkerLabel) \
  X(UnlockOperationReceiverWorkerLabel) X(UnlockOperationLabBandageMachineLabel) \
  X(UnlockOperationLabBandageMachineIngredient1Label) X(UnlockOperationLabBandageMachineIngredient2Label) \
  X(UnlockOperationLabToolMachineLabel) X(UnlockOperationLabToolMachineIngredient) X(UnlockDropper1Machine) \
  X(UnlockDropper1MachineIngredient1) X(UnlockDropper1MachineIngredient2) X(UnlockDropper2Machine) \
  X(UnlockDropper2MachineIngredient1) X(UnlockDropper2MachineIngredient2) X(UnlockDropper1Stack) \
  X(UnlockDropper2Stack) X(UnlockRehabilitationBedLabel) X(UnlockRehabilitationScissorsLabel) \
  X(UnlockRehabilitationLadderLabel) X(UnlockRehabilitationWalkLadderLabel) X(UnlockRehabilitationYogaRugGreenLabel) \
  X(UnlockRehabilitationYogaRugBlueLabel) X(UnlockRehabilitationYogaRugRedLabel) X(UnlockRehabilitationHantelsLabel) \
  X(UnlockRehabilitationTrainerLabel) X(UnlockArmProthesesBedLabel) X(UnlockProthesesDoctorLabel) \
  X(UnlockLegProthesesBedLabel) X(UnlockLegProthesesMachineLabel) X(UnlockArmProthesesMachineLabel) \
  X(UnlockGoldProthesesMachinelabel) X(UnlockProthesesMachineMetalBoxIngridiantLabel) \
  X(UnlockProthesesMachineGoldbarIngridiantLabel) X(UnlockProthesesArmStackLabel) \
  X(UnlockProthesesArmGoldStackLabel) X(UnlockProthesesLegStackLabel) X(UnlockProthesesLegGoldStackLabel) \
  X(OperationDiagnozeLabel) X(RebilitiationSportLabel) X(ProthesesArmDiagnozeLabel) X(ProthesesLegDiagnozeLabel) \
  X(UnlockProthesesLabWorkerLabel) X(WareHouseWorkerNeedMedicineLabel) X(TherapyMachineReceptLabel) \
  X(VinylMachineReceptLabel) X(VinylElectronicMachineReceptLabel) X(VinylClassicMachineReceptLabel) \
  X(PaintSetMachineReceptLabel) X(PaintCanvasMachineReceptLabel) X(PrescriptionMachineReceptLabel) \
  X(PrescriptionMachineBlueReceptLabel) X(PrescriptionMachinePurpleReceptLabel) X(SleepingPillMachineReceptLabel) \
  X(SleepingPillGreenMachineReceptLabel) X(SleepingPillYellowMachineReceptLabel) X(UnlockTherapyBedLabel) \
  X(UnlockTherapyMedicineStackLabel) X(UnlockTherapyDoctorLabel) X(UnlockTherapyMedicineMachineLabel) \
  X(UnlockTherapyMedicineIngridiant1Label) X(UnlockTherapyMedicineIngridiant2Label) X(UnlockMusicTherapyBedLabel) \
  X(UnlockMusicTherapyDoctorLabel) X(UnlockVinylOrangeStackLabel) X(UnlockVinylBlueStackLabel) \
  X(UnlockVinylMachineLabel) X(UnlockVinylIngridiant1Label) X(UnlockVinylIngridiant2Label) \
  X(UnlockVinylBlueMachineLabel) X(UnlockVinylOrangeMachineLabel) X(UnlockTherapyArtLabel) \
  X(UnlockTherapyArtDoctorLabel) X(UnlockPaintCanvasStackLabel) X(UnlockPaintSetStackLabel) \
  X(UnlockPaintCanvasMachineLabel) X(UnlockPaintCanvasIngridiant1Label) X(UnlockPaintCanvasIngridiant2Label) \
  X(UnlockPaintSetMachineLabel) X(UnlockPaintSetIngridiant1Label) X(UnlockPaintSetIngridiant2Label) \
  X(UnlockBrainScannerLabel) X(UnlockBrainScannerDoctorLabel) X(UnlockPrescriptionMachineLabel) \
  X(UnlockPrescriptionIngridiant1Label) X(UnlockPrescriptionIngridiant2Label) X(UnlockPrescriptionBlueMachineLabel) \
  X(UnlockPrescriptionBlueIngridiantLabel) X(UnlockPrescriptionPurpleMachineLabel) \
  X(UnlockPrescriptionPurpleIngridiantLabel) X(UnlockSleepingTherapyBedLabel) X(UnlockSleepingTherapyDoctorLabel) \
  X(UnlockSleepingPillStackLabel) X(UnlockSleepingPillGreenStackLabel) X(UnlockSleepingPillYellowStackLabel) \
  X(UnlockSleepingPillMachineLabel) X(UnlockSleepingPillIngridiant1Label) X(UnlockSleepingPillIngridiant2Label) \
  X(UnlockSleepingGreenPillMachineLabel) X(UnlockSleepingGreenIngridiantLabel) \
  X(UnlockSleepingYellowPillMachineLabel) X(UnlockSleepingYellowPillIngridiantLabel) X(CoffeMachineReceptLabel) \
  X(DonutChocolateMachineReceptLabel) X(DonutStrawberryMachineReceptLabel) X(UnlockCoffeTableLabel) \
  X(UnlockDonutMachineLabel) X(UnlockDonutChocolateIngridiantLabel) X(UnlockDonutStrawberryIngridiantLabel) \
  X(UnlockCoffeMachineLabel) X(UnlockCoffeIngridiantLabel) X(UnlockCoffeChefWorkerLabel) \
  X(UnlockCoffeWaitressWorkerLabel) X(TherapyDiagnozeLabel) X(UnlockSleepingPatientBedLabel) X(NeedBedLabel) \
  X(UnlockBrainScanPatientBedLabel) X(BrainScanDiagnozeLabel) X(UnlockPrescriptionStackLabel) \
  X(UnlockPrescriptionBlueStackLabel) X(UnlockPrescriptionPurpleStackLabel) X(UnlockSleepingNurseWorkerLabel) \
  X(KidPillMachineReceptLabel) X(KidPill1MachineReceptLabel) X(KidPill2MachineReceptLabel) \
  X(UnlockChildDoctorWorkerLabel) X(UnlockKidPillMachineLabel) X(UnlockKidPillIngridient1Label) \
  X(UnlockKidPillIngridient2Label) X(UnlockKidPill1MachineLabel) X(UnlockKidPill1IngridientLabel) \
  X(UnlockKidPill2MachineLabel) X(UnlockKidPill2IngridientLabel) X(UnlockKidPill1StackLabel) \
  X(UnlockKidPill2StackLabel) X(UnlockKidPillStackLabel) X(UnlockChildBedLabel) X(ToothPasteMachineReceptLabel) \
  X(ToothBrushMachineReceptLabel) X(LetterCubeMachineReceptLabel) X(TeddyBearMachineReceptLabel) \
  X(UnlockDentistBedLabel) X(UnlockToothPasteMachineLabel) X(UnlockToothPasteIngridient1) \
  X(UnlockToothPasteIngridient2) X(UnlockToothBrushMachineLabel) X(UnlockToothBrushIngridient1) \
  X(UnlockToothBrushIngridient2) X(UnlockToothBrushStack) X(UnlockToothPastaStack) X(UnlockChildTherapyPos) \
  X(UnlockLetterCubeStack) X(UnlockTeddyBearStack) X(UnlockLetterCubeMachine) X(UnlockLetterCubeIngridient1) \
  X(UnlockLetterCubeIngridient2) X(UnlockTeddyBearMachine) X(UnlockTeddyBearIngridient1) \
  X(UnlockTeddyBearIngridient2) X(VitaminAMachineReceptLabel) X(VitaminBMachineReceptLabel) \
  X(BitaminCMachineReceptLabel) X(UnlockUltraSoundBedLabel) X(UnlockVitaminAStackLabel) X(UnlockVitaminBStackLabel) \
  X(UnlockVitaminCStackLabel) X(UnlockVitaminAMachineLabel) X(UnlockVitaminAIgridient1Label) \
  X(UnlockVitaminAIngridient2Label) X(UnlockVitaminBMachineLabel) X(UnlockVitaminBIngridientLabel) \
  X(UnlockVitaminCMachineLabel) X(UnlockVitaminCIngridientLabel) X(BlanketMachineReceptLabel) \
  X(BlanketBMachineReceptLabel) X(BlanketCMachineReceptLabel) X(BlanketDMachineReceptLabel) \
  X(UnlockBlanketMachineLabel) X(UnlockBlanketIngridient1Label) X(UnlockBlanketIngridient2Label) \
  X(UnlockBlanketBMachineLabel) X(UnlockBlanketBIngridientLabel) X(UnlockBlanketCMachineLabel) \
  X(UnlockBlanketCIngridientLabel) X(UnlockBlanketDMachineLabel) X(UnlockBlanketDIngridientLabel) \
  X(UnlockBlanketStackHolderLabel) X(UnlockBlanketBStackHolderLabel) X(UnlockBlanketCStackHolderLabel) \
  X(UnlockBlanketDStackHolderLabel) X(UnlockChildBornDeviceLabel) X(UnlockChildBornBedLabel) \
  X(MilkBottleReceptLabel) X(JuiceMachineReceptLabel) X(DiaperMachineReceptLabel) X(CrystalPillMachineReceptLabel) \
  X(CrystalPill2MachineReceptLabel) X(UnlockMilkBottleMachineLabel) X(UnlockMilkBottleIngridient1Label) \
  X(UnlockMilkBottleIngridient2Label) X(UnlockDiaperMachineLabel) X(UnlockDiaperIngridient1) \
  X(UnlockDiaperIngridient2) X(UnlockMilkBottleStackHolderLabel) X(UnlockDiaperStackHolderLabel) \
  X(UnlockCrystalPIllMachineLabel) X(UnlockCrystalPillIngridient1Label) X(UnlockCrystalPillIngridient2Label) \
  X(UnlockCrystalPill1Machinelabel) X(UnlockCrystalPill1IngridientLabel) X(UnlockCrystalPillStackHolderLabel) \
  X(UnlockCrystalPill1StackHolderLabel) X(UnlockEateryTableLabel) X(UnlockEateryJuiceMachineLabel) \
  X(UnlockEateryJuiceIngridientLabel) X(UnlockEateryMealMachineLabel) X(UnlockEateryIngridient1) \
  X(UnlockEateryIngridient2) X(UnlockEateryChefLabel) X(UnlockEateryWaitressLabel) X(BurgerMealReceptLabel) \
  X(ChickenMealReceptLabel) X(UnlockWomenPatientBedLabel) X(UnlockChildTherapyDoctorLabel)
// clang-format on

namespace bedside {

enum class LabelEnum { BEDSIDE_ENUMERATORS(BEDSIDE_LABEL_KINDS) };

/// The enumerators' names, in order, as content files write them.
std::span<const std::string_view> LabelKindNames();
std::string_view NameOf(LabelEnum kind);

}  // namespace bedside

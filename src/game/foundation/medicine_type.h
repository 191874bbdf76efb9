/// The kinds of item that can be carried. Their numbers are stored and configured, so new kinds go at the end: the
/// juice machine's fruit is the last.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

// clang-format off
#define BEDSIDE_MEDICINE_TYPES(X) \
  X(Pill) X(Bandage) X(Syringe) X(ElectricShock) X(Andrenaline) X(SpecBandage) X(SpecialSyrup) \
  X(Pill_BagIgridiant) X(Pill_BottleIgridiant) X(SimpleSyrup_Pink_Bottle_Igridiant) \
  X(SimpleSyrup_Purple_Bottle_Igridiant) X(Syrup) X(Bandage_Thread_Ingridient1) X(Bandage_Thread_Ingridient2) \
  X(Syringe_Ingridient_1) X(Syringe_Ingridient_2) X(Toilet_Paper) X(Upgraded_Pill) X(Upgraded_Syrup) \
  X(Upgraded_Bandage) X(Upgraded_Syringe) X(Ointment_Ingridient_2) X(Ointment_Ingridient_1) X(Ointment) \
  X(Ointment_ColorPaint_Ingridient_1) X(Ointment_ColorPaint_Ingridient_2) X(Ointment_Color_1) X(Ointment_Color_2) \
  X(OperationBandage) X(OperationBandage_Ingridient_Bandage) X(OperationBandage_Ingridient_Paint) \
  X(OperationToolBox) X(OperationToolBox_Ingridient_Metal) X(Dropper_1) X(Dropper_2) X(Dropper1_Ingridiant_1) \
  X(Dropper1_Ingridiant_2) X(Dropper2_Ingridiant_1) X(Dropper2_Ingridiant_2) X(Scissors) X(LegPrinted) \
  X(ArmPrinted) X(LegGoldPrinted) X(ArmGoldPrinted) X(MetalIngridiant) X(GoldIngridiant) X(TherapyMedicine) \
  X(TherapyIngridiant1) X(TherapyIngridiant2) X(Vinyl) X(VinylBlue) X(VinylOrange) X(VinylIngridiant1) \
  X(VinylIngridiant2) X(PaintSetIngridiant1) X(PaintSetIngridiant2) X(PaintSet) X(PaintCanvas) \
  X(PaintCanvasIngridiant1) X(PaintCanvasIngridiant2) X(Prescription) X(PrescriptionBlue) X(PrescriptionPurple) \
  X(PrescriptionIngridiant1) X(PrescriptionIngrdiant2) X(PrescriptionBlueIngridiant) \
  X(PrescriptionPurpleIngridiant) X(SleepingPill) X(SleepingGreenPill) X(SleepingYellowPill) \
  X(SleepingPillIngridiant1) X(SleepingPillIngridiant2) X(SleepingGreenPillIngridiant) \
  X(SleepingYellowPillIngridiant) X(DonutChocolate) X(DonutStrawberry) X(DonutChocolateIngridiant) \
  X(DonutStrawberryIngridiant) X(CofeCup) X(CoffeBeansIngridiant) X(KidPill) X(KidPillIngridiant1) \
  X(KidPillIngridiant2) X(KidPill1) X(KidPill1Ingridiant1) X(KidPill2) X(KidPill2Ingridiant1) X(ToothBrush) \
  X(ToothPasta) X(ToothPastaIngridient1) X(ToothPastaIngridient2) X(ToothBrushIngridient1) \
  X(ToothBrushIngridient2) X(Termomiter) X(LetterCube) X(LetterCubeIngridient1) X(LetterCubeIngridient2) \
  X(TeddyBear) X(TeddyBearIngridient1) X(TeddyBearIngridient2) X(VitaminA) X(VitaminAIngridient1) \
  X(VitaminAIngridient2) X(VitaminB) X(VitaminBIngridient) X(VitaminC) X(VitaminCIngridient) X(Blanket) \
  X(BlanketIngridient1) X(BlanketIngridient2) X(BlanketB) X(BlanketBIngridient) X(BlanketC) X(BlanketCIngridient) \
  X(BlanketD) X(BlanketDIngridient) X(MilkBottle) X(MilkBottleIngridient1) X(MilkBottleIngridient2) \
  X(BlanketChild) X(BlanketChildB) X(BlanketChildC) X(BlanketChildD) X(JuiceCup) X(Diaper) X(DiaperIngridient1) \
  X(DiaperIngridient2) X(CrystalPill) X(CrystalPillIngridient1) X(CrystalPillIngridient2) X(CrystalPill2) \
  X(CrystalPill2Ingridient) X(EateryBurger) X(EateryChicken) X(EateryBurgerIngridient) X(EateryChickenIngridient) \
  X(JuiceIngridient)
// clang-format on

namespace bedside {

/// Also known as Medicine::MedicineType; it stands alone so that headers need not include the item component.
enum class MedicineType { BEDSIDE_ENUMERATORS(BEDSIDE_MEDICINE_TYPES) };

/// The enumerators' names, in order, as content files write them.
std::span<const std::string_view> MedicineTypeNames();
std::string_view NameOf(MedicineType type);
/// The model, and so the icon, of a kind: "item_upgraded_pill".
std::string ModelNameOf(MedicineType type);
/// An ingredient is fed to a machine; everything else is a finished item.
bool IsIngredient(MedicineType type);
/// A newborn in its blanket.
bool IsNewborn(MedicineType type);
/// The newborn wrapped in a blanket of this kind; any other kind is itself.
MedicineType NewbornIn(MedicineType blanket);

}  // namespace bedside

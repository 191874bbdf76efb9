/// The floor pad under every place where something can be done. It grows and takes colour while it is in use.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class Sprite;
namespace ui {
class Image;
}

class RugPlane : public Component {
 public:
  Sprite* m_RugSprite = nullptr;
  ui::Image* m_ColorRugUi = nullptr;
  Color m_ColorRug = Color::Hex(0x4CCB5A);

  void ActivateRugPlane();
  void DiActivateRugPlane();
  /// Switches it only on a change, so that it may be called every step.
  void SetLit(bool lit);
  bool IsLit() const { return lit_; }
  void ResetRugPlane();

  void OnDisable() override { ResetRugPlane(); }

 private:
  void Turn(bool lit);
  void Tint(Color color);

  bool lit_ = false;
};

/// On a character: lights any pad tagged "Rug" while he stands on it.
class CollideRugPlane : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace bedside

/// The developer's switches and read-outs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/per_app.h"

namespace bedside {

class Model;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// Switches its object off unless the configuration asks for the developer's tools.
class DebugOnOFf : public Component {
 public:
  void OnCreate() override;
};

class DebugPanel : public Component {
 public:
  /// A button that says which way it stands.
  struct Switch {
    ui::Image* face = nullptr;
    ui::Text* caption = nullptr;

    void Show(bool on, const char* onText, const char* offText) const;
  };

  /// One colouring of the outdoors, as tints.
  struct Textures {
    Color m_GroundTexture, m_ColorPalleteMaterial;
  };

  Switch m_ButtonNoAds, m_ButtonRewardVIdeoDisable, m_ButtonIncreaseProjectSpeed, m_ButtonBannerDisable;
  std::vector<Model*> m_GroundMaterial, m_ColorPalateMaterial;
  std::vector<Textures> m_Textures;

  void OnAdDisableEnable();
  void OnVideoRewardDisableEnable();
  void OnIncreaseProjectSpeedDisableEnable();
  void ChangeBannerAd();
  void ButtonChangePalleteGame();

  void OnFirstFrame() override;

 private:
  void ChangeStateNoAds();
  void ChangeStateDisableVideoReward();
  /// Also applies the speed.
  void ChangeProjectTimeIncrease();
  void ShowBannerAd();

  size_t m_PalleteIndex = 0;
  bool m_BannerAd = true;
};

/// Shows the saved moment from which the last absence counted.
class QuitTImeDebug : public Component {
 public:
  ui::Text* m_Text = nullptr;

  void OnFirstFrame() override;
};

class Unlockobecjtcount : public Component {
 public:
  ui::Text* m_UnlockObjectText = nullptr;

  void OnEnable() override;

 private:
  void Show(int unlocked);
};

}  // namespace bedside

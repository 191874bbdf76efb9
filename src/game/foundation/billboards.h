/// The billboards on which an advertising service places its adverts. The configuration says which are up.
#pragma once

#include <vector>

#include "engine/core/singleton.h"

namespace bedside {

class Model;

/// Shows its decorations only while its surface is in view.
class AdBanner : public Component {
 public:
  Model* m_Renderer = nullptr;
  std::vector<Object*> decorations;

  void CheckIsVisable();

 private:
  bool m_Visable = true;
};

class AdBannerManager : public SingletonBase<AdBannerManager> {
 public:
  int m_FloorNumber = 1;
  /// In the order that numbers them; their objects are inactive at load.
  std::vector<AdBanner*> m_AdBannerList;

  void DisableAdBanners();
  void EnableAdBanners();
  void ActivateBanners();

  void OnFirstFrame() override;
  void OnLateFrame() override;
};

}  // namespace bedside

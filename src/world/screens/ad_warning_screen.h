/// The layout of the countdown before an interstitial.
#pragma once

namespace bedside {

class AdWarning;

AdWarning& AddAdWarningScreen();

}  // namespace bedside

/// Puts each stand-in behind its interface.
#include "standins/stand_ins.h"

#include "engine/core/application.h"

namespace bedside {
namespace {

template <class Interface>
void Provide(const std::shared_ptr<StandIns>& owner, Interface& service) {
  ProvideService<Interface>(std::shared_ptr<Interface>(owner, &service));
}

}  // namespace

StandIns& InstallStandIns(Application& app) {
  const std::shared_ptr<StandIns> all(new StandIns{CallLog(app.Settings().data_dir)});
  Provide<IResources>(all, all->resources);
  Provide<IDeviceFacts>(all, all->device);
  Provide<IAdvertisingId>(all, all->advertising_id);
  Provide<IStoreReview>(all, all->store_review);
  Provide<IPartnerPlatform>(all, all->partner);
  Provide<IEventAnalytics>(all, all->analytics);
  Provide<ICrashReporting>(all, all->crash_reporting);
  // The same object as the line above, so both interfaces share one `trouble` map and one service
  // name in the log.
  Provide<ICloudFunctions>(all, all->crash_reporting);
  Provide<IAttribution>(all, all->attribution);
  Provide<IConsent>(all, all->consent);
  Provide<IAdMediation>(all, all->mediation);
  Provide<IPreBidding>(all, all->pre_bidding);
  Provide<IAdQuality>(all, all->ad_quality);
  Provide<IBillboardAds>(all, all->billboards);
  return ProvideService<StandIns>(all);
}

}  // namespace bedside

/// Local implementations of every outside service that the kit calls. They need no account and no network.
#pragma once

#include "standins/ad_stand_ins.h"
#include "standins/call_log.h"
#include "standins/device_stand_ins.h"
#include "standins/mediation_stand_in.h"
#include "standins/reporting_stand_ins.h"

namespace bedside {

class Application;

/// Reached later as `Service<StandIns>()`.
struct StandIns {
  CallLog log;
  ContentResources resources = {};
  DeviceStandIn device{log};
  AdvertisingIdStandIn advertising_id{log};
  StoreReviewStandIn store_review{log};
  PartnerStandIn partner{log};
  AnalyticsStandIn analytics{log};
  CrashReportingStandIn crash_reporting{log};
  AttributionStandIn attribution{log};
  ConsentStandIn consent{log};
  MediationStandIn mediation{log};
  PreBiddingStandIn pre_bidding{log};
  AdQualityStandIn ad_quality{log};
  BillboardStandIn billboards{log};
};

/// Provides them all as services, until the application ends. Call it before the first scene opens.
StandIns& InstallStandIns(Application& app);

}  // namespace bedside

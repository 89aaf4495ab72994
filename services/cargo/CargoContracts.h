#pragma once

// Every data contract of the cargo service.

#include "services/cargo/CargoBookings.h"
#include "services/cargo/CargoCTeModes.h"
#include "services/cargo/CargoFleet.h"
#include "services/cargo/CargoFreight.h"
#include "services/cargo/CargoIntegration.h"
#include "services/cargo/CargoLoading.h"
#include "services/cargo/CargoLoads.h"
#include "services/cargo/CargoMaritime.h"
#include "services/cargo/CargoOrders.h"
#include "services/cargo/CargoParties.h"
#include "services/cargo/CargoReplies.h"
#include "services/cargo/CargoShipperCTe.h"
#include "services/cargo/CargoShipperInvoice.h"
#include "services/cargo/CargoWebServiceCTe.h"
#include "services/cargo/CargoWebServiceOrder.h"

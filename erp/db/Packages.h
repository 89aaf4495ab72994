#pragma once

// What the ERP database offers besides tables and views: its schemas,
// package functions and procedures, sequences and the role check.

#include "platform/db/Engine.h"
#include "platform/rtl/Variant.h"

namespace erpdb {

// Package variables of one database session.
struct SessionState {
    Variant empresa = Variant::Null();  // PKG_TULVA: the current company, none until set
};

void FillCatalog(dbengine::Catalog& catalog);

}  // namespace erpdb

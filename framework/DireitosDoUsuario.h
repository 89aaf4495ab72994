#pragma once

// The user's rights in the program, as the browse and edit bases read them
// from the database.

#include "platform/rtl/Classes.h"

struct TDireitosDoUsuario {
    // True = denied.
    bool NO_Insert = true;
    bool NO_Update = true;
    bool NO_Delete = true;
};

// Runs the rights query on "Data_Base" with a query owned by owner (none:
// freed here). A query that finds no row raises: the rights are unknown,
// never every right.
TDireitosDoUsuario LeDireitosDoUsuario(TComponent* owner = nullptr);

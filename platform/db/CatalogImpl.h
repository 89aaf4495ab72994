#pragma once

// What a catalog holds, for the engine's own code: the routines it runs, the
// role check, the limits the authorizer holds and the count of changes the
// connection's kept translations and statements are checked against. The
// translator reads a catalog through Catalog.h only.

#include "platform/db/Catalog.h"

#include <map>
#include <set>
#include <string>

namespace dbengine {

struct Catalog::Impl {
    struct Routine {
        int minArgs = 0;
        int maxArgs = 0;
        Function function;
        Procedure procedure;
    };

    std::set<std::string> schemas;
    std::map<std::string, Routine> functions;
    std::map<std::string, Routine> procedures;
    std::map<std::string, double> sequences;
    RoleCheck roleCheck;
    // What a session may not do (Catalog::HideTable and the like); names
    // in capitals.
    std::set<std::string> hiddenTables;
    std::set<std::string> readOnlySchemas;
    std::set<std::string> readOnlyTables;
    std::set<std::string> tablesKeepingRows;
    bool definitionsRefused = false;
    // Counts the changes above: what a name is depends on them.
    unsigned long changes = 0;

    const Routine* FindFunction(const std::string& canonicalName) const;
    const Routine* FindProcedure(const std::string& canonicalName) const;
    // A table or view of a read-only schema, or one made read-only itself.
    bool IsReadOnly(const std::string& canonicalObject) const;
    // What a session may write is limited at all.
    bool LimitsWrites() const;
};

// What the catalog holds, for the engine's own code.
inline const Catalog::Impl& StateOf(const Catalog& catalog) { return *catalog.impl_; }

}  // namespace dbengine

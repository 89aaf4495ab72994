#pragma once

// The catalog of a connection: what its SQL reaches besides tables and views
// (schemas, routines, sequences, the role check) and what a session may not
// do there. A driver fills it while it opens the connection; the translator
// reads it to resolve names, the engine to run routines and to hold the
// limits. Every change is counted, so what was translated or compiled
// under it is known to be stale.

#include "platform/rtl/Platform.h"
#include "platform/rtl/Variant.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dbengine {

class Connection;

// Objects the SQL of a connection can reach besides tables and views.
// Names are qualified as written in SQL ("TULVA.PKG_TULVA.GET_EMPRESA") and
// compared without regard to case. A table or view of schema S is the SQLite
// object named "S.NAME" (quoted, the dot inside the name); a pipelined
// function read as TABLE(S.PKG.F) is the table or view named "S.PKG.F".
class PLATFORM_API Catalog {
public:
    using Function = std::function<Variant(Connection&, const std::vector<Variant>&)>;
    using Procedure = std::function<void(Connection&, const std::vector<Variant>&)>;
    using RoleCheck = std::function<void(Connection&, const std::string& role, const std::string& password)>;

    void AddSchema(const std::string& name);
    bool IsSchema(const std::string& name) const;

    // A function callable in SQL, with or without parentheses when it takes
    // no argument; minArgs..maxArgs arguments. It may run queries on the
    // connection but, as Oracle requires of a function called from SQL,
    // writes nothing: views may call it. What it raises becomes the
    // statement's error.
    void AddFunction(const std::string& qualifiedName, int minArgs, int maxArgs, Function fn);
    // A procedure callable as a statement of an anonymous block.
    void AddProcedure(const std::string& qualifiedName, int minArgs, int maxArgs, Procedure fn);
    // A sequence whose NEXTVAL the engine serves from its own store in the
    // database file (kSequenceStore); startWith is its first value.
    void AddSequence(const std::string& qualifiedName, double startWith = 1);
    // What SET ROLE ... IDENTIFIED BY ... runs; raises to refuse. Without a
    // check, SET ROLE is refused. The password never reaches an error text:
    // a message quoting it is masked.
    void SetRoleCheck(RoleCheck check);
    // What a session may not do, as a server keeps its dictionary; the
    // driver's own code, under a DictionaryAccess, may. A table only that
    // code reaches (the password hashes): a statement naming it, however
    // spelt, fails with "ORA-00942: table or view does not exist", and one
    // reaching it through an object of the driver's with "ORA-01031:
    // insufficient privileges".
    void HideTable(const std::string& table);
    // A schema whose objects a session reads but never inserts into,
    // updates or deletes from: ORA-01031.
    void MakeSchemaReadOnly(const std::string& schema);
    // The same for one table ("S.NAME" or a name under no schema).
    void MakeTableReadOnly(const std::string& table);
    // A table that always holds the rows it has (DUAL): a session updates
    // them but neither inserts nor deletes one: ORA-01031.
    void KeepRows(const std::string& table);
    // No session creates, alters or drops an object: ORA-01031.
    void RefuseDefinitions();

    bool IsSequence(const std::string& qualifiedName) const;

    struct Arity {
        int minArgs = 0;
        int maxArgs = 0;
    };
    // Empty when the catalog has no such function (procedure).
    std::optional<Arity> FunctionArity(const std::string& qualifiedName) const;
    std::optional<Arity> ProcedureArity(const std::string& qualifiedName) const;

    struct Impl;
    Catalog();
    ~Catalog();
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

private:
    friend const Impl& StateOf(const Catalog& catalog);
    std::unique_ptr<Impl> impl_;
};

}  // namespace dbengine

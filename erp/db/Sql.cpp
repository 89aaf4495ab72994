// The stand-in's own statements on a connection: a query's first value, a
// write's count of rows, and work that joins or opens one transaction.

#include "erp/db/Sql.h"

namespace erpdb {
namespace {

std::unique_ptr<dbengine::Statement> Run(dbengine::Connection& connection, const std::string& sql, const Binds& binds) {
    std::unique_ptr<dbengine::Statement> statement = connection.Prepare(sql);
    for (const auto& [name, value] : binds) statement->Bind(name, value);
    statement->Execute();
    return statement;
}

}  // namespace

Variant QueryValue(dbengine::Connection& connection, const std::string& sql, const Binds& binds) {
    std::unique_ptr<dbengine::Statement> statement = Run(connection, sql, binds);
    return statement->Fetch() ? statement->Value(0) : Variant::Null();
}

int Execute(dbengine::Connection& connection, const std::string& sql, const Binds& binds) {
    return Run(connection, sql, binds)->RowsAffected();
}

void InTransaction(dbengine::Connection& connection, const std::function<void()>& work) {
    if (connection.InTransaction()) {
        work();
        return;
    }
    connection.StartTransaction();
    try {
        work();
        connection.Commit();
    } catch (...) {
        // Also after a commit that failed: the transaction ends here.
        if (connection.InTransaction()) connection.Rollback();
        throw;
    }
}

}  // namespace erpdb

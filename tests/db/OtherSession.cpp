// Another program's session on a test database, in a process of its own:
// runs one statement through the engine and prints the first column of its
// rows, or the error, and closes as a program does when it ends; a count
// runs it so many times, each its own commit.
//
//   db_other_session <file> <statement> [count]

#include "platform/db/Engine.h"

#include "tests/db/TestDatabase.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: db_other_session <file> <statement> [count]\n");
        return 2;
    }
    try {
        testdb::RegisterOnce();
        dbengine::EngineSession& engine = dbengine::EngineSession::Default();
        dbengine::Connection& db = *engine.OpenDatabase("TESTDB", testdb::Params(argv[1]));
        const int count = argc == 4 ? std::atoi(argv[3]) : 1;
        for (int run = 0; run < count; ++run) {
            std::unique_ptr<dbengine::Statement> statement = db.Prepare(argv[2]);
            statement->Execute();
            while (statement->Fetch()) std::printf("%s\n", statement->Value(0).AsString().c_str());
        }
        engine.CloseDatabase(&db);
    } catch (const Exception& error) {
        std::printf("%s\n", error.Message().c_str());
        return 1;
    }
    return 0;
}

// erp-host run as a user runs it, as a process: its command line, its
// start-up errors, its scripted steps and the picture it saves.

#include "erp/host/TulvaPlugin.h"
#include "tests/support/FaultyStorage.h"
#include "tests/support/PrintSpooler.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

// Step names of the --script language, each of which the --help text must show indented by two
// blanks. A name ending in '=' takes its value written right after it, as in screenshot=host.png.
const char* const kSteps[] = {"dbsync",  "grupo-modal",   "grupo-modeless", "close-forms", "screenshot=", "fretes",
                              "select=", "record=",       "pdf=",           "text=",       "printer",     "print=",
                              "keys=",   "activate-host", "close-host",     "exit"};

// What one run of the host left behind. status stays -1 when the host was killed after the time
// limit or ended by a crash instead of exiting, so a check on an exit code never passes by
// accident.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads in text mode. A missing or unreadable file gives an empty string, not an error, so a
// caller comparing contents sees the difference there.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the first occurrence of from is swapped. When from is absent, the ASSERT fails the test and
// returns before anything is written, so the file stays untouched. Callers rely on the pristine
// settings holding each searched text exactly, blanks included.
void Replace(const fs::path& path, const std::string& from, const std::string& to) {
    std::string text = ReadAll(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path) << text;
}

// Empties the value of a key of the [library] section.
void EmptyInLibrary(const fs::path& path, const std::string& key) {
    std::string text = ReadAll(path);
    // The search starts at the [library] header, so a key of the same name in an earlier section,
    // such as user_name under [connection], is left alone. The leading newline keeps "password"
    // from matching inside "role_password".
    const size_t line = text.find("\n" + key + " =", text.find("[library]"));
    ASSERT_NE(line, std::string::npos) << key;
    // The match spans the newline, the key, a blank and '=', which is key.size() + 3 characters,
    // so value points just past '='. For "\nuser_name = TULVA" the erase removes " TULVA" and
    // leaves "user_name =".
    const size_t value = line + key.size() + 3;
    text.erase(value, text.find('\n', value) - value);
    std::ofstream(path) << text;
}

// The number of the first line of the file that holds text.
int LineOf(const fs::path& path, const std::string& text) {
    std::ifstream in(path);
    // Numbering starts at 1, like the line numbers the host's messages quote. When no line holds
    // the text, the test fails and 0 comes back.
    int number = 1;
    for (std::string line; std::getline(in, line); ++number)
        if (line.find(text) != std::string::npos) return number;
    ADD_FAILURE() << text;
    return 0;
}

// Counts newline characters. For a file that ends in a newline this is its number of lines, so the
// next appended line lies at this count plus one.
int LineCount(const fs::path& path) {
    const std::string text = ReadAll(path);
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Append mode keeps the existing settings in place and puts the text after the last line.
void Append(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::app) << text; }

// The owner may do anything. Group and others may read and enter or run, but not write: the mode
// the copied host, its libraries and their folder need for user nobody to start it.
constexpr fs::perms kReadableByAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec;

// The host as another user starts it. When the test runs as root, whom no
// file permission stops, that is the user nobody, who starts a copy of the
// host and of the project's libraries it loads, in a folder of its own: the
// build tree may lie where only root reaches (a clone in root's home).
class OtherUsersHost {
public:
    OtherUsersHost() {
        // As an ordinary user nothing is copied, and Start runs the built host directly. Only
        // under root are the host and the build tree's libraries it loads copied into a folder the
        // other user can read.
        if (geteuid() != 0) return;
        // The copy folder itself must be enterable by others, or the copies inside it would stay
        // out of reach whatever their own modes say.
        fs::permissions(copy_.Path(), kReadableByAll);
        program_ = CopyIn(ERP_HOST_PATH);
        for (const fs::path& library : ProjectLibraries()) CopyIn(library);
    }

    void Start(QProcess& host, const QStringList& arguments) const {
        // Not root: the host starts from the build tree as the current user, with the arguments
        // unchanged.
        if (geteuid() != 0) {
            host.start(ERP_HOST_PATH, arguments);
            return;
        }
        QProcessEnvironment environment = host.processEnvironment();
        // LD_LIBRARY_PATH names the copy folder, so the loader takes the copied libraries next to
        // the copied program and not the originals in the build tree.
        environment.insert("LD_LIBRARY_PATH", QString::fromStdString(copy_.Path().string()));
        host.setProcessEnvironment(environment);
        // setpriv sets the real and effective user and group ids to the ones given and drops the
        // supplementary groups, then runs the copied program. The host's own arguments follow the
        // program path.
        host.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                          QString::fromStdString(program_.string())} +
                                  arguments);
    }

private:
    // The build tree's libraries the host loads, as the dynamic loader finds them.
    static std::vector<fs::path> ProjectLibraries() {
        QProcess trace;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With LD_TRACE_LOADED_OBJECTS set, the glibc dynamic loader lists the program's shared
        // libraries on standard output and exits without running the program. Starting the host
        // here therefore opens no window and reads no settings.
        environment.insert("LD_TRACE_LOADED_OBJECTS", "1");
        trace.setProcessEnvironment(environment);
        trace.start(ERP_HOST_PATH, {});
        EXPECT_TRUE(trace.waitForFinished(60000));
        std::vector<fs::path> libraries;
        // Each resolved library appears as "name => /path/lib.so (0x...)", and the capture takes
        // the path between "=> " and " (". Entries without "=>", such as the loader itself, do not
        // match.
        const QRegularExpression found(R"(=> (\S+) \()");
        for (auto match = found.globalMatch(QString::fromLocal8Bit(trace.readAllStandardOutput())); match.hasNext();) {
            const std::string library = match.next().captured(1).toStdString();
            // Only libraries under the build tree are copied. System libraries stay where the
            // loader already finds them for any user.
            if (library.starts_with(PROJECT_BUILD_TREE "/")) libraries.emplace_back(library);
        }
        return libraries;
    }

    fs::path CopyIn(const fs::path& file) const {
        // The copy keeps the file name, since the loader looks libraries up by the names recorded
        // in the program.
        const fs::path copy = copy_.Path() / file.filename();
        fs::copy_file(file, copy);
        fs::permissions(copy, kReadableByAll);
        return copy;
    }

    // Declared before program_, so the folder exists by the time the constructor body copies into
    // it.
    const testsupport::TempFolder copy_{"erp-host-copy"};
    fs::path program_;
};

// Every test gets a fresh temporary folder holding copies of the demo and host settings, and
// starts the host pointed at those copies. No test edits the settings files in the sources.
class Host : public ::testing::Test {
protected:
    void SetUp() override {
        // Another user (below) must reach the files inside.
        fs::permissions(folder_, fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
        // The copies start pristine. Tests edit them, and tests that loop over cases copy them
        // again before each case.
        fs::copy_file(ERPDB_DEMO_SETTINGS, DemoSettings());
        fs::copy_file(ERP_HOST_SOURCE_SETTINGS, HostSettings());
    }

    fs::path DemoSettings() const { return folder_ / "demo.ini"; }
    fs::path HostSettings() const { return folder_ / "host.ini"; }
    // The database file the tests expect the host to use, tulva_demo.db in the test folder. Tests
    // read, lock and damage it there directly through SQLite.
    fs::path Database() const { return folder_ / "tulva_demo.db"; }

    // The host, as this user or as another one.
    Outcome Start(const QStringList& arguments, const fs::path& workingFolder = {},
                  const OtherUsersHost* otherUser = nullptr) const {
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the host draw and take screenshots with no display. The two
        // settings variables point it at this test's copies.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ERPDB_SETTINGS", QString::fromStdString(DemoSettings().string()));
        environment.insert("ERP_HOST_SETTINGS", QString::fromStdString(HostSettings().string()));
        host.setProcessEnvironment(environment);
        // An empty workingFolder means the test folder. Relative paths in steps such as
        // screenshot= or record= end up relative to this folder.
        host.setWorkingDirectory(QString::fromStdString((workingFolder.empty() ? folder_ : workingFolder).string()));
        if (otherUser) otherUser->Start(host, arguments);
        else host.start(ERP_HOST_PATH, arguments);
        Outcome run;
        // Each run gets two minutes. A hung host is killed and reaped, and the test fails with its
        // arguments. The Outcome then keeps status -1 and empty output.
        if (!host.waitForFinished(120000)) {
            host.kill();
            host.waitForFinished();
            ADD_FAILURE() << "the host did not end: " << arguments.join(' ').toStdString();
            return run;
        }
        // A crash gives -1 rather than whatever exit code QProcess holds, so a crash never reads
        // as a status a test expects. Output is read only after the process ended, all at once.
        run.status = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
        run.out = host.readAllStandardOutput().toStdString();
        run.err = host.readAllStandardError().toStdString();
        return run;
    }

    void MakeDatabase() const {
        // A script of only "exit" makes the host create the demo database in the folder and end.
        // Tests call this first when they need a database on disk to lock, damage or edit.
        const Outcome run = Start({"--script", "exit"});
        ASSERT_EQ(run.status, 0) << run.err;
    }

    // home_ is declared before folder_, so its folder exists when folder_ takes its path.
    const testsupport::TempFolder home_{"erp-host"};
    const fs::path folder_ = home_.Path();
};

TEST_F(Host, HelpListsEveryStepAndTheSettingsFilesOfTheSources) {
    const Outcome run = Start({"--help"});
    EXPECT_EQ(run.status, 0);
    // The two leading blanks tie each name to the help's list of steps, so a name that appears
    // only inside some other sentence does not count.
    for (const char* step : kSteps) EXPECT_THAT(run.out, HasSubstr(std::string("  ") + step)) << step;
    // The files a user edits are the ones the built host reads.
    EXPECT_THAT(run.out, AllOf(HasSubstr(ERP_HOST_SOURCE_SETTINGS), HasSubstr(ERPDB_DEMO_SETTINGS)));
}

TEST_F(Host, AFaultyCommandLineIsRefusedWithTheUsage) {
    struct Case {
        QStringList arguments;
        const char* problem;
    };
    const Case cases[] = {
        {{"--script"}, "--script needs its steps"},
        {{"--script", ""}, "--script needs its steps"},
        {{"--script=dbsync,exit"}, "write the steps after --script and a blank"},
        {{"--verbose"}, "unknown option --verbose"},
        {{"--script", "dbsync", "exit"}, "unexpected argument exit"},
        {{"--script", "dbsync,exit,grupo-modal"}, "a step after exit would never run: grupo-modal"},
        {{"--script", "DBSync,exit"}, "unknown step DBSync (steps are written in small letters: dbsync)"},
        {{"--script", "dbsync,,exit"}, "an empty step"},
        {{"--script", "screenshot=,exit"}, "unknown step screenshot="},
        // Offscreen nobody sees the host: it never waits for a person there.
        {{}, "no display, so no person could use the host"},
    };
    // The settings copies are never edited here, so every refusal comes from the command line
    // alone. That includes the empty one, which offscreen has no window for a person.
    for (const Case& c : cases) {
        const Outcome run = Start(c.arguments);
        // Status 2 separates a refused command line from the status 1 of a refused start or a
        // failed step.
        EXPECT_EQ(run.status, 2) << c.problem;
        EXPECT_THAT(run.err, AllOf(HasSubstr(c.problem), HasSubstr("Usage: erp-host"))) << c.problem;
        EXPECT_EQ(run.out, "") << c.problem;
    }
}

TEST_F(Host, AFaultyStartNamesTheFileAndWhatToDo) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<std::string> expected;
    };
    const std::string host = HostSettings().string();
    const std::string demo = DemoSettings().string();
    const std::string database = Database().string();
    const std::string recreate = "Deleting it makes the host create a fresh demo database there";
    // Line numbers are looked up in the pristine files when the cases array is built, before any
    // case edits a file. printerLine counts from the [printer] header: printerLine(1) is the model
    // line and printerLine(2) the queue line.
    auto demoLine = [&](const std::string& text) { return ", line " + std::to_string(LineOf(DemoSettings(), text)); };
    // The n-th entry of [printer].
    auto printerLine = [&](int n) { return ", line " + std::to_string(LineOf(HostSettings(), "[printer]") + n); };
    // The NUL cases give std::string an explicit length, 14 for "model = escp\0\n" and 21 for
    // "path = tulva\0_demo.db", because a plain literal would end at the NUL. LineCount in the
    // alias case also runs here, on the file before Append.
    const Case cases[] = {
        {"missing settings",
         [&] { fs::remove(HostSettings()); },
         {"Cannot read the settings file " + host + ": it does not exist", "ERP_HOST_SETTINGS"}},
        {"empty settings",
         [&] { std::ofstream(HostSettings()).flush(); },
         {"The settings file " + host + " holds no settings", "erp/host/host.ini"}},
        {"entry without '='",
         [&] { Replace(HostSettings(), "language = 1", "language 1"); },
         {"Settings file " + host + ", line 8: entry outside a section or without '='"}},
        {"missing database settings",
         [&] { fs::remove(DemoSettings()); },
         {"Cannot read the settings file " + DemoSettings().string() + ": it does not exist", "ERPDB_SETTINGS",
          "erp/db/demo.ini in the sources"}},
        {"missing entry",
         [&] { Replace(HostSettings(), "role_password =", "; role_password ="); },
         {"Settings file " + host + ": library/role_password is missing"}},
        {"empty library server name",
         [&] { EmptyInLibrary(HostSettings(), "server_name"); },
         {"Settings file " + host + ", line 16: server_name in [library] is empty"}},
        {"empty library user name",
         [&] { EmptyInLibrary(HostSettings(), "user_name"); },
         {"Settings file " + host + ", line 17: user_name in [library] is empty"}},
        {"empty library password",
         [&] { EmptyInLibrary(HostSettings(), "password"); },
         {"Settings file " + host + ", line 18: password in [library] is empty"}},
        {"empty library role password",
         [&] { EmptyInLibrary(HostSettings(), "role_password"); },
         {"Settings file " + host + ", line 19: role_password in [library] is empty"}},
        {"company not a whole number",
         [&] { Replace(HostSettings(), "default_company = 1", "default_company = um"); },
         {"Settings file " + host + ", line 9: connection/default_company: a whole number above 0 is expected"}},
        {"company the user may not use",
         [&] {
             // Switches the connection to user VENDAS with its own password. The demo settings
             // list VENDAS's companies as 1, 4, 5, so company 2 must be refused.
             Replace(HostSettings(), "user_name = TULVA", "user_name = VENDAS");
             Replace(HostSettings(), "password = tulva-demo-2024", "password = vendas-demo-2024");
             Replace(HostSettings(), "default_company = 1", "default_company = 2");
         },
         {"Settings file " + host + ", line 9 (connection/default_company): user VENDAS may not use company 2"}},
        {"user unknown to the database",
         [&] { Replace(HostSettings(), "user_name = TULVA", "user_name = NINGUEM"); },
         {"Settings file " + host + ", line 6 (connection/user_name), line 7 (connection/password): the database " +
          database + " knows no such user with this password (ORA-01017)"}},
        {"wrong password",
         [&] { Replace(HostSettings(), "password = tulva-demo-2024", "password = errada"); },
         {"line 7 (connection/password)", "ORA-01017", "Give a user of the database and its password"}},
        {"alias the database settings lack",
         [&] { Replace(HostSettings(), "server_name = TULVA_DEMO", "server_name = X"); },
         {"Settings file " + host + ", line 5 (connection/server_name): the database settings have no [alias X] (" +
          DemoSettings().string() + ")"}},
        {"printer model unknown",
         [&] { Replace(HostSettings(), "model = graphic\n", "model = laser\n"); },
         {"Settings file " + host + ", line ", ": printer/model: graphic or escp is expected"}},
        // Trimmed or read up to it, the value would pass for another.
        {"NUL byte in a value",
         [&] { Replace(HostSettings(), "model = graphic\n", std::string("model = escp\0\n", 14)); },
         {"Settings file " + host + printerLine(1) + ": a character that is not text (code 0)"}},
        {"control character in a value",
         [&] { Replace(HostSettings(), "queue =\n", "queue = mat\x01ricial\n"); },
         {"Settings file " + host + printerLine(2) + ": a character that is not text (code 1)"}},
        {"NUL byte in the database settings",
         [&] { Replace(DemoSettings(), "path = tulva_demo.db", std::string("path = tulva\0_demo.db", 21)); },
         {"Settings file " + demo + demoLine("path =") + ": a character that is not text (code 0)"}},
        {"section twice",
         [&] { Replace(HostSettings(), "[library]", "[connection]"); },
         {"Settings file " + host + ", line 15: connection is listed twice, first on line 4", "erp/host/host.ini"}},
        {"key twice",
         [&] { Replace(HostSettings(), "language = 1", "language = 1\nlanguage = 2"); },
         {"Settings file " + host + ", line 9: language is listed twice, first on line 8"}},
        {"alias twice in the database settings",
         [&] { Append(DemoSettings(), "[alias tulva_demo]\npath = outra.db\n"); },
         {"Settings file " + demo + ", line " + std::to_string(LineCount(DemoSettings()) + 1) +
              ": alias TULVA_DEMO is listed twice, first on" + demoLine("[alias TULVA_DEMO]").substr(1),
          "erp/db/demo.ini in the sources"}},
        {"user without a password",
         [&] { Replace(DemoSettings(), "password = tulva-demo-2024", "; password"); },
         {"Settings file " + demo + demoLine("[user TULVA]") + ": user TULVA has no password"}},
        {"role password missing from the database settings",
         [&] { Replace(DemoSettings(), "role_password =", "; role_password ="); },
         {"Settings file " + demo +
          " ([server] role_password): a new database needs the password of the role TULVA_USER"}},
        {"role the database lacks",
         [&] { Replace(DemoSettings(), "roles = TULVA_ADMIN", "roles = TULVA_CHEFE"); },
         {"Settings file " + demo + demoLine("roles =") +
          " ([user TULVA] roles): the database has no role TULVA_CHEFE (ORA-01919)"}},
        {"company the database lacks",
         [&] { Replace(DemoSettings(), "companies = 1, 4, 5", "companies = 1, 4, 999"); },
         {"Settings file " + demo + demoLine("companies = 1, 4") +
          " ([user VENDAS] companies): the database has no company 999 (ORA-02291)"}},
        {"database path too long",
         [&] { Replace(DemoSettings(), "path = tulva_demo.db", "path = " + std::string(100000, 'x')); },
         {"Settings file " + demo + demoLine("path =") + ": path is too long"}},
        {"empty database path",
         [&] { Replace(DemoSettings(), "path = tulva_demo.db", "path ="); },
         {"Settings file " + demo + demoLine("path =") + ": path is empty"}},
        {"folder as database path",
         [&] { Replace(DemoSettings(), "path = tulva_demo.db", "path = ."); },
         {"Settings file " + demo + demoLine("path =") + ": path names the folder " + (folder_ / "").string()}},
        {"another program's database",
         [&] {
             // Return codes are ignored here. A SQLite file holding only an unrelated CLIENTES
             // table is enough to be a database that is not the host's.
             sqlite3* other = nullptr;
             sqlite3_open(Database().c_str(), &other);
             sqlite3_exec(other, "CREATE TABLE CLIENTES (NOME TEXT)", nullptr, nullptr, nullptr);
             sqlite3_close(other);
         },
         {"The file " + database + " is not an ERP database"}},
        {"corrupted database",
         [&] { std::ofstream(Database()) << std::string(8192, 'x'); },
         {"The ERP database " + database + " is damaged", recreate}},
        {"truncated database",
         [&] {
             // The loop removed the database first, so MakeDatabase creates a complete one. It is
             // then cut to 40960 bytes, keeping a real SQLite start with pages missing behind it,
             // unlike the all-'x' file of the case before.
             MakeDatabase();
             fs::resize_file(Database(), 40960);
         },
         {"The ERP database " + database + " is damaged", recreate}},
    };
    // Each case starts with no database and pristine settings, so nothing one case leaves reaches
    // the next. The empty suffix removes the database itself, and the others remove its
    // write-ahead log and shared-memory files.
    for (const Case& c : cases) {
        // A refused file keeps its log: each case starts with neither.
        for (const char* companion : {"", "-wal", "-shm"}) fs::remove(Database().string() + companion);
        fs::copy_file(ERPDB_DEMO_SETTINGS, DemoSettings(), fs::copy_options::overwrite_existing);
        fs::copy_file(ERP_HOST_SOURCE_SETTINGS, HostSettings(), fs::copy_options::overwrite_existing);
        // A setUp may itself run the host, as the truncated-database case does, or open SQLite
        // directly. Either way, the same script then runs, and status 1 marks the refused start.
        c.setUp();
        const Outcome run = Start({"--script", "dbsync,exit"});
        EXPECT_EQ(run.status, 1) << c.name;
        for (const std::string& text : c.expected) EXPECT_THAT(run.err, HasSubstr(text)) << c.name;
        // The demo password appears in the pristine settings of both files. No message may echo
        // it, not even for a wrong or unknown login.
        EXPECT_THAT(run.err, Not(HasSubstr("tulva-demo-2024"))) << c.name;
    }
}

// Files written before [printer] existed start the host: a missing
// section or key takes its default.
TEST_F(Host, SettingsWithoutThePrintersEntriesTakeTheirDefaults) {
    struct Case {
        const char* printer;
        const char* expected;
    };
    // Each case replaces the whole three-line [printer] block of the pristine host settings:
    // removing it, keeping queue alone, or keeping model alone. A missing model must fall back to
    // graphic and a missing queue to the default queue.
    const Case cases[] = {
        {"", "printer: ok (the graphic printer)"},
        {"[printer]\nqueue = matricial\n", "printer: ok (the graphic printer)"},
        {"[printer]\nmodel = escp\n", "printer: ok (a text printer on the default queue)"},
    };
    for (const Case& c : cases) {
        fs::copy_file(ERP_HOST_SOURCE_SETTINGS, HostSettings(), fs::copy_options::overwrite_existing);
        // Replace asserts the block is there exactly as written, so a change to [printer] in the
        // source settings shows up here first.
        Replace(HostSettings(), "[printer]\nmodel = graphic\nqueue =\n", c.printer);
        const Outcome run = Start({"--script", "dbsync,fretes,printer,exit"});
        EXPECT_EQ(run.status, 0) << c.printer << run.err;
        EXPECT_THAT(run.out, HasSubstr(c.expected)) << c.printer;
    }
}

TEST_F(Host, SettingsSavedWithAByteOrderMarkAreRead) {
    for (const fs::path& file : {HostSettings(), DemoSettings()}) {
        const std::string text = ReadAll(file);
        // Prepends the UTF-8 byte order mark EF BB BF to both settings files. The host must read
        // both and finish the script with status 0.
        std::ofstream(file) << "\xEF\xBB\xBF" << text;
    }
    const Outcome run = Start({"--script", "dbsync,exit"});
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST_F(Host, FilesItMayNotReadOrWriteAreNamed) {
    // Under root this copies the host now, and each Start given it below runs as the other user.
    // The database made next belongs to the test's own user.
    const OtherUsersHost otherUser;
    MakeDatabase();
    // With mode 0444 everyone may read the file. Even so, the other user's host must not open a
    // database it does not own.
    fs::permissions(Database(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Outcome run = Start({"--script", "dbsync,exit"}, {}, &otherUser);
    EXPECT_EQ(run.status, 1);
    // It holds the password hashes: another user's database is not opened, not even to read.
    EXPECT_THAT(run.err, HasSubstr("ORA-01122: o arquivo " + Database().string() +
                                   " não passou na verificação: é de outro usuário"));

    // Its folder is no reason: anyone may write there.
    fs::permissions(folder_, fs::perms::all);
    // With no permission bits the file cannot be read. The folder was just opened to everyone, so
    // the message must name the file alone and never the folder.
    fs::permissions(Database(), fs::perms::none);
    run = Start({"--script", "dbsync,exit"}, {}, &otherUser);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, AllOf(HasSubstr("The ERP database " + Database().string() + " cannot be read"),
                               Not(HasSubstr("folder"))));

    // With the database still unreadable, the expected error is about the host settings file. Its
    // read fails with the system's "Permission denied" text.
    fs::permissions(HostSettings(), fs::perms::none);
    run = Start({"--script", "dbsync,exit"}, {}, &otherUser);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("Cannot read the settings file " + HostSettings().string() + ": Permission denied"));
}

TEST_F(Host, ADatabaseAnotherProgramLocksIsNamed) {
    MakeDatabase();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Database().c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE takes SQLite's exclusive lock at once. It is held for the host's whole run,
    // because Start returns only after the host ended. The rollback and close afterwards release
    // it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Outcome run = Start({"--script", "dbsync,exit"});
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("The ERP database " + Database().string() + " is locked by another program"));
}

// Runs a one-value query on a fresh read-only connection and closes it before returning. -1 comes
// back when no row is produced, as when the query cannot be prepared, so a missing table reads as
// -1 rather than 0.
int Count(const fs::path& database, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &count, nullptr);
    const int n = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return n;
}

TEST_F(Host, AHostStartedAfterASaveWasCutOffFindsTheOldRows) {
    MakeDatabase();
    // The user count before the cut-off save. The host must see this same count afterwards,
    // because the deletion below never committed in the snapshot.
    const int users = Count(Database(), "SELECT COUNT(*) FROM \"SYS.USER$\"");
    // A writer killed in a commit that grows the file, half of it in the
    // write-ahead log beside the file.
    const std::string left = (folder_ / "left.db").string();
    // The write-ahead log SQLite keeps beside the database file. Its size tells the hook how far
    // the commit got.
    const fs::path log = Database().string() + "-wal";
    // FaultyStorage is registered as a SQLite storage layer under kName and reset, so the writer
    // below goes through it and its write hook.
    FaultyStorage::Register();
    FaultyStorage::Reset();
    bool cut = false;
    // Runs before each write of the writer. The first time the log exceeds 200000 bytes,
    // CopyAsLeft keeps the database as it stands at that moment under left.db, and cut stops any
    // later copy.
    FaultyStorage::BeforeEachWrite([&](int) {
        if (!cut && fs::exists(log) && fs::file_size(log) > 200000) {
            FaultyStorage::CopyAsLeft(Database().string(), left);
            cut = true;
        }
    });
    sqlite3* writer = nullptr;
    // Only this connection names the FaultyStorage layer. The host and Count use SQLite's usual
    // storage.
    ASSERT_EQ(sqlite3_open_v2(Database().c_str(), &writer, SQLITE_OPEN_READWRITE, FaultyStorage::kName), SQLITE_OK);
    // One transaction deletes the users of TYPE# 1 and writes a 400000-byte blob. The log
    // therefore passes 200000 bytes in the middle of the commit, and the snapshot holds part of a
    // change that never finished.
    EXPECT_EQ(sqlite3_exec(writer,
                           "BEGIN; DELETE FROM \"SYS.USER$\" WHERE \"TYPE#\" = 1; "
                           "CREATE TABLE CORTE (A BLOB); INSERT INTO CORTE VALUES (zeroblob(400000)); COMMIT",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(writer);
    FaultyStorage::Reset();
    // Without a snapshot from mid-commit, the rest of the test would check nothing.
    ASSERT_TRUE(cut);
    // The mid-commit snapshot replaces the committed database, so the host now meets what a writer
    // killed at that point would have left.
    FaultyStorage::CopyAsLeft(left, Database().string());

    const Outcome run = Start({"--script", "dbsync,exit"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, AllOf(Not(HasSubstr("ORA-")), Not(HasSubstr("The ERP database"))));
    // The cut transaction must count for nothing: every user it deleted is still there, and its
    // CORTE table is absent.
    EXPECT_EQ(Count(Database(), "SELECT COUNT(*) FROM \"SYS.USER$\""), users);
    EXPECT_EQ(Count(Database(), "SELECT COUNT(*) FROM sqlite_master WHERE name = 'CORTE'"), 0);
}

// Binary mode with stream iterators keeps every byte, NULs and carriage returns included, for the
// byte-for-byte comparisons below.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A script run on a file through SQLite in write-ahead-log mode by a
// program killed before any checkpoint: its log stays beside the file.
void LeaveLog(const fs::path& file, const std::string& script) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, ("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;" + script).c_str(), nullptr,
                           nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    // Without this setting, closing the last connection would checkpoint the log into the file and
    // delete it. With it, the log stays as a killed program leaves it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

// What an administrator or another local user may leave where the host
// finds its database: each is refused with the file named, and what is
// there is left byte for byte.
TEST_F(Host, WhatIsPutBesideTheDatabaseIsRefusedNamedAndLeftAsItWas) {
    const std::string database = Database().string(), log = database + "-wal";
    const struct {
        const char* what;
        std::function<void()> place;
        std::vector<std::string> says;
    } cases[] = {
        {"another database's log beside the file",
         [&] {
             MakeDatabase();
             const fs::path other = folder_ / "other.db";
             std::string script = "BEGIN;";
             // 300 tables plus 600 rows of 1000 random bytes make a large log that is never
             // checkpointed. Renamed to the demo database's log name, it belongs to other.db, not
             // to the file beside it.
             for (int t = 0; t < 300; ++t) script += "CREATE TABLE big" + std::to_string(t) + " (x);";
             script += "WITH r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 600) "
                       "INSERT INTO big0 SELECT randomblob(1000) FROM r; COMMIT;";
             LeaveLog(other, script);
             fs::rename(other.string() + "-wal", log);
         },
         {"ORA-00341", log, database + ":"}},
        {"a backup restored over the file with the log a crash left",
         [&] {
             MakeDatabase();
             fs::copy_file(Database(), folder_ / "backup.db");
             // The first batch is checkpointed into the file and the log truncated, so only the
             // last one-row insert stays in the log. Restoring the backup over the file then pairs
             // that log with an older database. Removing -shm leaves no shared index from before
             // the restore.
             LeaveLog(Database(),
                      "CREATE TABLE apos (x); WITH r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 350) "
                      "INSERT INTO apos SELECT randomblob(1000) FROM r; PRAGMA wal_checkpoint(TRUNCATE);"
                      "INSERT INTO apos VALUES (1);");
             fs::copy_file(folder_ / "backup.db", Database(), fs::copy_options::overwrite_existing);
             fs::remove(database + "-shm");
         },
         {"ORA-00341", log, database + ":"}},
        {"an empty file others may write, before the database exists",
         [&] {
             // All permission bits except execute give read and write to owner, group and others.
             // The result is an empty file anyone may write, sitting where the host would create
             // its database.
             std::ofstream(Database()).flush();
             fs::permissions(Database(), fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                            fs::perms::others_exec));
         },
         {"ORA-01122: o arquivo " + database + " não passou na verificação: outros usuários podem gravá-lo"}},
        {"a link to no file, before the database exists",
         [&] { fs::create_symlink(folder_ / "elsewhere.db", Database()); },
         {"O banco de dados " + database + " é um link para um arquivo que não existe"}},
        {"a SQLite file with no tables others may write, before the database exists",
         [&] {
             // A real SQLite file with no tables and user_version 7, made writable by group and
             // others. It must be refused for its mode.
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(db, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(db);
             fs::permissions(Database(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
         },
         {"ORA-01122: o arquivo " + database + " não passou na verificação: outros usuários podem gravá-lo"}},
        {"a link to a 1-byte file only its user may read, before the database exists",
         [&] {
             // The link leads to a one-byte file only its owner may read, far shorter than a
             // SQLite header. The message must name the target, not the link.
             std::ofstream(folder_ / "private.txt") << 'x';
             fs::permissions(folder_ / "private.txt", fs::perms::owner_read | fs::perms::owner_write);
             fs::create_symlink(folder_ / "private.txt", Database());
         },
         {"ORA-01578: bloco de dados corrompido: o arquivo não tem o cabeçalho de um banco de dados (arquivo " +
          (folder_ / "private.txt").string() + ")"}},
        {"a FIFO at the log's name beside a closed database",
         [&] {
             MakeDatabase();
             // A FIFO where SQLite looks for the database's write-ahead log.
             ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
         },
         {"ORA-01122: o arquivo " + log +
          " não passou na verificação: é um FIFO, não um arquivo comum (banco de dados " + database + ")"}},
        {"a FIFO at the journal's name beside a closed database",
         [&] {
             MakeDatabase();
             ASSERT_EQ(::mkfifo((database + "-journal").c_str(), 0600), 0);
         },
         {"ORA-01122: o arquivo " + database +
          "-journal não passou na verificação: é um FIFO, não um arquivo comum (banco de dados " + database + ")"}},
        {"a FIFO where a refused upgrade writes its list",
         [&] {
             // The checkpointed script sets user_version 0 and rebuilds TULVA_SESSION with one row
             // holding 'x' in N_VALUE, a NUMBER column. The expected output shows the host
             // refusing the upgrade and giving sqlite3 commands that mend the row.
             MakeDatabase();
             LeaveLog(Database(),
                      "PRAGMA user_version = 0; ALTER TABLE \"TULVA.TULVA_SESSION\" RENAME TO OLD;"
                      "CREATE TABLE \"TULVA.TULVA_SESSION\" (NAME VARCHAR2(100) NOT NULL, C_VALUE VARCHAR2(4000), "
                      "N_VALUE NUMBER); DROP TABLE OLD; INSERT INTO \"TULVA.TULVA_SESSION\" VALUES ('A', 'a', 'x');"
                      "PRAGMA wal_checkpoint(TRUNCATE);");
             // The FIFO sits where that list of commands would be saved. The host must say it
             // could not write there and print the commands on standard error.
             ASSERT_EQ(::mkfifo((database + ".mend.txt").c_str(), 0600), 0);
         },
         {"could not be written to " + database + ".mend.txt: it is a FIFO",
          "sqlite3 '" + database + "' <<'END'\nPRAGMA ignore_check_constraints = ON;\nUPDATE \"TULVA.TULVA_SESSION\""}},
    };
    // The cases run in one folder, one after another, so each trace names the case a failed check
    // belongs to.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& left : fs::directory_iterator(folder_))
            if (left.filename().string().rfind("tulva_demo.db", 0) == 0 || left.extension() == ".db") fs::remove(left);
        c.place();
        // SQLite makes the shared index again from the log as it reads.
        std::map<fs::path, std::string> before;
        // Only regular files are snapshot, judged without following links. A FIFO is therefore
        // never opened, which would block, and a link is never read through.
        for (const fs::path& left : fs::directory_iterator(folder_))
            if (fs::is_regular_file(fs::symlink_status(left)) && !left.string().ends_with("-shm"))
                before[left] = Bytes(left);
        // Taken from the link itself when the database's name is a link. The host must not change
        // the mode of whatever sits at that name.
        const auto modeBefore = fs::symlink_status(Database()).permissions();

        const Outcome run = Start({"--script", "dbsync,exit"});
        EXPECT_EQ(run.status, 1) << run.err;
        for (const std::string& text : c.says) EXPECT_THAT(run.err, HasSubstr(text));
        // Every file present before the run must hold the same bytes after it. A refusal writes
        // nothing into the database, its log or the files beside them.
        for (const auto& [path, bytes] : before) EXPECT_TRUE(Bytes(path) == bytes) << path << " changed";
        EXPECT_EQ(fs::symlink_status(Database()).permissions(), modeBefore);
        // The dangling link of one case points at elsewhere.db. A database created by following
        // that link would make this file appear.
        EXPECT_FALSE(fs::exists(folder_ / "elsewhere.db"));
    }
}

TEST_F(Host, HostsStartedTogetherOnNoDatabaseAllComeUp) {
    std::vector<std::unique_ptr<QProcess>> hosts;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ERPDB_SETTINGS", QString::fromStdString(DemoSettings().string()));
    environment.insert("ERP_HOST_SETTINGS", QString::fromStdString(HostSettings().string()));
    // Four hosts start before any has finished, all against the same database that does not exist
    // yet. Each must end with status 0.
    for (int i = 0; i < 4; ++i) {
        hosts.push_back(std::make_unique<QProcess>());
        hosts.back()->setProcessEnvironment(environment);
        hosts.back()->start(ERP_HOST_PATH, {"--script", "dbsync,exit"});
    }
    for (auto& host : hosts) {
        ASSERT_TRUE(host->waitForFinished(120000));
        EXPECT_EQ(host->exitCode(), 0) << host->readAllStandardError().toStdString();
    }
    // Created once: the demo data is there once.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* users = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM \"SYS.USER$\" WHERE NAME = 'TULVA'", -1, &users, nullptr);
    ASSERT_EQ(sqlite3_step(users), SQLITE_ROW);
    // Exactly one TULVA row in SYS.USER$ shows the demo data was written only once.
    EXPECT_EQ(sqlite3_column_int(users, 0), 1);
    sqlite3_finalize(users);
    sqlite3_close(db);
}

TEST_F(Host, AStepThatDidNotHappenFailsTheRunAndSaysWhy) {
    // Moves the clock offset in the database settings to 600 minutes. The library then shows its
    // message about the server time instead of the tax groups form, and the step fails quoting it.
    Replace(DemoSettings(), "clock_offset_minutes = 0", "clock_offset_minutes = 600");
    Outcome run = Start({"--script", "dbsync,grupo-modal,exit"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, HasSubstr("grupo-modal: failed (no tax groups form opened; the library showed "
                                   "\"Data/hora do servidor é muito diferente do computador local.\")"));

    // This run has no dbsync. A screenshot into a folder that does not exist and one whose suffix
    // names no image format both fail, each with its own reason, and status 1 marks the run.
    run = Start({"--script", "screenshot=nenhuma/host.png,screenshot=host.txt-bmp,exit"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, HasSubstr("screenshot=nenhuma/host.png: failed (the folder " + (folder_ / "nenhuma").string() +
                                   " does not exist)"));
    EXPECT_THAT(run.out, HasSubstr("screenshot=host.txt-bmp: failed (Unsupported image format)"));
}

// The host ends with its window, whatever windows of the library are
// open, and the library's session and the library go with it: the run
// ends by itself, its end says LibExit ran and the unload took the
// library's windows, and a step after the end never runs.
TEST_F(Host, EndsWithItsWindowWhateverLibraryWindowsAreOpen) {
    // The database exists before any route starts, so every route begins the same way.
    MakeDatabase();
    // Lists inside one step, such as the keys of keys=Alt+C;S, are separated by ';', since ','
    // separates steps.
    const struct {
        const char* route;
        const char* steps;
    } routes[] = {
        {"Ctrl+Q over the freight window and two modeless groups",
         "dbsync,fretes,grupo-modeless,grupo-modeless,keys=Ctrl+Q,fretes"},
        {"Ctrl+Q, the host's window alone", "dbsync,keys=Ctrl+Q,fretes"},
        {"the title bar's close over the freight window and a modeless group",
         "dbsync,grupo-modeless,fretes,close-host,fretes"},
        {"the title bar's close of the last window", "dbsync,grupo-modeless,close-forms,close-host,fretes"},
        {"Sair from the menu over a modeless group", "dbsync,fretes,grupo-modeless,activate-host,keys=Alt+C;S,fretes"},
        {"Sair from the menu on the last window",
         "dbsync,fretes,grupo-modeless,close-forms,activate-host,keys=Alt+C;S,fretes"},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.route);
        // Each route ends the host before its last step, a fretes that must fail. The output still
        // carries an exit line though no route lists exit, and the status is 1 for that one failed
        // step.
        const Outcome run = Start({"--script", route.steps});
        EXPECT_THAT(run.out, HasSubstr("fretes: failed (the host had ended)")) << run.out << run.err;
        EXPECT_THAT(run.out,
                    HasSubstr("exit: ok (LibExit ran and the library is unloaded; 0 window(s) left on screen)"));
        EXPECT_EQ(run.status, 1) << "only the step after the end failed";
    }
}

// A window as the screenshot step reports it: its title and its area on the offscreen screen,
// where the position may be negative.
struct Window {
    std::string title;
    QRect area;
};

// The windows a screenshot step says it drew.
std::vector<Window> WindowsDrawn(const std::string& out) {
    // Matches entries such as "ERP Tulva" at -4,0 800x600, giving QRect(-4, 0, 800, 600). Only the
    // position may carry a sign.
    static const QRegularExpression drawn(R"re("([^"]*)" at (-?\d+),(-?\d+) (\d+)x(\d+))re");
    // Only the text from the first "screenshot=" to the end of its line is read, so windows named
    // by any other step do not count. Output without that word makes substr throw
    // std::out_of_range.
    const std::string line = out.substr(out.find("screenshot="));
    std::vector<Window> windows;
    for (auto match = drawn.globalMatch(QString::fromStdString(line.substr(0, line.find('\n')))); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        windows.push_back({m.captured(1).toStdString(), QRect(m.captured(2).toInt(), m.captured(3).toInt(),
                                                              m.captured(4).toInt(), m.captured(5).toInt())});
    }
    return windows;
}

// Samples every second pixel in each direction, about a quarter of the area, with the bottom and
// right edges included. A window painted in one flat colour gives 1.
std::size_t ColoursIn(const QImage& picture, const QRect& area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) colours.insert(picture.pixel(x, y));
    return colours.size();
}

TEST_F(Host, AScriptedRunSavesAPictureOfTheHostAndTheFormsItOpened) {
    fs::create_directories(folder_ / "inicio");
    // The host starts in the subfolder inicio, so the relative screenshot=host.png must land there
    // and not in the test folder.
    const Outcome run = Start({"--script", "dbsync,grupo-modal,grupo-modeless,grupo-modeless,screenshot=host.png,exit"},
                              folder_ / "inicio");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    for (const char* step : {"dbsync: ok", "grupo-modal: ok", "grupo-modeless: ok", "exit: ok"})
        EXPECT_THAT(run.out, HasSubstr(step));

    // Relative to the folder the host was started in.
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString((folder_ / "inicio" / "host.png").string())));
    const std::vector<Window> windows = WindowsDrawn(run.out);
    // Exactly three windows are expected, and the first reported must be the host's main window.
    ASSERT_EQ(windows.size(), 3u) << run.out;
    EXPECT_EQ(windows[0].title, "ERP Tulva");
    QRect all;
    // A default QRect is null and the union ignores null rectangles, so all ends as the bounding
    // box of every window, which must be the picture's size. Windows at 0,0 300x200 and 50,40
    // 300x200 give 0,0 350x240.
    for (const Window& window : windows) all |= window.area;
    ASSERT_EQ(picture.size(), all.size());

    const QColor background(0x3a, 0x6e, 0xa5);
    for (const Window& window : windows) {
        // Shifting by minus the union's top-left turns screen coordinates into picture
        // coordinates. With the union starting at -4,0, a window at 0,0 sits at 4,0 in the
        // picture.
        const QRect area = window.area.translated(-all.topLeft());
        // The centre must not show the background colour, and more than 3 sampled colours must be
        // found. A window left unpainted or covered by background fails either check.
        EXPECT_NE(QColor(picture.pixel(area.center())), background) << window.title;
        EXPECT_GT(ColoursIn(picture, area), 3u) << window.title << ": drawn, not a blank rectangle";
    }
    // The main window's menu bar, drawn first at its place: "Cadastros" in
    // dark letters on the light bar.
    const QRect menu = QRect(windows[0].area.topLeft() - all.topLeft(), QSize(90, 18));
    int dark = 0;
    int light = 0;
    for (int y = menu.top(); y <= menu.bottom(); ++y)
        for (int x = menu.left(); x <= menu.right(); ++x) {
            const int lightness = QColor(picture.pixel(x, y)).lightness();
            dark += lightness < 96;
            light += lightness > 200;
        }
    EXPECT_GT(dark, 20);
    // Of the 1620 pixels in the box, more than 20 must be dark (lightness under 96) and more than
    // 810 light (over 200).
    EXPECT_GT(light, menu.width() * menu.height() / 2);
}

}  // namespace

namespace {

// The host prints freight bills through the library's exports: the job as
// recorded, and a device failure or nothing to print reaching the host as
// the step's error.
TEST_F(Host, PrintsSelectedFreightBillsThroughTheLibrary) {
    // Bills inside select= are separated by ';'. The first print is recorded as JSON lines and
    // must match the expected job file exactly. The second, after selecting again, is written as
    // text.
    Outcome run = Start({"--script",
                         "dbsync,fretes,select=5353;5354,record=job.jsonl,print=1,"
                         "select=5353;5354,text=job.txt,print=2,exit"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // Two pages for the two bills, with 74 items between them.
    EXPECT_THAT(run.out, HasSubstr("print=1: ok (2 page(s), 74 item(s))"));
    EXPECT_EQ(ReadAll(folder_ / "job.jsonl"), ReadAll(EXPECTED_FREIGHT_JOB));
    EXPECT_THAT(ReadAll(folder_ / "job.txt"), HasSubstr("Fazenda Boa Vista"));

    // A print with nothing to print fails the step: before the window and
    // after the failed print refreshed the list. The unknown layout is one
    // past the host's table of them, so a layout added there leaves this
    // case as it is.
    int last = 0;
    // The host's own table gives the largest layout number and the list the error must quote, each
    // as "number (name)" joined by ", ". With layouts 1 (A) and 2 (B), unknown would be print=3
    // and the list "1 (A), 2 (B)".
    std::string layouts;
    for (const FreightLayout& layout : kFreightLayouts) {
        last = std::max(last, layout.number);
        layouts += (layouts.empty() ? "" : ", ") + std::to_string(layout.number) + " (" + layout.name + ")";
    }
    const std::string unknown = "print=" + std::to_string(last + 1);
    // The order matters here. print=1 before fretes finds no window. pdf= into the missing folder
    // nenhuma makes print=2 fail. The next print=1 finds no bill selected. select=9999 is not in
    // the list. select=5353 then lets the unknown layout fail with the list of layouts.
    run = Start({"--script", QString::fromStdString("dbsync,print=1,fretes,select=5353,pdf=nenhuma/job.pdf,print=2,"
                                                    "print=1,select=9999,select=5353," +
                                                    unknown + ",exit")});
    // Failed steps make the status non-zero, yet exit still runs and reports ok.
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr("print=1: failed (the freight-bill window is not open (step fretes))"));
    EXPECT_THAT(run.out, HasSubstr("print=1: failed (no bill is selected (step select=))"));
    EXPECT_THAT(run.out, HasSubstr("print=2: failed (Não foi possível gravar o arquivo \"" +
                                   (folder_ / "nenhuma/job.pdf").string() + "\".)"));
    EXPECT_THAT(run.out, HasSubstr("select=9999: failed (bill 9999 is not in the list)"));
    EXPECT_THAT(run.out, HasSubstr(unknown + ": failed (Layout de impressão desconhecido: " + std::to_string(last + 1) +
                                   ". Os layouts são " + layouts + ".)"));
    EXPECT_THAT(run.out, HasSubstr("exit: ok"));
}

// The settings' [printer] designs the freight-bill window's printer: a
// text printer on the queue named takes the bills raw, a form feed after
// each.
TEST_F(Host, TheSettingsTextPrinterTakesTheBillsThroughTheSpooler) {
    testsupport::PrintSpooler spooler("matricial");
    Replace(HostSettings(), "model = graphic\n", "model = escp\n");
    Replace(HostSettings(), "queue =\n", "queue = matricial\n");
    const Outcome run = Start({"--script", "dbsync,fretes,select=5353;5354,printer,print=1,exit"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr("printer: ok (a text printer on the queue matricial)"));
    EXPECT_THAT(run.out, HasSubstr("print=1: ok (2 page(s), 74 item(s))"));
    const std::string job = spooler.NextJob();
    // The raw job must begin with the bytes ESC and '@'.
    EXPECT_TRUE(job.starts_with("\x1b@")) << job.substr(0, 20);
    int pages = 0;
    // Each page ends in a carriage return and a form feed. The search resumes two bytes past each
    // pair, so two pages give exactly two pairs.
    for (std::size_t at = job.find("\r\f"); at != std::string::npos; at = job.find("\r\f", at + 2)) ++pages;
    EXPECT_EQ(pages, 2);
    // Bill numbers appear padded to six digits in the text sent.
    EXPECT_THAT(job, AllOf(HasSubstr("005353"), HasSubstr("005354")));
}

// A print that does not reach the text printer says where it went, or
// that it was not printed and why: never a painted PDF without a word.
TEST_F(Host, ATextPrintThatReachesNoPrinterSaysSo) {
    testsupport::PrintSpooler spooler("matricial");
    const testsupport::TempFolder pdfs{"host-pdf"};
    // A socket path in the test folder where nothing listens.
    const std::string nowhere = (folder_ / "no-spooler.sock").string();
    struct Case {
        const char* name;
        const char* queue;
        const char* spooler;
        const char* pdfFolder;
        std::vector<std::string> expected;
    };
    // The PDF is named after the job, "Emissão dos Fretes", inside the folder TULVA_PDF_DIR names.
    const std::string pdf = (pdfs.Path() / "Emissão dos Fretes.pdf").string();
    const Case cases[] = {
        {"no spooler",
         "",
         nowhere.c_str(),
         nullptr,
         {"printer: ok (a text printer on the default queue)",
          "print=1: failed (O spooler de impressão (" + nowhere +
              ") não responde: \"Emissão dos Fretes\" não foi enviado.)"}},
        {"a queue the spooler lacks",
         "laser",
         nullptr,
         nullptr,
         {"printer: ok (a text printer on the queue laser)",
          "print=1: failed (A fila de impressão \"laser\" não recebeu \"Emissão dos Fretes\": o spooler não tem "
          "essa fila (\""}},
        {"the PDF folder",
         "",
         nullptr,
         pdfs.Path().c_str(),
         {"printer: ok (a text printer on the default queue; TULVA_PDF_DIR is set, so the prints go as PDF into " +
              pdfs.Path().string() + " instead)",
          "print=1: ok (1 page(s), 37 item(s); not on the printer: written as PDF to " + pdf + ")"}},
    };
    for (const Case& c : cases) {
        fs::copy_file(ERP_HOST_SOURCE_SETTINGS, HostSettings(), fs::copy_options::overwrite_existing);
        Replace(HostSettings(), "model = graphic\n", "model = escp\n");
        Replace(HostSettings(), "queue =\n", std::string("queue = ") + c.queue + "\n");
        setenv("CUPS_SERVER", c.spooler ? c.spooler : spooler.Socket().c_str(), 1);
        if (c.pdfFolder) setenv("TULVA_PDF_DIR", c.pdfFolder, 1);
        const Outcome run = Start({"--script", "dbsync,fretes,select=5353,printer,print=1,exit"});
        // Unset right after the run, so the PDF folder reaches no later run.
        unsetenv("TULVA_PDF_DIR");
        for (const std::string& text : c.expected) EXPECT_THAT(run.out, HasSubstr(text)) << c.name << run.err;
    }
    setenv("CUPS_SERVER", spooler.Socket().c_str(), 1);
    EXPECT_TRUE(fs::exists(pdf));
    // No job may have reached the queue. The first case found no spooler, the spooler had no queue
    // laser, and the PDF case wrote a file instead.
    EXPECT_FALSE(spooler.MoreJobs());
}

// The script's print fails, on either model, when the spooler does not
// print the job, saying what became of it; a spooler silent past the bound
// (set short here) leaves the job to the queue, which prints it.
TEST_F(Host, APrintTheSpoolerDoesNotPrintFailsTheStep) {
    testsupport::PrintSpooler spooler("matricial");
    // late sits in front of the spooler's socket. Set to SilentFromJob, it stops answering once a
    // job is sent, and the job still reaches the spooler behind it.
    testsupport::SpoolerStandIn late(spooler.Socket());
    late.Set(testsupport::SpoolerStandIn::Fault::SilentFromJob);
    // The common start of every expected message. Each case adds what became of the job.
    const std::string queue = "print=1: failed (A fila de impressão \"matricial\" ";
    struct Case {
        const char* model;
        std::function<void()> setUp;
        std::string spooler;
        std::string expected;
        bool printed = false;
    };
    const Case cases[] = {
        {"graphic", [&] { spooler.Refuse("sem toner"); }, spooler.Socket(),
         queue + "não recebeu \"Emissão dos Fretes\": a fila não aceita trabalhos: \"sem toner\".)"},
        {"graphic", [&] { spooler.Stop("paper jam"); }, spooler.Socket(),
         queue + "está parada e retém \"Emissão dos Fretes\" até voltar a imprimir: \"paper jam\".)"},
        {"escp", [&] { spooler.Stop("paper jam"); }, spooler.Socket(),
         queue + "está parada e retém \"Emissão dos Fretes\" até voltar a imprimir: \"paper jam\".)"},
        {"escp", [&] { spooler.HoldJobs(); }, spooler.Socket(),
         queue + "não imprime \"Emissão dos Fretes\" por ora: ela retém cada trabalho até que o liberem.)"},
        {"escp", [] {}, late.Socket(),
         queue + "recebeu \"Emissão dos Fretes\" como a solicitação matricial-", true},
    };
    // The host's wait for the spooler is set to 1.5 seconds, so the silent case ends quickly.
    setenv("TULVA_SPOOLER_WAIT", "1.5", 1);
    for (const Case& c : cases) {
        fs::copy_file(ERP_HOST_SOURCE_SETTINGS, HostSettings(), fs::copy_options::overwrite_existing);
        Replace(HostSettings(), "model = graphic\n", std::string("model = ") + c.model + "\n");
        // The spooler's state is changed before the host starts. Restore at the end of the loop
        // puts it back for the next case.
        c.setUp();
        setenv("CUPS_SERVER", c.spooler.c_str(), 1);
        const Outcome run = Start({"--script", "dbsync,fretes,select=5353,printer,print=1,exit"});
        setenv("CUPS_SERVER", spooler.Socket().c_str(), 1);
        EXPECT_NE(run.status, 0) << c.model;
        EXPECT_THAT(run.out, HasSubstr(c.expected)) << c.model << run.err;
        // Only the silent case expects the job printed. NextJob takes it from the spooler, so
        // MoreJobs can be false at the end.
        if (c.printed) {
            EXPECT_NE(spooler.NextJob(), "") << c.model;
        }
        spooler.Restore();
    }
    unsetenv("TULVA_SPOOLER_WAIT");
    // No job may be left in the spooler beyond the one taken above.
    EXPECT_FALSE(spooler.MoreJobs());
}

// A bill the form cannot hold stops the print there: the job goes out with
// the bills before it, whole, and the step fails with the library's error.
TEST_F(Host, APrintStopsAtABillTheFormCannotHold) {
    MakeDatabase();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
    // Bill 5352 gets a weight of 123456789012.5, which the form cannot hold. Bills 5351 and 5353
    // are untouched.
    EXPECT_EQ(
        sqlite3_exec(db, "UPDATE \"TULVA_FIS.FRETE_CTRC\" SET PESO_FRETE = 123456789012.5 WHERE NUMERO_CTRC = 5352",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    // The first print records 5351 alone as a reference. The second selects 5351, 5352 and 5353,
    // and must stop at 5352.
    const Outcome run = Start({"--script",
                               "dbsync,fretes,select=5351,record=alone.jsonl,print=1,"
                               "select=5351;5352;5353,record=job.jsonl,print=1,exit"});
    // The reference print of 5351 alone takes one page.
    EXPECT_THAT(run.out, HasSubstr("print=1: ok (1 page(s)"));
    // The value is quoted with a decimal comma and two decimals. The message says printing stopped
    // from 5352 on, so 5353 is never printed either.
    EXPECT_THAT(run.out, HasSubstr("print=1: failed (Os fretes a partir do 5352 não foram impressos. Frete 5352, "
                                   "campo PESO_FRETE, valor \"123456789012,50\""));
    EXPECT_THAT(ReadAll(folder_ / "alone.jsonl"), HasSubstr("\"005351\""));
    // The job sent before the failure must be exactly the reference job: 5351's page whole, and
    // nothing of 5352 or 5353.
    EXPECT_EQ(ReadAll(folder_ / "job.jsonl"), ReadAll(folder_ / "alone.jsonl"));
}

}  // namespace

/*
 * Tests for TdxUnitsLoader, which records pairs of start-up and end routines and runs them on
 * Initialize and Finalize, and for the per-module dxUnitsLoader with dxInitialize and dxFinalize.
 * Start-ups run in recording order and ends run in reverse. Only units whose start-up completed
 * get their end run. A loader destroyed while ends are still pending reports the refusal on stderr
 * instead of running them.
 */
#include "platform/dx/dxUnitsLoader.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

class UnitsLoaderTest : public ::testing::Test {
protected:
    // Records a unit whose start-up and end write "+name" and "-name".
    void AddLoggingUnit(const std::string& name) {
        loader.AddUnit([this, name] { log.push_back("+" + name); }, [this, name] { log.push_back("-" + name); });
    }

    // Finalizes any units a test left behind, so that destroying the loader does not print the
    // refusal on stderr.
    ~UnitsLoaderTest() override {
        if (loader.UnitCount() > 0) loader.Finalize();
    }

    TdxUnitsLoader loader;
    std::vector<std::string> log;
};

TEST_F(UnitsLoaderTest, InitializesInOrderAndFinalizesInReverse) {
    AddLoggingUnit("a");
    AddLoggingUnit("b");
    AddLoggingUnit("c");
    EXPECT_TRUE(log.empty()) << "recording must not run anything";

    loader.Initialize();
    loader.Finalize();

    EXPECT_EQ(log, (std::vector<std::string>{"+a", "+b", "+c", "-c", "-b", "-a"}));
    EXPECT_EQ(loader.UnitCount(), 0);
    EXPECT_NO_THROW(loader.CheckFinalized());
}

TEST_F(UnitsLoaderTest, RefusesUnloadWhileFinalizationsAreRecorded) {
    AddLoggingUnit("a");
    loader.Initialize();
    try {
        loader.CheckFinalized();
        FAIL() << "expected the refusal";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Need call dxFinalize before free library!");
    }
}

TEST_F(UnitsLoaderTest, SecondInitializeRunsOnlyUnitsRecordedSince) {
    AddLoggingUnit("a");
    loader.Initialize();
    AddLoggingUnit("b");
    // The second Initialize resumes after the units already started, so "a" is not started again.
    loader.Initialize();
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "+b"}));
}

TEST_F(UnitsLoaderTest, FinalizesOnlyInitializedUnits) {
    AddLoggingUnit("a");
    loader.Initialize();
    AddLoggingUnit("b");
    loader.Finalize();
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "-a"}));
}

TEST_F(UnitsLoaderTest, FailedInitializationLeavesItsUnitUnfinalized) {
    AddLoggingUnit("a");
    // The throwing start-up stops Initialize at that unit: "c" is never started and "-broken" is
    // never logged.
    loader.AddUnit([] { throw Exception("broken"); }, [this] { log.push_back("-broken"); });
    AddLoggingUnit("c");

    EXPECT_THROW(loader.Initialize(), Exception);
    loader.Finalize();
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "-a"}));
}

TEST_F(UnitsLoaderTest, FailedFinalizationStillRunsTheOthersAndEmptiesTheList) {
    AddLoggingUnit("a");
    // Empty routines are accepted. Both of these ends throw, and the one recorded last runs first
    // in the reverse pass.
    loader.AddUnit({}, [] { throw Exception("first"); });
    loader.AddUnit({}, [] { throw Exception("second"); });
    loader.Initialize();

    try {
        loader.Finalize();
        FAIL() << "expected the finalization error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "second") << "the first error met, in reverse order";
    }
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "-a"}));
    EXPECT_EQ(loader.UnitCount(), 0);
}

TEST(UnitsLoaderUnload, DestroyingUnfinalizedLoaderReportsTheRefusal) {
    bool finalized = false;
    ::testing::internal::CaptureStderr();
    {
        TdxUnitsLoader loader;
        loader.AddUnit({}, [&] { finalized = true; });
        loader.Initialize();
    }
    // The destructor prints the message rather than throwing or running the recorded end.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Need call dxFinalize before free library!\n");
    EXPECT_FALSE(finalized);
}

TEST(UnitsLoaderPerModule, EachModuleRecordsWithItsOwnLoader) {
    // The probe module's path comes from the DX_PROBE_MODULE build definition, and dlerror
    // explains a failed load.
    void* module = dlopen(DX_PROBE_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto recordUnit = reinterpret_cast<int (*)()>(dlsym(module, "probe_record_unit"));
    auto finalize = reinterpret_cast<void (*)()>(dlsym(module, "probe_finalize"));
    ASSERT_NE(recordUnit, nullptr);
    ASSERT_NE(finalize, nullptr);

    const int before = dxUnitsLoader().UnitCount();
    EXPECT_EQ(recordUnit(), 1);
    EXPECT_EQ(recordUnit(), 2);
    EXPECT_EQ(dxUnitsLoader().UnitCount(), before) << "the module recorded with this program's loader";

    // The module's loader is finalized before dlclose, so unloading finds no ends still recorded.
    finalize();
    dlclose(module);
}

TEST(UnitsLoaderPerModule, ModuleRoutinesRunTheModulesLoader) {
    std::vector<std::string> log;
    // Records with this program's own loader, which dxInitialize and dxFinalize then run.
    dxUnitsLoader().AddUnit([&] { log.push_back("+"); }, [&] { log.push_back("-"); });
    dxInitialize();
    dxFinalize();
    EXPECT_EQ(log, (std::vector<std::string>{"+", "-"}));
    EXPECT_NO_THROW(dxUnitsLoader().CheckFinalized());
}

}  // namespace

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Units whose hooks write "+name" and "-name" into one log.
std::vector<std::string> Log;

template <const char* Name> void Up() { Log.push_back(std::string("+") + Name); }
template <const char* Name> void Down() { Log.push_back(std::string("-") + Name); }
void Fail() { throw Exception("initialization failed"); }
void FailDown() { throw Exception("finalization failed"); }

constexpr char A[] = "A", B[] = "B", C[] = "C", D[] = "D";
constexpr std::string_view UsesB[] = {"B"};
constexpr std::string_view UsesC[] = {"C"};
constexpr std::string_view UsesA[] = {"A"};
constexpr std::string_view UsesX[] = {"X"};

constexpr UnitInfo UnitA{"A", UsesB, &Up<A>, &Down<A>};
constexpr UnitInfo UnitB{"B", UsesC, &Up<B>, &Down<B>};
constexpr UnitInfo UnitC{"C", {}, &Up<C>, &Down<C>};
constexpr UnitInfo UnitD{"D", {}, &Up<D>, &Down<D>};
constexpr UnitInfo CyclicC{"C", UsesA, &Up<C>, &Down<C>};
constexpr UnitInfo UsesUnknown{"D", UsesX, &Up<D>, &Down<D>};
constexpr UnitInfo Failing{"D", UsesA, &Fail, nullptr};
constexpr UnitInfo FailingDown{"D", {}, &Up<D>, &FailDown};

class UnitListTest : public ::testing::Test {
protected:
    void SetUp() override { Log.clear(); }
    UnitList units;
};

using Strings = std::vector<std::string>;

TEST_F(UnitListTest, EachUnitRunsAfterTheUnitsItUsesOtherwiseInListOrder) {
    const UnitInfo* list[] = {&UnitD, &UnitA, &UnitC, &UnitB};
    units.Initialize(list);
    EXPECT_EQ(Log, (Strings{"+D", "+C", "+B", "+A"}));
    units.Finalize();
    EXPECT_EQ(Log, (Strings{"+D", "+C", "+B", "+A", "-A", "-B", "-C", "-D"}));
}

TEST_F(UnitListTest, SecondInitializeRunsOnlyUnitsNotYetInitialized) {
    const UnitInfo* first[] = {&UnitC, &UnitB};
    const UnitInfo* second[] = {&UnitA, &UnitB, &UnitD};  // A uses B, already initialized
    units.Initialize(first);
    units.Initialize(first);
    units.Initialize(second);
    EXPECT_EQ(Log, (Strings{"+C", "+B", "+A", "+D"}));
    EXPECT_EQ(units.Initialized().size(), 4u);
}

TEST_F(UnitListTest, FinalizeTwiceFinalizesOnce) {
    const UnitInfo* list[] = {&UnitC};
    units.Initialize(list);
    units.Finalize();
    units.Finalize();
    EXPECT_EQ(Log, (Strings{"+C", "-C"}));
    EXPECT_TRUE(units.Initialized().empty());
}

TEST_F(UnitListTest, CycleOrUnknownUnitFailsBeforeAnyInitialization) {
    const UnitInfo* cyclic[] = {&UnitD, &UnitA, &UnitB, &CyclicC};
    EXPECT_THROW(units.Initialize(cyclic), Exception);
    const UnitInfo* unknown[] = {&UnitC, &UsesUnknown};
    EXPECT_THROW(units.Initialize(unknown), Exception);
    EXPECT_TRUE(Log.empty());
}

TEST_F(UnitListTest, FailedInitializationFinalizesWhatItInitializedAndReportsItsError) {
    const UnitInfo* before[] = {&UnitC};
    const UnitInfo* list[] = {&UnitA, &UnitB, &Failing};
    units.Initialize(before);
    try {
        units.Initialize(list);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "initialization failed");
    }
    EXPECT_EQ(Log, (Strings{"+C", "+B", "+A", "-A", "-B"}));
    EXPECT_EQ(units.Initialized().size(), 1u);
}

TEST_F(UnitListTest, FailingFinalizationDoesNotStopTheOthers) {
    const UnitInfo* list[] = {&UnitC, &FailingDown, &UnitB};
    units.Initialize(list);
    EXPECT_THROW(units.Finalize(), Exception);
    EXPECT_EQ(Log, (Strings{"+C", "+D", "+B", "-B", "-C"}));
    EXPECT_TRUE(units.Initialized().empty());
}

}  // namespace

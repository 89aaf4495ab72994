/*
 * Loads the same service unit list twice in one process and checks that the second load adds no
 * type or port registrations and keeps the existing MapaCamposTitulo. After both lists are
 * finalized, the data maps are gone while the class registrations remain.
 */
#include "platform/soap/DataMaps.h"
#include "platform/soap/InvokeRegistry.h"
#include "services/ServiceUnits.h"
#include "services/other/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

namespace {

// Two start-up lists stand for the library loaded twice in one process.
TEST(ServiceUnits, ASecondLoadRegistersNothingAgain) {
    // Both lists are given the same units, as a second load of the library would be.
    const std::vector<const UnitInfo*> units = ServiceUnits();
    UnitList first;
    first.Initialize(units);
    const std::size_t types = RemClassRegistry().Entries().size();
    const std::size_t ports = InvRegistry().Entries().size();
    TMapaCampos* titulo = MapaCamposTitulo;
    ASSERT_NE(titulo, nullptr);

    UnitList second;
    second.Initialize(units);
    EXPECT_EQ(RemClassRegistry().Entries().size(), types);
    EXPECT_EQ(InvRegistry().Entries().size(), ports);
    EXPECT_EQ(MapaCamposTitulo, titulo);
    // There are still five data map tables after the second load, so no duplicates were added.
    EXPECT_EQ(DataMapRegistry().Tables().size(), 5u);

    // Finalized in reverse order of initialization; the checks below run only after both lists are
    // finalized.
    second.Finalize();
    first.Finalize();
    EXPECT_EQ(MapaCamposTitulo, nullptr);
    EXPECT_TRUE(DataMapRegistry().Tables().empty());
    EXPECT_EQ(RemClassRegistry().Entries().size(), types);  // registrations stay with the runtime
}

}  // namespace

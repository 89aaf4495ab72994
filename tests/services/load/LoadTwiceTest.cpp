#include "platform/soap/DataMaps.h"
#include "platform/soap/InvokeRegistry.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

struct Counts {
    std::size_t types;
    std::size_t portTypes;
    std::size_t dataMaps;
    bool operator==(const Counts&) const = default;
};

Counts Registered() {
    return {RemClassRegistry().Entries().size(), InvRegistry().Entries().size(), DataMapRegistry().Tables().size()};
}

void* Load() {
    void* handle = dlopen(SERVICES_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(handle, nullptr) << dlerror();
    return handle;
}

// The registries outlive the shared object: a second load finds its
// registrations in place and adds none, and the field map goes with each unload.
TEST(LoadTwice, SecondLoadRegistersNothingAgain) {
    void* first = Load();
    ASSERT_NE(first, nullptr);
    const Counts loaded = Registered();
    EXPECT_EQ(loaded.dataMaps, 5u);
    ASSERT_EQ(dlclose(first), 0);
    EXPECT_EQ(DataMapRegistry().Tables().size(), 0u);

    void* second = Load();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Registered(), loaded);
    EXPECT_TRUE(InvRegistry().FindInterface("ICargas"));
    ASSERT_EQ(dlclose(second), 0);
}

}  // namespace

#include "platform/rtl/TryFinally.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(TryFinally, CleansUpAfterTheBodyAndAfterItsError) {
    std::string trace;
    TryFinally([&] { trace += "body "; }, [&] { trace += "cleanup "; });
    EXPECT_EQ(trace, "body cleanup ");

    trace.clear();
    EXPECT_THROW(TryFinally([&] { throw std::runtime_error("body"); }, [&] { trace += "cleanup"; }),
                 std::runtime_error);
    EXPECT_EQ(trace, "cleanup");
}

TEST(TryFinally, AnErrorOfTheCleanupReplacesTheBodys) {
    try {
        TryFinally([] { throw std::runtime_error("body"); }, [] { throw std::logic_error("cleanup"); });
        FAIL() << "nothing was thrown";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "cleanup");
    }
}

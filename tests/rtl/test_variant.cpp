#include "platform/rtl/Variant.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string CastErrorOf(const std::function<void()>& convert) {
    try {
        convert();
    } catch (const EVariantTypeCastError& e) {
        return e.Message();
    }
    return "no error";
}

TEST(Variant, UnassignedAndNull) {
    const Variant unassigned;
    EXPECT_TRUE(unassigned.IsEmpty());
    EXPECT_FALSE(unassigned.IsNull());
    EXPECT_EQ(unassigned.AsString(), "");
    EXPECT_EQ(unassigned.AsInteger(), 0);
    EXPECT_EQ(unassigned.AsFloat(), 0);
    EXPECT_FALSE(unassigned.AsBoolean());

    const Variant null = Variant::Null();
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(null.IsEmpty());
    EXPECT_EQ(null.Type(), varNull);
    EXPECT_EQ(null.AsString(), "");
}

TEST(Variant, NullConvertsOnlyToText) {
    const Variant null = Variant::Null();
    EXPECT_EQ(CastErrorOf([&] { null.AsInteger(); }), "Could not convert variant of type (Null) into type (Integer)");
    EXPECT_EQ(CastErrorOf([&] { null.AsFloat(); }), "Could not convert variant of type (Null) into type (Double)");
    EXPECT_EQ(CastErrorOf([&] { null.AsBoolean(); }), "Could not convert variant of type (Null) into type (Boolean)");
    EXPECT_EQ(CastErrorOf([&] { null.AsDateTime(); }), "Could not convert variant of type (Null) into type (Date)");
    // the error is a variant error and an Exception, as handlers catch it
    try {
        null.AsInteger();
        FAIL();
    } catch (const EVariantError&) {
    }
}

TEST(Variant, NumbersToText) {
    EXPECT_EQ(Variant(42).AsString(), "42");
    EXPECT_EQ(Variant(-7LL).Type(), varInteger);
    EXPECT_EQ(Variant(1.5).AsString(), "1,5");
    EXPECT_EQ(Variant(3.0).AsString(), "3");
    EXPECT_EQ(Variant(true).AsString(), "True");
    TFormatSettings dot;
    dot.DecimalSeparator = '.';
    EXPECT_EQ(Variant(1.5).AsString(dot), "1.5");
    EXPECT_EQ(Variant::FromDateTime(EncodeDate(2024, 3, 5)).AsString(), "05/03/2024");
    EXPECT_EQ(Variant::FromDateTime(EncodeDate(2024, 3, 5) + 0.75).AsString(), "05/03/2024 18:00:00");
}

TEST(Variant, ToInteger) {
    struct Case {
        Variant value;
        std::int64_t expected;
    };
    const Case cases[] = {
        {Variant(12), 12},
        {Variant(2.5), 2},
        {Variant(3.5), 4},
        {Variant(-2.5), -2},
        {Variant(2.6), 3},
        {Variant(true), -1},
        {Variant(false), 0},
        {Variant("  17"), 17},
        {Variant("$10"), 16},
        {Variant("12,6"), 13},
        {Variant(std::int64_t{1} << 40), std::int64_t{1} << 40},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.AsInteger(), c.expected) << c.value.AsString();
    EXPECT_EQ(CastErrorOf([] { Variant("abc").AsInteger(); }),
              "Could not convert variant of type (String) into type (Integer)");
    EXPECT_EQ(CastErrorOf([] { Variant("").AsInteger(); }),
              "Could not convert variant of type (String) into type (Integer)");
}

TEST(Variant, ToFloatBooleanAndDate) {
    EXPECT_DOUBLE_EQ(Variant("1,25").AsFloat(), 1.25);
    EXPECT_DOUBLE_EQ(Variant(3).AsFloat(), 3);
    EXPECT_EQ(CastErrorOf([] { Variant("1.25").AsFloat(); }),
              "Could not convert variant of type (String) into type (Double)");
    TFormatSettings dot;
    dot.DecimalSeparator = '.';
    EXPECT_DOUBLE_EQ(Variant("1.25").AsFloat(dot), 1.25);

    EXPECT_TRUE(Variant("true").AsBoolean());
    EXPECT_FALSE(Variant("FALSE").AsBoolean());
    EXPECT_TRUE(Variant("2").AsBoolean());
    EXPECT_FALSE(Variant(0.0).AsBoolean());
    EXPECT_EQ(CastErrorOf([] { Variant("sim").AsBoolean(); }),
              "Could not convert variant of type (String) into type (Boolean)");

    EXPECT_DOUBLE_EQ(Variant("05/03/2024 18:00").AsDateTime(), EncodeDate(2024, 3, 5) + 0.75);
    EXPECT_DOUBLE_EQ(Variant(45000.5).AsDateTime(), 45000.5);
    EXPECT_EQ(CastErrorOf([] { Variant("31/02/2024").AsDateTime(); }),
              "Could not convert variant of type (String) into type (Date)");
}

TEST(Variant, Equality) {
    EXPECT_EQ(Variant::Null(), Variant::Null());
    EXPECT_NE(Variant::Null(), Variant());
    EXPECT_NE(Variant::Null(), Variant(0));
    EXPECT_NE(Variant::Null(), Variant(""));
    EXPECT_EQ(Variant(), Variant());
    EXPECT_EQ(Variant(), Variant(0));
    EXPECT_EQ(Variant(), Variant(""));
    EXPECT_EQ(Variant(1), Variant(1.0));
    EXPECT_EQ(Variant(1), Variant("1"));
    EXPECT_NE(Variant("a"), Variant("A"));
    EXPECT_EQ(Variant("a"), "a");
    EXPECT_EQ(Variant(true), Variant(-1));
    EXPECT_EQ(Variant::FromDateTime(2.0), Variant(2));
    EXPECT_THROW((void)(Variant("x") == Variant(1)), EVariantTypeCastError);
}

// Short text is kept inside the variant, long text outside: both must
// survive copies, moves and assignments over each other.
TEST(Variant, TextOfAnyLengthSurvivesCopiesMovesAndAssignments) {
    const std::string shortText = "Atenção";
    const std::string longText = "Frigorífico Boi Pantaneiro Ltda. - Filial Três Lagoas";
    for (const std::string& text : {std::string(), shortText, std::string(14, 'x'), longText}) {
        Variant original(text);
        Variant copy(original);
        Variant moved(std::move(copy));
        Variant assigned(longText + "!");
        assigned = moved;
        Variant overwritten(text);
        overwritten = Variant(7);
        EXPECT_EQ(original.AsString(), text);
        EXPECT_EQ(moved.AsString(), text);
        EXPECT_EQ(assigned.AsString(), text);
        EXPECT_EQ(assigned.Type(), varString);
        EXPECT_EQ(overwritten.AsInteger(), 7);
    }
}

}  // namespace

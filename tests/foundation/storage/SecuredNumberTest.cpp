/*
 * Checks the numbers that are held in memory as a key and a masked value. The first test follows
 * the keys: where a new number gets one, and that changing it leaves the value alone. The others
 * compare arithmetic, comparison and text forms with those of plain numbers.
 */
#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredLong.h"
#include "platform/serialization/Format.h"
#include "support/EngineTest.h"

namespace {

using SecuredNumberTest = EngineTest;

TEST_F(SecuredNumberTest, KeysChangeButValuesDoNot) {
    const SecuredInt constructed(5);
    const SecuredInt converted = 5;
    EXPECT_EQ(constructed.Key(), SecuredInt::StaticKey());
    EXPECT_NE(converted.Key(), constructed.Key());
    EXPECT_TRUE(converted == constructed);
    EXPECT_EQ((converted + 1).Key(), SecuredInt::StaticKey());

    const SecuredLong earlier = 7;
    // The zero key is refused, so 99 stays in force and 7 is held as 7 ^ 99 = 100. The earlier
    // number carries its own key and still reads 7.
    SecuredLong::SetNewKey(99);
    SecuredLong::SetNewKey(0);
    EXPECT_EQ(SecuredLong(7).Masked(), 7 ^ 99);
    EXPECT_EQ(earlier.Value(), 7);
    Restart();
    EXPECT_EQ(SecuredLong::StaticKey(), earlier.Key());

    // The low 32 bits of this key are zero, so the mask leaves the float's bits as they are.
    SecuredFloat time(int64_t(5) << 32, 1.5f);
    EXPECT_EQ(time.Masked(), std::bit_cast<int32_t>(1.5f));
    time.ApplyNewKey(SecuredFloat::RandomKey());
    EXPECT_EQ(time.Value(), 1.5f);
}

TEST_F(SecuredNumberTest, ComputesLikePlainNumbers) {
    SecuredInt count(INT32_MAX);
    EXPECT_EQ(++count, INT32_MIN);
    EXPECT_EQ(SecuredInt(-7) / 2, -3);
    EXPECT_EQ(SecuredInt(3) * 0.5, 1.5);
    EXPECT_EQ(SecuredLong(SecuredInt(-3)) + SecuredInt(1), -2);
    // Halves round to the even neighbour: 2.5 gives 2, and 3.5 below gives 4.
    EXPECT_EQ((2 * SecuredDouble(1.25)).Round(), 2);
    EXPECT_EQ((SecuredDouble(4) - 0.5f).Round(), 4);
    EXPECT_EQ(SecuredDouble(3) * SecuredInt(2), 6);
    EXPECT_FALSE(SecuredDouble(NAN) >= SecuredDouble(0) || SecuredDouble(NAN) < 0);

    // The key comes first, then the value. Both values are 5, so the keys tell which operand is
    // returned on a tie.
    const SecuredDouble a(1, 5), b(2, 5);
    EXPECT_EQ(SecuredDouble::Max(a, b).Key(), 2);
    EXPECT_EQ(SecuredDouble::Min(a, b).Key(), 1);
    // When the bounds cross, the lower one wins here.
    EXPECT_EQ(SecuredDouble::Clamp(1, 3, 2), 3);
}

TEST_F(SecuredNumberTest, TextFormOfAnInt) {
    // The text is key@masked: 12 ^ 34 = 46, and a third part is ignored.
    EXPECT_EQ(SecuredInt("12@34@99").Value(), 46);
    EXPECT_EQ(SecuredInt(-12, 5).ToSerializedString(), "-12@-15");
    // The last text is one past INT32_MAX.
    for (const char* bad : {"", "12", "abc@1", "1@", "1@2147483648"}) EXPECT_EQ(SecuredInt(bad).Value(), 0) << bad;
}

TEST_F(SecuredNumberTest, BigNumberText) {
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {0.004, "0"},
                                                    {0.5, "0.5"},
                                                    {999, "999"},
                                                    {1500, "1.5K"},
                                                    {999999, "1000K"},
                                                    {-1234567, "-1.23M"},
                                                    {3e15, "3aa"},
                                                    {2e90, "2az"},
                                                    {2e93, "2bb"},
                                                    {2e168, "2cc"},
                                                    {1.7e308, "170dz"},
                                                    {INFINITY, "Infinity or NaN"},
                                                    {NAN, "Infinity or NaN"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(SecuredDouble(value).FormattedString(), text);
    EXPECT_EQ(SecuredDouble(1234567).RoundedString(), "1M");
    EXPECT_EQ(Format("{0} {0:0.#}", SecuredDouble(1234.56)), "1234.56 1234.6");

    SecuredDouble::SetUnit(1);
    EXPECT_EQ(SecuredDouble(2.5e14).FormattedString(), "250T");
    EXPECT_EQ(SecuredDouble(2.5e16).FormattedString(), "2.5e16");
}

}  // namespace

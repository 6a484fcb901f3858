/*
 * Checks the digest, Base64 and gzip helpers against published results, round trips and malformed
 * input.
 */
#include "foundation/util/CryptoUtils.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Gzip.h"
#include "support/EngineTest.h"

namespace {

using CryptoUtilsTest = EngineTest;

// The expected digests are the test vectors of RFC 1321, RFC 2202 and RFC 4231.
TEST_F(CryptoUtilsTest, MatchesThePublishedVectors) {
    EXPECT_EQ(CryptoUtils::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CryptoUtils::Md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // The 20 bytes of HMAC-SHA1, in Base64.
    EXPECT_EQ(CryptoUtils::Sign("Jefe", "what do ya want for nothing?"), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
    // The first four bytes of the HMAC-SHA256 result.
    EXPECT_EQ(Digest::Hex(CryptoUtils::Secret("Jefe", "what do ya want for nothing?")), "5bdcc146");
    EXPECT_EQ(CryptoUtils::Secret1().size(), 16u);
}

TEST_F(CryptoUtilsTest, Base64RoundTripsAndRefusesWhatIsNot) {
    for (const char* text : {"", "a", "ab", "abc", "пушка 大砲"}) {
        EXPECT_EQ(CryptoUtils::Base64Decode(CryptoUtils::Base64Encode(text)), text);
    }
    // In turn: missing padding, too much padding, data after padding, padding in the middle, and a
    // character outside the alphabet.
    for (const char* text : {"YQ", "Y===", "YQ=a", "YQ==YQ==", "Y*Q="}) {
        EXPECT_THROW(CryptoUtils::Base64Decode(text), std::invalid_argument) << text;
    }
}

TEST_F(CryptoUtilsTest, GzipRoundTripsWithinItsBound) {
    const std::string bytes(100'000, 'x');
    const std::string zipped = Gzip::Compress(bytes);
    EXPECT_EQ(Gzip::Decompress(zipped, bytes.size()), bytes);
    // The bound is inclusive: the exact size passes and one byte less fails.
    EXPECT_THROW(Gzip::Decompress(zipped, bytes.size() - 1), std::runtime_error);
    // The bound is large enough here, but the trailer has lost its last byte.
    EXPECT_THROW(Gzip::Decompress(zipped.substr(0, zipped.size() - 1), bytes.size()), std::runtime_error);
}

}  // namespace

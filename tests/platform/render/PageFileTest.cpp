/*
 * Writes a small page of texels to a temporary folder, then checks that PageFile copies a
 * rectangle out of it and accepts it only at full length.
 */
#include <fstream>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/render/PageFile.h"
#include "support/TempFolder.h"

namespace {

// A page of 4 × 3 texels, each holding its own index.
Atlas::Page WritePage(const TempFolder& folder, size_t texelsWritten) {
    std::vector<uint32_t> texels(12);
    std::iota(texels.begin(), texels.end(), 0u);
    std::ofstream(folder / "page", std::ios::binary)
        .write(reinterpret_cast<const char*>(texels.data()), std::streamsize(texelsWritten * 4));
    return {folder / "page", {4, 3}};
}

TEST(PageFileTest, CopiesARectangleRowByRow) {
    const TempFolder folder;
    const PageFile file(WritePage(folder, 12));
    ASSERT_TRUE(file.Readable());
    std::vector<uint32_t> copied(4);
    file.Copy({1, 1}, {2, 2}, copied.data());
    // Texel (x, y) holds 4y + x, so columns 1 and 2 of rows 1 and 2 give 5, 6, 9, 10.
    EXPECT_EQ(copied, (std::vector<uint32_t>{5, 6, 9, 10}));
}

TEST(PageFileTest, AFileShorterThanItsPageOrMissingIsNotReadable) {
    const TempFolder folder;
    // One texel short: 44 bytes where 4 × 3 texels need 48.
    EXPECT_FALSE(PageFile(WritePage(folder, 11)).Readable());
    EXPECT_FALSE(PageFile({folder / "missing", {4, 3}}).Readable());
}

}  // namespace

/*
 * Maps a page's four-byte texels read-only for as long as the object lives, so that Copy finds
 * rows by plain arithmetic; a step that fails leaves `texels` null.
 */
#include "platform/render/PageFile.h"

#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

PageFile::PageFile(const Atlas::Page& page) : width(page.size.x) {
    const int file = open(page.file.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    const size_t wanted = size_t(page.size.x) * size_t(page.size.y) * 4;
    struct stat facts {};
    // Touching a mapping beyond the end of its file would raise SIGBUS.
    if (fstat(file, &facts) == 0 && size_t(facts.st_size) >= wanted) {
        void* const mapped = mmap(nullptr, wanted, PROT_READ, MAP_PRIVATE, file, 0);
        if (mapped != MAP_FAILED) {
            texels = static_cast<const char*>(mapped);
            bytes = wanted;
        }
    }
    // The mapping outlives the descriptor.
    close(file);
}

PageFile::~PageFile() {
    if (texels) munmap(const_cast<char*>(texels), bytes);
}

void PageFile::Copy(int2 topLeft, int2 size, void* to) const {
    const size_t rowBytes = size_t(size.x) * 4;
    for (int row = 0; row < size.y; ++row) {
        // In a page 100 wide, texel (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
        const char* const from = texels + (size_t(topLeft.y + row) * size_t(width) + size_t(topLeft.x)) * 4;
        std::memcpy(static_cast<char*>(to) + size_t(row) * rowBytes, from, rowBytes);
    }
}

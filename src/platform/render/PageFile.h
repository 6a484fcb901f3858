#pragma once

#include <cstddef>

#include "platform/objects/Math.h"
#include "platform/render/Atlas.h"

// One page of the atlas, mapped into memory while it is read. Sprites are copied out of it row by row, which costs no
// read of the file for each row: the system brings in only what is touched.
class PageFile {
public:
    explicit PageFile(const Atlas::Page& page);
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;
    ~PageFile();

    // False when the file is missing or shorter than its page.
    bool Readable() const { return texels != nullptr; }

    // Copies the texels of a rectangle, `size.x` to a row, top row first. The page must be readable.
    void Copy(int2 topLeft, int2 size, void* to) const;

private:
    int width;
    size_t bytes = 0;
    const char* texels = nullptr;
};

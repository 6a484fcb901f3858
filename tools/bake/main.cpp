// Turns the text sources under assets/ into what the game loads. The build runs it; see docs/assets.md.

#include <cstdio>
#include <exception>
#include <string_view>

#include "Atlas.h"
#include "Sounds.h"

int main(int argc, char** argv) {
    const std::string_view job = argc == 4 ? argv[1] : "";
    try {
        if (job == "atlas") {
            BakeAtlas(argv[2], argv[3]);
        } else if (job == "audio") {
            BakeSounds(argv[2], argv[3]);
        } else {
            std::fputs("usage: quorvant-bake atlas|audio SOURCE_FOLDER OUTPUT_FOLDER\n", stderr);
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

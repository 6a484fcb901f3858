#include "platform/device/CappedFile.h"

CappedFile::CappedFile(std::filesystem::path path, size_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {
    Open();
}

void CappedFile::Append(std::string_view text) {
    if (file && size > 0 && size + text.size() > maxBytes) {
        std::error_code failure;
        std::filesystem::rename(path, path.string() + ".old", failure);
        file.reset();
        if (!failure) Open();
    }
    if (!file) return;
    size += std::fwrite(text.data(), 1, text.size(), file.get());
    std::fflush(file.get());
}

void CappedFile::Open() {
    file.reset(std::fopen(path.c_str(), "ae"));
    size = file ? size_t(std::max(0L, std::ftell(file.get()))) : 0;
}

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The files with this extension in a folder and below it, sorted so that every bake comes out the same.
std::vector<std::filesystem::path> FindSources(const std::filesystem::path& folder, std::string_view extension);

// "art/cannons/wood.svg" in "art" is "cannons/wood".
std::string SourceName(const std::filesystem::path& file, const std::filesystem::path& folder);

// Leaves an existing folder without files of this extension, so that nothing outlives its source.
void PrepareOutput(const std::filesystem::path& folder, std::string_view extension);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

#include "platform/device/SaveFile.h"

#include "platform/device/Files.h"
#include "platform/objects/Log.h"
#include "platform/serialization/Format.h"

std::string SaveFile::Read() const {
    if (std::optional<std::string> bytes = Files::Read(path)) return std::move(*bytes);
    Files::Replace(path, {});
    return {};
}

// Alone, too, as a set of its own: a write beside an unfinished set would take the place of what that set prepared.
void SaveFile::Replace(std::string_view bytes) {
    Files::Transaction files(path.parent_path());
    SetAside();
    Files::Replace(path, bytes);
    files.Commit();
}

void SaveFile::ReportBadEntry(std::string_view key, std::string_view problem) {
    Log::Error(Format("Ignoring the damaged entry \"{0}\" of {1}: {2}", key, path.filename(), problem));
    if (damage == Damage::None) damage = Damage::Entry;
    try {
        SetAside();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

void SaveFile::SetAside() {
    if (damage == Damage::Entry) {
        // The file itself stays whole, so a copy that cannot be kept costs only the copy, and never a save.
        damage = Damage::None;
        try {
            if (const std::optional<Files::Path> copy = Files::CopyAside(path))
                Log::Warning(Format("A copy of {0} is kept as {1}", path.filename(), copy->filename()));
        } catch (const std::exception& error) {
            Log::Warning(Format("No copy of {0} is kept: {1}", path.filename(), error));
        }
    }
    if (damage == Damage::Whole) {
        if (const std::optional<Files::Path> aside = Files::MoveAside(path))
            Log::Warning(Format("{0} could not be read, and is kept as {1}", path.filename(), aside->filename()));
    }
    damage = Damage::None;
}

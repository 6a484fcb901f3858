#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The file operations through which all saved data goes. Whenever the process dies or the disk fails, a file holds
// either all of its old content or all of its new, and the files of one Transaction are all old or all new. A failure
// throws a std::system_error that names the file.
class Files {
public:
    using Path = std::filesystem::path;

    // A set of changes to the files of one folder that reaches the disk whole or not at all. While one is open,
    // Replace and Remove of a file in that folder only prepare the change: the new content is written and flushed
    // beside the file, where Read and Exists already find it. Commit makes a record of the set, durably, and then
    // carries it out. A start that finds the record finishes the set, and without one it throws away what was
    // prepared. A transaction opened within another joins it, and the outer one commits both.
    //
    // A record is carried out whole or not at all: only one that is complete, names plain files of its folder and
    // finds the new content of each file, beside it or already in place. Any other is set aside as
    // "saves.commit.damaged", and the files stay as they are.
    class Transaction {
    public:
        static constexpr std::string_view RECORD_NAME = "saves.commit";

        explicit Transaction(const Path& folder);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // Without a Commit the changes are dropped, and an outer transaction can no longer commit.
        ~Transaction();

        // Throws when the set could not be prepared or recorded, and then no file has changed. Once the record is in
        // place the set counts as made: a failure after that is logged, and the next transaction or start finishes it.
        void Commit();

        // For the start of the process, before anything reads the folder: finishes a set whose record is there, and
        // removes the temporary files of the folder's own files (see Own). Throws a FatalError when the disk will not
        // let a sound record be finished.
        static void Recover(const Path& folder);

    private:
        bool committed = false;
    };

    // Names files that the game writes into its data folder. A start removes only the temporary files that were left
    // of these and of their copies ("<name>.tmp", "<name>.p0.tmp", "<name>.damaged.2.tmp", and "<name>.tmp.XXXXXX"
    // while one is written), and of the record.
    class Own {
    public:
        Own(std::initializer_list<std::string_view> names);
    };

    // Names the extensions of the copies that the game makes of its own files, such as ".p0". Those of the damaged
    // files that it keeps are known here.
    class OwnCopies {
    public:
        OwnCopies(std::initializer_list<std::string_view> extensions);
    };

    // Runs `made` once the change just prepared for `file` counts as made: at once outside a transaction, and within
    // one when its record is in place. When the set fails, `made` never runs.
    static void WhenMade(const Path& file, std::function<void()> made);

    static bool Exists(const Path& file);

    // Nothing when there is no such file.
    static std::optional<std::string> Read(const Path& file);

    // Writes a new file beside it, flushes that to the disk and renames it: no link and no pipe under the file's
    // temporary name is ever opened.
    static void Replace(const Path& file, std::string_view bytes);
    static void Copy(const Path& from, const Path& to);

    // A missing file is no error.
    static void Remove(const Path& file);

    // Both keep the file's content as "<name>.damaged", or as "<name>.damaged.2" and so on, never over anything that
    // lies there, and give the name it is kept under. A missing or empty file has nothing to keep. MoveAside keeps
    // anything but a plain file as it is. A kept copy that cannot be read counts as another content.
    static std::optional<Path> MoveAside(const Path& file);
    static std::optional<Path> CopyAside(const Path& file);

    // For a file that is not saved data, such as a cache or a picture to hand on: a new file of a name that nothing
    // had, "<name>.XXXXXX", renamed over whatever lies under the name, so that no link is followed and no pipe is
    // waited on. The new file is locked (flock) until it is renamed. Nothing is flushed, and neither the seal nor the
    // hook applies.
    static void Put(const Path& file, std::string_view bytes);
    // For a folder that holds only the game's passing files: removes what a write into it left when its process ended
    // before the rename, "<name>.XXXXXX". A folder under such a name stays.
    static void RemoveUnfinished(const Path& folder);

    // Makes every change to the disk fail until the process ends, for when what is in memory must not be saved.
    static void Seal();
    static bool Sealed();

    // Lets a test fail, or end the process, just before any step that touches the disk. `file` is the one that the
    // step is for, never the temporary one, and for a Flush the folder. The hook lasts as long as the running engine.
    enum class Step { Read, Write, Rename, Remove, Flush };
    using Hook = std::function<void(Step step, const Path& file)>;
    static void SetHook(Hook hook);
};

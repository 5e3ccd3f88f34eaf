#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace krv {

// One file of a set written together.
struct PendingFile {
    std::filesystem::path path;
    std::string bytes;
};

// Replaces a set of files in one folder so that a kill or power loss at any instant leaves,
// once RecoverInterruptedWrite has run, either every old file or every new one.
//
// Each file is first written in full beside its target under a fixed temporary name
// ("radio.dat.krv660-new") and flushed to disk. For a set of more than one file a commit mark
// naming the set ("radio.dat.krv660-commit", beside the first file) is then flushed, and only
// after it are the temporaries renamed over their targets; the mark goes last. A write killed
// before the mark is rolled back by removing the temporaries; one killed after it is rolled
// forward by renaming the temporaries that are left. A file that is replaced keeps its
// permission bits.
//
// Returns what went wrong, or nothing. On a failure before the first rename nothing on disk has
// changed; a rename refused later (a folder turned read-only half-way) leaves the commit mark,
// and the next recovery completes the set.
std::error_code WriteFilesAtomically(std::span<const PendingFile> files);
// One file the same way; false when it could not be written (the old file then stays as it was).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Completes or undoes a set write to these targets that a kill interrupted, and removes the
// temporaries left behind, including those of earlier versions of the program
// ("radio.fre.tmp1234"). Writes recover their own targets first; a reader calls it before it
// reads a set. The first target names the set (as in WriteFilesAtomically); the others are the
// files whose temporaries go when no commit mark is found. An error means a commit mark was found
// but the set could not be completed: the files must not be read as a set then.
std::error_code RecoverInterruptedWrite(std::span<const std::filesystem::path> targets);

// Test seam: the actions of a write or recovery, each announced just before it is done.
enum class WriteStep {
    WriteTemporary, // `path` is the target whose temporary is written next
    Commit,         // every temporary is on disk; the commit mark is written next
    Rename,         // `path` is the target about to be replaced
    Uncommit,       // every target is replaced; the commit mark is removed next
};
// Called at each step when set. A test may end the process there to see what a kill leaves,
// or return an error, which fails the step as the file system would.
using WriteStepHook =
    std::function<std::error_code(WriteStep step, const std::filesystem::path& path)>;
void SetWriteStepHook(WriteStepHook hook);

} // namespace krv

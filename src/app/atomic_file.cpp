#include "app/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace krv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporarySuffix = ".krv660-new";
constexpr std::string_view kCommitSuffix = ".krv660-commit";
// Earlier versions wrote beside the target under ".tmp" and a random decimal number.
constexpr std::string_view kLegacyTemporarySuffix = ".tmp";

WriteStepHook& StepHook() {
    static WriteStepHook hook;
    return hook;
}

std::error_code Announce(WriteStep step, const fs::path& path) {
    const WriteStepHook& hook = StepHook();
    return hook ? hook(step, path) : std::error_code{};
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

fs::path FolderOf(const fs::path& file) {
    const fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// The permission bits of an existing file, so that its replacement keeps them.
std::optional<mode_t> PermissionsOf(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_mode & 07777;
}

// Creates or truncates the file, writes every byte and flushes it to the disk.
std::error_code WriteAndFlush(const fs::path& file, std::string_view bytes,
                              std::optional<mode_t> permissions) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return LastError();
    std::error_code error;
    if (permissions)
        (void)::fchmod(fd, *permissions); // not the owner: the folder's defaults then
    for (std::size_t done = 0; done < bytes.size() && !error;) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written >= 0)
            done += static_cast<std::size_t>(written);
        else if (errno != EINTR)
            error = LastError();
    }
    if (!error && ::fsync(fd) != 0)
        error = LastError();
    if (::close(fd) != 0 && !error)
        error = LastError();
    return error;
}

// Makes the folder's entries (created, renamed, removed files) durable. A folder that cannot be
// opened for reading cannot be flushed, and some file systems refuse to flush folders: neither
// stops a write.
std::error_code FlushFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::error_code error;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        error = LastError();
    ::close(fd);
    return error;
}

// The commit mark holds the file names of the set, each followed by a NUL, and one more NUL at
// the end: a mark cut short by a kill lacks the last one.
std::string CommitMarkBytes(std::span<const fs::path> targets) {
    std::string bytes;
    for (const fs::path& target : targets)
        bytes += target.filename().string() + '\0';
    return bytes + '\0';
}

struct CommitMark {
    bool found = false;             // a mark exists, complete or not
    std::vector<std::string> names; // empty unless the mark is complete
    std::error_code error;          // the mark exists but cannot be read
};

CommitMark ReadCommitMark(const fs::path& mark) {
    CommitMark result;
    const int fd = ::open(mark.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            result.error = LastError();
        return result;
    }
    result.found = true;
    std::string bytes;
    char buffer[512];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0)
            break;
        else if (errno != EINTR) {
            result.error = LastError();
            break;
        }
    }
    ::close(fd);
    if (result.error || bytes.size() < 2 || !bytes.ends_with(std::string_view("\0\0", 2)))
        return result;
    bytes.pop_back();
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find('\0', at);
        std::string name = bytes.substr(at, end - at);
        // Only plain names of files beside the mark: a mark we did not write moves nothing else.
        if (!name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos)
            result.names.push_back(std::move(name));
        at = end + 1;
    }
    return result;
}

// Renames every temporary of a committed set that is still there over its target.
std::error_code CompleteCommittedSet(const fs::path& folder, const CommitMark& mark,
                                     const fs::path& markFile) {
    for (const std::string& name : mark.names) {
        const fs::path target = folder / name;
        const fs::path temporary = WithSuffix(target, kTemporarySuffix);
        std::error_code error;
        if (!fs::exists(temporary, error)) {
            if (error)
                return error;
            continue; // replaced before the interruption
        }
        if ((error = Announce(WriteStep::Rename, target)))
            return error;
        fs::rename(temporary, target, error);
        if (error)
            return error;
    }
    if (const std::error_code error = FlushFolder(folder))
        return error;
    if (const std::error_code error = Announce(WriteStep::Uncommit, markFile))
        return error;
    std::error_code error;
    fs::remove(markFile, error);
    return error;
}

bool IsLegacyTemporaryOf(const std::string& name, const std::string& target) {
    const std::string prefix = target + std::string(kLegacyTemporarySuffix);
    if (name.size() <= prefix.size() || !name.starts_with(prefix))
        return false;
    return std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

void RemoveTemporaries(std::span<const fs::path> targets) {
    std::error_code ignored;
    std::map<fs::path, std::vector<std::string>> namesByFolder;
    for (const fs::path& target : targets) {
        fs::remove(WithSuffix(target, kTemporarySuffix), ignored);
        namesByFolder[FolderOf(target)].push_back(target.filename().string());
    }
    for (const auto& [folder, names] : namesByFolder) {
        std::error_code listing;
        for (fs::directory_iterator entry(folder, listing), end; !listing && entry != end;
             entry.increment(listing)) {
            const std::string name = entry->path().filename().string();
            if (std::any_of(names.begin(), names.end(), [&](const std::string& target) {
                    return IsLegacyTemporaryOf(name, target);
                }))
                fs::remove(entry->path(), ignored);
        }
    }
}

} // namespace

void SetWriteStepHook(WriteStepHook hook) {
    StepHook() = std::move(hook);
}

std::error_code RecoverInterruptedWrite(std::span<const fs::path> targets) {
    if (targets.empty())
        return {};
    const fs::path folder = FolderOf(targets.front());
    const fs::path markFile = WithSuffix(targets.front(), kCommitSuffix);
    const CommitMark mark = ReadCommitMark(markFile);
    if (mark.error)
        return mark.error; // the set may be half-replaced: do not guess
    if (!mark.names.empty()) {
        if (const std::error_code error = CompleteCommittedSet(folder, mark, markFile))
            return error;
    } else if (mark.found) {
        // Cut short while it was written, so before any rename: the old set stands.
        std::error_code ignored;
        fs::remove(markFile, ignored);
    }
    RemoveTemporaries(targets);
    return {};
}

std::error_code WriteFilesAtomically(std::span<const PendingFile> files) {
    if (files.empty())
        return {};
    const fs::path folder = FolderOf(files.front().path);
    std::vector<fs::path> targets;
    for (const PendingFile& file : files) {
        if (FolderOf(file.path) != folder)
            return std::make_error_code(std::errc::invalid_argument);
        targets.push_back(file.path);
    }
    if (const std::error_code error = RecoverInterruptedWrite(targets))
        return error;

    std::vector<fs::path> temporaries;
    const fs::path markFile = WithSuffix(targets.front(), kCommitSuffix);
    const bool marked = files.size() > 1; // renaming one file needs no mark
    auto undo = [&] {
        std::error_code ignored;
        if (marked)
            fs::remove(markFile, ignored);
        for (const fs::path& temporary : temporaries)
            fs::remove(temporary, ignored);
    };

    for (const PendingFile& file : files) {
        temporaries.push_back(WithSuffix(file.path, kTemporarySuffix));
        std::error_code error = Announce(WriteStep::WriteTemporary, file.path);
        if (!error)
            error = WriteAndFlush(temporaries.back(), file.bytes, PermissionsOf(file.path));
        if (error) {
            undo();
            return error;
        }
    }
    // The mark's folder flush makes the temporaries' names durable too; a single file needs its
    // name durable only once it is renamed.
    if (marked) {
        std::error_code error = Announce(WriteStep::Commit, markFile);
        if (!error)
            error = WriteAndFlush(markFile, CommitMarkBytes(targets), std::nullopt);
        if (!error)
            error = FlushFolder(folder);
        if (error) {
            undo();
            return error;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code error = Announce(WriteStep::Rename, targets[i]);
        if (!error)
            fs::rename(temporaries[i], targets[i], error);
        if (error) {
            if (i == 0 || !marked)
                undo(); // nothing replaced yet: the old files stand
            return error;
        }
    }
    if (const std::error_code error = FlushFolder(folder))
        return error;
    if (marked && !Announce(WriteStep::Uncommit, markFile)) {
        // Every file is in place: a mark that cannot go, or comes back after a power loss, is
        // removed by the next recovery.
        std::error_code ignored;
        fs::remove(markFile, ignored);
    }
    return {};
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    const PendingFile files[] = {{file, std::string(bytes)}};
    return !WriteFilesAtomically(files);
}

} // namespace krv

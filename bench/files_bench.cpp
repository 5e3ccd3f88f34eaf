// Time of saving a full codeplug as a data file with its channel file and opening it again, in
// a folder of its own under the system's temporary folder.

#include "bench_support.h"
#include "files/data_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

class CountingSink : public krv::MessageSink {
public:
    void ShowMessage(const std::string&) override { ++shown; }
    int shown = 0;
};

constexpr double kGoalMicros = 2000;

// Saving and opening each get their own state, so the open fills a codeplug that the save never
// touched and the comparison below means something.
struct State {
    krv::AppState app;
    krv::Codeplug codeplug;
    krv::DataDocument document;
    CountingSink messages;

    // Holds references into this State, so it is usable only while the State lives.
    krv::DataContext Context() { return {codeplug, app, document, messages}; }
};

} // namespace

int main(int argc, char** argv) {
    using namespace krv;
    // mkdtemp replaces the trailing XXXXXX in the string itself, so the writable buffer of pattern
    // becomes the folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "krv-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder = pattern;
    const std::filesystem::path path = folder / "full.dat";

    const auto saving = std::make_unique<State>();
    const auto opening = std::make_unique<State>();
    bench::FillCodeplug(saving->codeplug);

    bool ok = true;
    // ok is kept false once any save or open fails, across every timed run too.
    const auto save = [&] { ok = SaveDataFile(saving->Context(), path) && ok; };
    const auto open = [&] { ok = OpenDataFile(opening->Context(), path) && ok; };
    save();
    open();
    const auto cycle = [&] {
        save();
        open();
    };
    // Only the channel tables are compared; an open that loses other settings still passes here.
    ok = ok && opening->codeplug.channels == saving->codeplug.channels;
    if (!ok)
        std::fprintf(stderr, "the full codeplug did not survive a save and open\n");
    else if (!bench::RunOnlyWhenAsked(argc, argv, cycle)) {
        bench::ReportGoal("data file save + open", bench::TimePerRun(cycle), kGoalMicros);
        std::printf("  save: %.2f us\n", bench::TimePerRun(save).median);
        std::printf("  open: %.2f us\n", bench::TimePerRun(open).median);
    }
    // Reached on every path after the folder exists, so a failed check also removes it.
    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}

// The fault soak: many seeded transfers through the radio link, each on a line with one kind of
// fault (or all of them), in process on the virtual line (thousands a minute) or as the command
// line against the simulator (--cli). The one rule checked: every success carries exactly the
// right data, and every failure says so. Prints a table by fault kind; exits 1 when the rule was
// broken. ./test runs it briefly; run it at length by hand:
//
//   build/tests/link_soak --transfers 20000 [--seed N]
//   build/tests/link_soak --cli --transfers 500

#include "app/language_texts.h"
#include "e2e/support/sim_process.h"
#include "link/link_engine.h"
#include "radio-sim/harness/virtual_line.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// posix_spawn hands this environment to each command-line run, so krv660 runs with the soak's own
// environment.
extern char** environ;

namespace krv::soak {
namespace {

using Memory = std::vector<std::uint8_t>;

// The size of every memory here: random radio memories, write images, and the length a read-back
// file must have to count.
constexpr std::size_t kMemorySize = 16384;

// One row of the result table: the random fault rates for the in-process FaultInjector or for the
// simulator's options, and a fixed delivery or, when empty, the delivery MakeTransfer cycles
// through.
struct FaultKind {
    const char* name;
    sim::RandomFaults random;
    std::optional<sim::Delivery> delivery; // none: alternates
    // When set, MakeTransfer draws silentAfter from 0 to 1399 frames.
    bool silence = false;                  // the radio falls silent at a random frame
};

// Sets one probability through the member pointer and leaves every other field at its default; for
// example, Faults(&F::lost, 0.01) loses one frame in a hundred and does nothing else.
sim::RandomFaults Faults(double sim::RandomFaults::*field, double probability) {
    sim::RandomFaults faults;
    faults.*field = probability;
    return faults;
}

// The order is the table's order, and Main gives kind i % 14 to transfer i, so each of the
// fourteen kinds gets every fourteenth transfer.
std::vector<FaultKind> Kinds() {
    using F = sim::RandomFaults;
    sim::RandomFaults all;
    // Every fault at a low rate at once, so that different faults can meet within one transfer.
    all.lost = all.noReply = all.badChecksum = all.garbageBefore = all.garbageAfter =
        all.duplicate = 0.004;
    all.refuseWrite = 0.01;
    all.late = 0.002;
    // A repeated acknowledge that the program cannot tell from the next block's, then a frame that
    // never arrives: only the read-back finds the hole.
    sim::RandomFaults repeatedThenLost;
    repeatedThenLost.duplicate = repeatedThenLost.lost = 0.003;
    return {
        {"clean, whole replies", {}, sim::Delivery::Whole},
        {"byte by byte", {}, sim::Delivery::Bytes},
        {"random splits", {}, sim::Delivery::RandomSplit},
        {"frames lost", Faults(&F::lost, 0.01), {}},
        {"dropped replies", Faults(&F::noReply, 0.01), {}},
        {"bad checksums", Faults(&F::badChecksum, 0.01), {}},
        {"stray byte before", Faults(&F::garbageBefore, 0.01), {}},
        {"stray byte after", Faults(&F::garbageAfter, 0.01), {}},
        {"duplicated replies", Faults(&F::duplicate, 0.01), {}},
        {"late replies", Faults(&F::late, 0.005), {}},
        {"0A refusals", Faults(&F::refuseWrite, 0.03), {}},
        {"radio falls silent", {}, {}, true},
        {"repeated ack, lost", repeatedThenLost, sim::Delivery::Bytes},
        {"everything at once", all, sim::Delivery::RandomSplit},
    };
}

// One transfer's setting, all drawn from its seed.
struct Transfer {
    // Points into the vector that Main keeps for the whole run.
    const FaultKind* kind;
    std::uint64_t seed;
    LinkOperation operation;
    sim::LineSettings line;
    Memory radioMemory;
    Memory image; // what a write sends
};

// Each byte is the low byte of one 64-bit draw, so the generator's state after the call depends
// only on how many draws came before.
Memory RandomMemory(std::mt19937_64& generator) {
    Memory memory(kMemorySize);
    for (auto& byte : memory)
        byte = static_cast<std::uint8_t>(generator());
    std::fill_n(memory.begin() + 0x4C, 4, 0xFF); // no radio password
    return memory;
}

// `index` is the round, not the transfer number. For example, round 5 is a write (odd) on
// RandomSplit ((5/2)%3 = 2) unless the kind fixes its delivery. Draw order matters: silence kinds
// draw silentAfter first, so their memories differ from other kinds with the same seed.
Transfer MakeTransfer(const FaultKind& kind, std::uint64_t seed, std::size_t index, bool paced) {
    std::mt19937_64 generator(seed);
    Transfer t{&kind, seed, index % 2 == 0 ? LinkOperation::Read : LinkOperation::Write,
               {},    {},   {}};
    // A baud of 0 means no pacing, as fast as the line can hand bytes over.
    t.line.baud = paced ? 9600 : 0;
    static constexpr sim::Delivery kDeliveries[] = {sim::Delivery::Bytes, sim::Delivery::Whole,
                                                    sim::Delivery::RandomSplit};
    t.line.delivery = kind.delivery.value_or(kDeliveries[(index / 2) % 3]);
    // Ties random splits to the transfer seed, so a reported seed gives the same splits again.
    t.line.splitSeed = seed;
    if (kind.silence)
        t.line.silentAfter = static_cast<long>(generator() % 1400);
    t.radioMemory = RandomMemory(generator);
    t.image = RandomMemory(generator);
    return t;
}

// Compares the half-open range [from, to) of a with the same range of b; both must be at least
// `to` bytes long.
bool Same(const Memory& a, const Memory& b, std::size_t from, std::size_t to) {
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(from),
                      a.begin() + static_cast<std::ptrdiff_t>(to),
                      b.begin() + static_cast<std::ptrdiff_t>(from));
}

// A write changed exactly the written ranges, to exactly the image.
bool WriteHolds(const Memory& before, const Memory& after, const Memory& image) {
    // 0x0100..0x014F and 0x0170..0x23EF must match the image. Everything else, including the gap
    // at 0x0150..0x016F and the tail from 0x23F0, must keep its value from before the write.
    return Same(after, image, 0x0100, 0x0150) && Same(after, image, 0x0170, 0x23F0) &&
           Same(after, before, 0x0000, 0x0100) && Same(after, before, 0x0150, 0x0170) &&
           Same(after, before, 0x23F0, kMemorySize);
}

// Exact is a success with the right data; FailedAndSaid is a failure that was reported; Wrong
// breaks the soak's rule and makes the exit code 1.
enum class Verdict { Exact, FailedAndSaid, Wrong };

// --- In process ---

class AutoUser final : public LinkUser {
public:
    void Notify(LinkNotice, const RadioIdentity&) override {}
    // The count lasts for the whole transfer: the first two questions get Retry (0 and 1 are below
    // 2), and every later one gets Cancel.
    bool AskRetry() override { return retries++ < 2; } // Retry twice, then Cancel
    bool Confirm(LinkOperation) override { return true; }
    // The radio memories have no password, so any password question is answered with no password.
    std::optional<std::string> AskPassword(const std::string&) override { return std::nullopt; }
    void Progress(int) override {}
    void OptionFlagsChanged() override {}
    // The count lets RunInProcess require exactly one result.
    void Finished(const LinkResult& finished) override {
        ++finishedCount;
        result = finished;
    }

    int retries = 0;
    int finishedCount = 0;
    LinkResult result;
};

// The records' side, reduced to what the soak checks: TakeOverRead copies the engine's image into
// `taken`, and that copy is what a read is judged by.
class SoakData final : public LinkData {
public:
    explicit SoakData(const CodeplugImage& image)
        : image(image) {}
    void InitCommData() override {}
    bool SetCommData() override { return true; }
    // `image` refers to the same CodeplugImage the engine fills, so this snapshot is the read as
    // handed over.
    void TakeOverRead(const RadioIdentity&) override { taken = image; }
    void DecodeEmbeddedMessage() override {}
    std::string BandDescription(int) const override { return {}; }
    std::array<std::uint8_t, 16> GetFactoryTestData() const override { return {}; }
    void SetFactoryTestData(const std::array<std::uint8_t, 16>&) override {}

    const CodeplugImage& image;
    std::optional<CodeplugImage> taken;
};

// Copies the bytes to the start of image.bytes, which must hold at least as many.
CodeplugImage ImageOf(const Memory& bytes) {
    CodeplugImage image;
    std::copy(bytes.begin(), bytes.end(), image.bytes.begin());
    return image;
}

// Builds a fresh engine, virtual line and radio for each transfer, in dependency order: clock
// before port and timer, radio and faults before the line, and the line attached to the port
// before the loop and engine. A read starts from an all-zero image, so it cannot pass on data left
// over from before.
Verdict RunInProcess(const Transfer& t, bool verifyEveryWrite) {
    sim::VirtualClock clock;
    AppState app;
    CodeplugImage image =
        ImageOf(t.operation == LinkOperation::Write ? t.image : Memory(kMemorySize));
    sim::VirtualPort port(clock);
    sim::VirtualTimer timer(clock);
    AutoUser user;
    SoakData data(image);
    sim::SimulatedRadio radio({}, ImageOf(t.radioMemory));
    // The kind's rates with its seed replaced by the transfer's, so each transfer's faults repeat
    // from its seed.
    sim::FaultInjector faults([&] {
        sim::RandomFaults random = t.kind->random;
        random.seed = t.seed;
        return random;
    }());
    sim::RadioLine line(radio, t.line, faults);
    port.AttachLine(&line);
    sim::VirtualLoop loop(clock, port, timer, &line);
    LinkEngine engine(app, image, port, timer, user, data);
    engine.SetVerifyEveryWrite(verifyEveryWrite);
    // The port's device name goes into app before Open, which receives only the operation.
    app.comDevice = port.Device();
    // An open that fails gives the user no result at all, so it counts as Wrong rather than as a
    // reported failure.
    if (!engine.Open(t.operation))
        return Verdict::Wrong;
    engine.Start();
    const bool ended = loop.RunWhile([&] { return engine.Busy(); });
    if (!ended || user.finishedCount != 1)
        return Verdict::Wrong; // hung, or no single result
    if (!user.result.Succeeded())
        return Verdict::FailedAndSaid;
    const Memory after(radio.Memory().bytes.begin(), radio.Memory().bytes.end());
    if (t.operation == LinkOperation::Write)
        return WriteHolds(t.radioMemory, after, t.image) ? Verdict::Exact : Verdict::Wrong;
    // A successful read that never reached TakeOverRead has no data to check.
    if (!data.taken)
        return Verdict::Wrong;
    const Memory read(data.taken->bytes.begin(), data.taken->bytes.end());
    // Only 0x0010..0x23EF is compared; bytes outside that range are not part of a read's verdict.
    return Same(read, t.radioMemory, 0x0010, 0x23F0) ? Verdict::Exact : Verdict::Wrong;
}

// --- The command line against the simulator ---

struct Run {
    // Stays -1 if the pipe or the spawn fails, or if the child ends by a signal, including the
    // SIGKILL below.
    int exitCode = -1;
    std::string err;
};

// Runs `krv660 args...`; a run that takes longer than two minutes is killed.
Run RunCli(const std::vector<std::string>& args) {
    const std::string executable = std::string(KRV_BIN_DIR) + "/krv660";
    int errPipe[2];
    if (pipe(errPipe) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output is discarded; only stderr is kept, because the verdicts look for failure texts there.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    // The child keeps its write end only as stderr. Together with the parent's close below, this
    // makes read return 0 once the child exits.
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[1]);
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error =
        posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(errPipe[1]);
    Run run;
    if (error != 0) {
        close(errPipe[0]);
        return run;
    }
    char buffer[4096];
    pollfd poll{errPipe[0], POLLIN, 0};
    // Each poll waits up to 120 seconds for more stderr. The loop ends on end-of-file, on a read
    // error, or after two minutes in which nothing arrives.
    while (::poll(&poll, 1, 120'000) > 0) {
        const ssize_t count = read(errPipe[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        run.err.append(buffer, static_cast<std::size_t>(count));
    }
    close(errPipe[0]);
    // waitpid below then reaps the child whether it had already exited or was just killed.
    kill(pid, SIGKILL); // only if it is still running
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void WriteFile(const std::filesystem::path& file, const Memory& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A file that is missing or unreadable gives an empty memory, which then fails the size check.
Memory ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Four decimals, for example 0.004 becomes "0.0040".
std::string Probability(double p) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", p);
    return text;
}

// Turns a transfer into simulator options. kDelivery is indexed by the enum's value, so its order
// must follow sim::Delivery's.
std::vector<std::string> SimArgs(const Transfer& t) {
    const sim::RandomFaults& f = t.kind->random;
    static const char* kDelivery[] = {"whole", "bytes", "random"};
    // Without pacing, or twelve times faster than the radio so that byte by byte still means
    // one byte at a time.
    std::vector<std::string> args{"--baud",     t.line.baud > 0 ? "115200" : "0",
                                  "--delivery", kDelivery[static_cast<int>(t.line.delivery)],
                                  "--seed",     std::to_string(t.seed)};
    // Only the probabilities above zero become options, each followed by its value.
    const std::pair<const char*, double> options[] = {
        {"--drop-reply", f.noReply},
        {"--bad-checksum", f.badChecksum},
        {"--leading-garbage", f.garbageBefore},
        {"--trailing-garbage", f.garbageAfter},
        {"--nak-writes", f.refuseWrite},
        {"--late-reply", f.late},
        {"--duplicate-reply", f.duplicate},
    };
    for (const auto& [option, p] : options) {
        if (p > 0)
            args.insert(args.end(), {option, Probability(p)});
    }
    if (t.line.silentAfter >= 0)
        args.insert(args.end(), {"--silent-after", std::to_string(t.line.silentAfter)});
    return args;
}

// Judges the real program: krv660 against a simulator process, with files in `folder`. An exit
// code of 1 counts as a reported failure only when stderr carries the expected text. Any other
// non-zero code, or a success with the wrong data, is Wrong.
Verdict RunCommandLine(const Transfer& t, bool verifyEveryWrite,
                       const std::filesystem::path& folder, const LanguageTexts& texts) {
    test::SimProcess sim({SimArgs(t), t.radioMemory, false});
    if (t.operation == LinkOperation::Read) {
        const auto run =
            RunCli({"read", "--port", sim.DevicePath(), "-o", (folder / "read.dat").string(),
                    "--image", (folder / "read.bin").string()});
        // Text 2006 comes from the English language file Main loads.
        if (run.exitCode == 1)
            return run.err.find(texts.GetLanguageText(2006)) != std::string::npos
                       ? Verdict::FailedAndSaid
                       : Verdict::Wrong;
        if (run.exitCode != 0)
            return Verdict::Wrong;
        const Memory read = ReadFile(folder / "read.bin");
        return read.size() == kMemorySize && Same(read, t.radioMemory, 0x0010, 0x23F0)
                   ? Verdict::Exact
                   : Verdict::Wrong;
    }
    // The data file that encodes to the image: decoded from the image, then encoded again.
    WriteFile(folder / "source.bin", t.image);
    // If the decode or the encode fails, the data file cannot be built, and that is counted as
    // Wrong.
    if (RunCli({"decode", (folder / "source.bin").string(), "-o", (folder / "data.dat").string()})
                .exitCode != 0 ||
        RunCli({"image", (folder / "data.dat").string(), "-o", (folder / "image.bin").string()})
                .exitCode != 0)
        return Verdict::Wrong;
    // The write is judged against this encoded image rather than t.image, because the data file is
    // what the write sends.
    const Memory image = ReadFile(folder / "image.bin");
    std::vector<std::string> args{"write", "--port", sim.DevicePath(),
                                  (folder / "data.dat").string()};
    // Inserted right after "write", ahead of the port option.
    if (!verifyEveryWrite)
        args.insert(args.begin() + 1, "--no-verify");
    const auto run = RunCli(args);
    // Stopped before its memory is read back for the check.
    sim.Stop();
    if (run.exitCode == 1) {
        const bool said = run.err.find(texts.GetLanguageText(2007)) != std::string::npos ||
                          run.err.find("reading it back") != std::string::npos;
        return said ? Verdict::FailedAndSaid : Verdict::Wrong;
    }
    if (run.exitCode != 0)
        return Verdict::Wrong;
    return WriteHolds(t.radioMemory, sim.ReadMemory(), image) ? Verdict::Exact : Verdict::Wrong;
}

struct Tally {
    int transfers = 0;
    int exact = 0;
    int failed = 0;
    int wrong = 0;
};

// Defaults: 600 transfers from seed 1, in process, with every write verified.
int Main(int argc, char** argv) {
    std::size_t transfers = 600;
    std::uint64_t seed = 1;
    bool cli = false;
    bool verifyEveryWrite = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--transfers" && i + 1 < argc) {
            transfers = std::stoul(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::stoull(argv[++i]);
        } else if (arg == "--cli") {
            cli = true;
        } else if (arg == "--no-verify") {
            verifyEveryWrite = false; // writes read back only after a fault they noticed
        } else {
            std::printf("usage: link_soak [--transfers N] [--seed N] [--cli] [--no-verify]\n");
            // Exit 2 marks a usage or setup problem, kept apart from exit 1, which means a broken
            // rule.
            return arg == "--help" ? 0 : 2;
        }
    }
    const std::vector<FaultKind> kinds = Kinds();
    std::vector<Tally> tally(kinds.size());
    LanguageTexts texts;
    texts.Load(std::string(KRV_BIN_DIR) + "/language/english.ini");
    // mkdtemp replaces the X's in place, so `pattern` becomes the folder's path; in process it is
    // never used.
    std::string pattern = (std::filesystem::temp_directory_path() / "krv-soak-XXXXXX").string();
    if (cli && mkdtemp(pattern.data()) == nullptr)
        return 2;
    std::vector<std::string> wrongs;
    for (std::size_t i = 0; i < transfers; ++i) {
        // For example, with the fourteen kinds, i = 31 gives k = 3 (frames lost) and round 2: a
        // read, on a Whole delivery, unpaced.
        const std::size_t k = i % kinds.size();
        const std::size_t round = i / kinds.size();
        // With seed 1, transfer 31 gets seed 1000034. The multiplier keeps the runs of nearby
        // seeds from sharing transfer seeds within a million transfers.
        const std::uint64_t transferSeed = seed * 1'000'003 + i;
        // Rounds 0 and 1 are paced, 2 and 3 unpaced, and so on. Read and write alternate each
        // round, so every kind gets both operations on both kinds of line.
        const Transfer t = MakeTransfer(kinds[k], transferSeed, round, (round / 2) % 2 == 0);
        const Verdict verdict = cli ? RunCommandLine(t, verifyEveryWrite, pattern, texts)
                                    : RunInProcess(t, verifyEveryWrite);
        Tally& row = tally[k];
        ++row.transfers;
        // A bool adds 0 or 1.
        row.exact += verdict == Verdict::Exact;
        row.failed += verdict == Verdict::FailedAndSaid;
        if (verdict == Verdict::Wrong) {
            ++row.wrong;
            wrongs.push_back(std::string(kinds[k].name) + ", seed " + std::to_string(transferSeed) +
                             (t.operation == LinkOperation::Read ? ", read" : ", write") +
                             ", baud " + std::to_string(t.line.baud));
        }
    }
    if (cli)
        std::filesystem::remove_all(pattern);

    std::printf("%s soak, %zu transfers from seed %llu%s: success only with exactly the right "
                "data, every failure said\n\n",
                cli ? "Command line" : "In-process", transfers,
                static_cast<unsigned long long>(seed),
                verifyEveryWrite ? "" : ", writes read back only after a fault");
    std::printf("%-22s %9s %9s %14s %7s\n", "fault", "transfers", "exact", "failed, said", "WRONG");
    Tally total;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const Tally& row = tally[k];
        std::printf("%-22s %9d %9d %14d %7d\n", kinds[k].name, row.transfers, row.exact, row.failed,
                    row.wrong);
        total.transfers += row.transfers;
        total.exact += row.exact;
        total.failed += row.failed;
        total.wrong += row.wrong;
    }
    std::printf("%-22s %9d %9d %14d %7d\n", "all", total.transfers, total.exact, total.failed,
                total.wrong);
    for (const std::string& wrong : wrongs)
        std::printf("WRONG: %s\n", wrong.c_str());
    // Exit 1 as soon as any transfer was Wrong, even when all the others were exact.
    return total.wrong == 0 ? 0 : 1;
}

} // namespace
} // namespace krv::soak

int main(int argc, char** argv) {
    return krv::soak::Main(argc, argv);
}

// fendrake-bench: the whole script, written by the command line in process, over
// synthetic dictionaries of several sizes. Each run happens in a child process
// so that its peak resident memory is its own and scales never mix.
//
// Own flags (after Google Benchmark's):
//   --scales=N,N,...          tables per indexed snapshot (default 625,1250,2500,5000)
//   --shipped_scales=N,...    tables per snapshot on the schema exactly as shipped,
//                             without the USER_SOURCE index (default 250,500,1000;
//                             empty to skip)
//   --repetitions=N           runs of each indexed scale (default 3; the shipped ones run once)
//   --seed=S                  generator seed (default 1)
//   --snapshot_dir=DIR        keep the snapshots in DIR instead of a temporary directory
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli_main.h"
#include "messages.h"
#include "snapshot_generator.h"

namespace fendrake::bench {
namespace {

// Bytes in one MiB, used to turn byte counts into MiB and, after multiplying by 1024, KiB counts
// too; for example 204800 KiB * 1024 / kMiB = 200 MiB.
constexpr double kMiB = 1024.0 * 1024.0;

// What a child sends back through its pipe.
struct TChildReport {
    // The child's work sets this: 0 after a snapshot is written, RunCli's return after a run, or
    // 70 if the work throws; it stays -1 if the work never sets it. The whole struct crosses the
    // pipe as raw bytes, so its members must stay plain values with no pointers into the child's
    // memory.
    int exitCode = -1;
    // Read first thing in the child, so it counts the pages the child shares with the parent;
    // subtracting it from the peak gives what the run itself added.
    int64_t rssAtStartKiB = 0;  // inherited from the parent at fork
    int64_t peakRssKiB = 0;     // VmHWM at the end
    // SQLite's high-water mark of memory in use, reset at the start of the child's work so it
    // covers that run only.
    int64_t sqliteHeapPeak = 0;
    TSnapshotCounts counts;
};

// The child's own report plus what the parent measures from outside: wall time, and the CPU time
// and maximum RSS that wait4 reports for the child.
struct TChildResult {
    TChildReport report;
    bool exitedNormally = false;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int64_t maxRssKiB = 0;  // the kernel's ru_maxrss, to cross-check VmHWM
};

// Scans /proc/self/status for the line that begins with `field` followed by a colon and parses the
// number after it; strtoll skips the padding and stops at " kB", so "VmHWM:   123456 kB" gives
// 123456. Returns 0 if the field is absent or the file cannot be read.
int64_t StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        // The colon test keeps "VmRSS" from matching a longer field name that starts with the same
        // letters.
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
            return std::strtoll(line.c_str() + length + 1, nullptr, 10);
        }
    }
    return 0;
}

// Joins seconds and microseconds into one value: {2, 500000} gives 2.5.
double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Unique owner of a pipe end.
class TFd {
  public:
    // -1 means no descriptor, so destruction and Reset do nothing on an empty TFd.
    explicit TFd(int fd = -1) : fd_(fd) {}
    ~TFd() { Reset(); }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return fd_; }
    // Setting -1 after close makes a second Reset, or the destructor, a no-op, so the descriptor
    // is never closed twice.
    void Reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

// Runs `work` in a forked child and reports what it cost. The child never
// returns into the parent's code: it leaves with _exit.
TChildResult RunInChild(const std::function<void(TChildReport&)>& work) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    TFd readEnd(fds[0]), writeEnd(fds[1]);
    // Empties the stdio and iostream buffers so the child does not start with copies of output the
    // parent has not written yet.
    std::fflush(nullptr);
    std::cout.flush();
    std::cerr.flush();
    // Taken before fork, so wallSeconds covers the fork, the child's work and the wait, as a user
    // starting the program would see it.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        TChildReport report;
        report.rssAtStartKiB = StatusKiB("VmRSS");
        // An exception is turned into exit code 70, and the report is still sent, so the parent
        // always learns why the run failed.
        try {
            work(report);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "fendrake-bench: %s\n", e.what());
            report.exitCode = 70;
        }
        report.peakRssKiB = StatusKiB("VmHWM");
        // The report goes out as its raw bytes; the child exits 0 only if all of them were
        // written, and _exit skips the parent's atexit handlers and static destructors, which the
        // child copied.
        const ssize_t written = ::write(writeEnd.Get(), &report, sizeof report);
        ::_exit(written == static_cast<ssize_t>(sizeof report) ? 0 : 71);
    }
    // The parent must close its own write end; otherwise read never sees end of file when a child
    // dies without writing, and the loop below would block.
    writeEnd.Reset();
    TChildResult result;
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&result.report);
    // read may return fewer bytes than asked, so it loops until the report is complete; on end of
    // file or an error it stops with got short, and exitedNormally becomes false.
    while (got < sizeof result.report) {
        const ssize_t n = ::read(readEnd.Get(), bytes + got, sizeof result.report - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // True only for a complete report and a zero exit status; callers still check report.exitCode,
    // which carries the work's own result.
    result.exitedNormally =
        got == sizeof result.report && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    // On Linux ru_maxrss is in kilobytes, the same unit as VmHWM.
    result.maxRssKiB = usage.ru_maxrss;
    return result;
}

// One snapshot to generate and benchmark: `sourceIndex` picks the indexed schema or the shipped
// one, while `snapshot` and `counts` are filled by Main and BuildSnapshot.
struct TScale {
    int tables = 0;
    bool sourceIndex = false;
    std::filesystem::path snapshot;
    TSnapshotCounts counts;
};

// Generates in a child so the generator's memory never grows the parent, which each later
// benchmark child starts as a copy of.
void BuildSnapshot(TScale& scale, uint64_t seed) {
    const TChildResult made = RunInChild([&](TChildReport& report) {
        TSnapshotOptions options;
        options.tables = scale.tables;
        options.seed = seed;
        options.sourceIndex = scale.sourceIndex;
        report.counts = WriteSnapshot(DefaultSchemaSql(), scale.snapshot, options);
        report.exitCode = 0;
    });
    // Any failure, whether a crash, a short report or an exception, stops the whole program, since
    // the benchmarks need every snapshot.
    if (!made.exitedNormally || made.report.exitCode != 0) {
        throw std::runtime_error("could not generate " + scale.snapshot.string());
    }
    scale.counts = made.report.counts;
    // Prints the snapshot's size in MiB: a 104857600-byte file shows as 100 MiB.
    std::fprintf(stderr, "snapshot %s: %lld tables, %lld rows, %.0f MiB, generated in %.2f s\n",
                 scale.snapshot.filename().c_str(), static_cast<long long>(scale.counts.tables),
                 static_cast<long long>(scale.counts.TotalRows()),
                 static_cast<double>(std::filesystem::file_size(scale.snapshot)) / kMiB,
                 made.wallSeconds);
}

// One whole run of the command line, as a user would start it.
void BM_FullScript(benchmark::State& state, const TScale* scale, std::filesystem::path output) {
    const std::string service = "sqlite:" + scale->snapshot.string();
    const std::string outputText = output.string();
    // The memory figures keep the largest value over all iterations; `cpu` is a sum, averaged
    // below by kAvgIterations.
    double peakRss = 0, rssAdded = 0, sqliteHeap = 0, cpu = 0, scriptBytes = 0;
    for (auto _ : state) {
        const TChildResult run = RunInChild([&](TChildReport& report) {
            ::setenv("FENDRAKE_PASSWORD", "", 1);
            sqlite3_int64 current = 0, highwater = 0;
            // The last argument 1 resets the high-water mark to the current use, so the peak read
            // later is this run's alone.
            sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &highwater, 1);
            TCommonLibrary library;
            const char* argv[] = {"fendrake-cli",     "--user",        "BENCH",
                                  "--service",        service.c_str(), "--output",
                                  outputText.c_str(), "--force",       "--quiet"};
            // The CLI gets an empty input stream, and its standard output is captured in memory
            // and dropped with the child.
            std::istringstream in;
            std::ostringstream out;
            report.exitCode = RunCli(static_cast<int>(std::size(argv)), argv, in, out, std::cerr);
            // Reset flag 0 reads the high-water mark without clearing it.
            sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &highwater, 0);
            report.sqliteHeapPeak = highwater;
        });
        // A failed run marks the benchmark as an error and leaves the loop, so the counters below
        // come from fewer runs.
        if (!run.exitedNormally || run.report.exitCode != 0) {
            state.SkipWithError("the command line failed");
            break;
        }
        // Reported as manual time, since the work runs in another process that the library's own
        // timers cannot see.
        state.SetIterationTime(run.wallSeconds);
        // Takes the larger of VmHWM and the kernel's ru_maxrss, so neither source can understate
        // the peak.
        const int64_t peakKiB = std::max(run.report.peakRssKiB, run.maxRssKiB);
        peakRss = std::max(peakRss, static_cast<double>(peakKiB) * 1024.0 / kMiB);
        rssAdded = std::max(
            rssAdded, static_cast<double>(peakKiB - run.report.rssAtStartKiB) * 1024.0 / kMiB);
        sqliteHeap = std::max(sqliteHeap, static_cast<double>(run.report.sqliteHeapPeak) / kMiB);
        cpu += run.cpuSeconds;
        // The script size is kept from the last run; the file is then removed so each run writes a
        // new one.
        scriptBytes = static_cast<double>(std::filesystem::file_size(output));
        std::filesystem::remove(output);
    }
    const double rows = static_cast<double>(scale->counts.TotalRows());
    state.counters["rows"] = rows;
    // kIsIterationInvariantRate gives rows times iterations over time, and kInvert turns that into
    // seconds per row: 1000000 rows in 20 s gives 2e-5.
    state.counters["per_row"] = benchmark::Counter(
        rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MiB"] = peakRss;
    state.counters["rss_added_MiB"] = rssAdded;
    state.counters["sqlite_heap_MiB"] = sqliteHeap;
    state.counters["script_MiB"] = scriptBytes / kMiB;
}

// Splits comma-separated decimal integers, each in 1..1000000: "625,1250" gives {625, 1250}, a
// trailing comma as in "5," gives {5}, "5,,6" throws on the empty item, and empty text gives an
// empty list.
std::vector<int> ParseScales(std::string_view text) {
    std::vector<int> scales;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string item(text.substr(0, comma));
        char* end = nullptr;
        const long value = std::strtol(item.c_str(), &end, 10);
        // `*end != '\0'` rejects trailing text such as "12x"; an empty item is rejected before its
        // value is used.
        if (item.empty() || *end != '\0' || value < 1 || value > 1000000) {
            throw std::invalid_argument("bad scale '" + item + "'");
        }
        scales.push_back(static_cast<int>(value));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return scales;
}

// Removes a temporary directory however main ends.
class TDirectory {
  public:
    TDirectory(std::filesystem::path path, bool keep) : path_(std::move(path)), keep_(keep) {}
    ~TDirectory() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing if removal fails.
        if (!keep_) std::filesystem::remove_all(path_, ec);
    }
    TDirectory(const TDirectory&) = delete;
    TDirectory& operator=(const TDirectory&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
    bool keep_;
};

// mkdtemp replaces the six X's in place, so the returned string is the created directory; TMPDIR
// is used only when set and not empty, otherwise /tmp.
std::filesystem::path MakeTemporaryDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/fendrake-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    return pattern;
}

int Main(int argc, char** argv) {
    // Initialize removes Google Benchmark's own flags and lowers argc, so the loop below sees only
    // this program's flags.
    benchmark::Initialize(&argc, argv);
    std::vector<int> indexed = {625, 1250, 2500, 5000};
    std::vector<int> shipped = {250, 500, 1000};
    uint64_t seed = 1;
    int repetitions = 3;
    std::filesystem::path keepDirectory;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Returns the text after "flag=" only when the argument starts with the flag and an '='
        // follows: "--scales=1,2" gives "1,2", while "--scales" alone or "--scalesx=1" give
        // nullopt and end up as unknown arguments.
        const auto value = [&](std::string_view flag) -> std::optional<std::string_view> {
            if (!arg.starts_with(flag) || arg.size() <= flag.size() || arg[flag.size()] != '=')
                return std::nullopt;
            return arg.substr(flag.size() + 1);
        };
        if (auto v = value("--scales")) {
            indexed = ParseScales(*v);
        } else if (auto v2 = value("--shipped_scales")) {
            shipped = ParseScales(*v2);
        } else if (auto r = value("--repetitions")) {
            // Reuses ParseScales and takes the first number, so "--repetitions=5,7" gives 5; an
            // empty value gives an empty list, and at(0) throws out_of_range, which main reports.
            repetitions = ParseScales(*r).at(0);
        } else if (auto v3 = value("--seed")) {
            // strtoull does not report bad input: text that is not a number gives seed 0.
            seed = std::strtoull(std::string(*v3).c_str(), nullptr, 10);
        } else if (auto v4 = value("--snapshot_dir")) {
            keepDirectory = std::string(*v4);
        } else {
            std::fprintf(stderr, "fendrake-bench: unknown argument '%s'\n", argv[i]);
            return 2;
        }
    }

    // Snapshots are kept only in a directory given by --snapshot_dir; a temporary directory is
    // removed when `directory` is destroyed.
    const bool keep = !keepDirectory.empty();
    if (keep) std::filesystem::create_directories(keepDirectory);
    TDirectory directory(keep ? keepDirectory : MakeTemporaryDirectory(), keep);

    // Benchmarks keep pointers to these elements, so the vector is filled completely before any is
    // registered and must not grow afterwards.
    std::vector<TScale> scales;
    for (int tables : indexed) scales.push_back({tables, true, {}, {}});
    for (int tables : shipped) scales.push_back({tables, false, {}, {}});
    for (TScale& scale : scales) {
        const std::string stem = std::string(scale.sourceIndex ? "indexed" : "shipped") + "-" +
                                 std::to_string(scale.tables);
        scale.snapshot = directory.Path() / (stem + ".db");
        // Every snapshot is built before RunSpecifiedBenchmarks, so generation time never falls
        // inside a measured run.
        BuildSnapshot(scale, seed);
        const std::string name = std::string("FullScript/") +
                                 (scale.sourceIndex ? "source_index" : "shipped_schema") +
                                 "/tables:" + std::to_string(scale.tables);
        // Each repetition is exactly one run of the CLI; indexed scales repeat `repetitions` times
        // and shipped ones once. Each scale writes its own .sql file in the same directory.
        benchmark::RegisterBenchmark(name.c_str(), BM_FullScript, &scale,
                                     directory.Path() / (stem + ".sql"))
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(scale.sourceIndex ? repetitions : 1)
            ->DisplayAggregatesOnly(true)
            // The fastest run: on a shared machine, interference only ever adds time.
            ->ComputeStatistics("min", [](const std::vector<double>& v) {
                return *std::min_element(v.begin(), v.end());
            });
    }
    // Runs after all registrations; `scales` and `directory` are locals of Main, so they outlive
    // every benchmark.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace
}  // namespace fendrake::bench

// Any exception escaping Main, a bad flag included, is printed and ends the program with status 1.
int main(int argc, char** argv) {
    try {
        return fendrake::bench::Main(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fendrake-bench: %s\n", e.what());
        return 1;
    }
}

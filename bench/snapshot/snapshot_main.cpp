// fendrake-bench-snapshot: writes a synthetic dictionary snapshot of a given scale.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "snapshot_generator.h"

namespace {

// --tables keeps the application mix and --scale multiplies by 1,000 in the scaled mix. Each one
// sets both the count and the shape, so when both are given the later one wins.
constexpr const char* kUsage =
    "usage: fendrake-bench-snapshot --output PATH [--tables N | --scale N] [--seed S]\n"
    "                               [--user NAME] [--source-index] [--schema PATH]\n"
    "                               [--force] [--quiet]\n"
    "  --tables N   tables in the dictionary (default 5000), in the application mix;\n"
    "               every other object count follows from it\n"
    "  --scale N    N thousand tables in the scaled mix: per thousand tables about\n"
    "               15 columns a table, 1,500 indexes, 1,000 primary keys, 500 checks,\n"
    "               300 unique constraints, 500 sequences, 300 units of about 200\n"
    "               lines, 1,000 table and 5,000 column comments, 1,000 synonyms and\n"
    "               3,000 grants\n"
    "  --output PATH, --out PATH  the snapshot to write\n"
    "  --seed S     seed of the generator (default 1); same seed and scale, same file\n"
    "  --user NAME  schema user the dictionary belongs to (default BENCH)\n"
    "  --source-index  also index USER_SOURCE (NAME, TYPE, LINE), as Oracle's\n"
    "               dictionary is; without it each source query reads every line\n"
    "  --schema     the snapshot schema script (default: the source tree's)\n"
    "  --force      replace an existing output file\n";

// Exit code 2 marks a bad command line, apart from a failed run, which returns 1.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "fendrake-bench-snapshot: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

// Only a whole decimal number passes. strtoull must consume the entire copy, so "12x" and a lone
// "+" fail. A leading minus is refused because strtoull would otherwise wrap "-1" to a huge value.
// The copy gives strtoull a terminated string, which a string_view does not.
bool ParseNumber(std::string_view text, unsigned long long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const std::string copy(text);
    value = std::strtoull(copy.c_str(), &end, 10);
    return end != nullptr && *end == '\0' && copy[0] != '-';
}

}  // namespace

int main(int argc, char** argv) {
    fendrake::bench::TSnapshotOptions options;
    std::filesystem::path output;
    std::filesystem::path schema = fendrake::bench::DefaultSchemaSql();
    bool force = false;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Reads the next argument as this option's value and moves i past it. It returns false at
        // the end of argv, so a trailing option is reported instead of read past.
        const auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view text;
        unsigned long long number = 0;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--force") {
            force = true;
        } else if (arg == "--source-index") {
            options.sourceIndex = true;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--output" || arg == "--out") {
            if (!value(text)) return Usage("--output needs a path");
            output = text;
        } else if (arg == "--schema") {
            if (!value(text)) return Usage("--schema needs a path");
            schema = text;
        } else if (arg == "--user") {
            // An empty name is refused as well as a missing one.
            if (!value(text) || text.empty()) return Usage("--user needs a name");
            options.user = text;
        } else if (arg == "--tables") {
            // The bounds keep the cast to int, and --scale's multiplication by 1,000, within
            // 1,000,000 tables.
            if (!value(text) || !ParseNumber(text, number) || number < 1 || number > 1000000) {
                return Usage("--tables needs a number from 1 to 1000000");
            }
            options.tables = static_cast<int>(number);
            options.shape = fendrake::bench::TSnapshotShape::Application;
        } else if (arg == "--scale") {
            if (!value(text) || !ParseNumber(text, number) || number < 1 || number > 1000) {
                return Usage("--scale needs a number from 1 to 1000");
            }
            options.tables = static_cast<int>(number) * 1000;
            options.shape = fendrake::bench::TSnapshotShape::Scaled;
        } else if (arg == "--seed") {
            if (!value(text) || !ParseNumber(text, number)) return Usage("--seed needs a number");
            options.seed = number;
        } else {
            return Usage("unknown argument '" + std::string(arg) + "'");
        }
    }
    // These checks come after the loop, so the order of the options does not matter.
    if (output.empty()) return Usage("--output is required");
    if (std::filesystem::exists(output) && !force) {
        return Usage(output.string() + " exists (--force replaces it)");
    }

    try {
        const auto start = std::chrono::steady_clock::now();
        // Clears the way for WriteSnapshot to rename its temporary file onto the output; a missing
        // file is not an error here.
        std::filesystem::remove(output);
        const fendrake::bench::TSnapshotCounts c =
            fendrake::bench::WriteSnapshot(schema, output, options);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (!quiet) {
            // Shifting the size right by 20 rounds down to whole MiB, so a file under 1 MiB shows
            // 0.
            std::printf(
                "%s: %lld rows in %.2f s (%lld MiB)\n"
                "  tables %lld, views %lld, columns %lld, table comments %lld, column comments "
                "%lld\n"
                "  indexes %lld, index columns %lld, constraints %lld, sequences %lld\n"
                "  source units %lld (%lld lines), procedure rows %lld, triggers %lld\n"
                "  synonyms %lld, grants %lld\n",
                output.string().c_str(), static_cast<long long>(c.TotalRows()), elapsed.count(),
                static_cast<long long>(std::filesystem::file_size(output) >> 20),
                static_cast<long long>(c.tables), static_cast<long long>(c.views),
                static_cast<long long>(c.columns), static_cast<long long>(c.tableComments),
                static_cast<long long>(c.columnComments), static_cast<long long>(c.indexes),
                static_cast<long long>(c.indexColumns), static_cast<long long>(c.constraints),
                static_cast<long long>(c.sequences), static_cast<long long>(c.sourceUnits),
                static_cast<long long>(c.sourceLines), static_cast<long long>(c.procedures),
                static_cast<long long>(c.triggers), static_cast<long long>(c.synonyms),
                static_cast<long long>(c.grants));
        }
        return 0;
    } catch (const std::exception& e) {
        // Any failure from the filesystem or the generator ends here with exit code 1 and no
        // summary.
        std::fprintf(stderr, "fendrake-bench-snapshot: %s\n", e.what());
        return 1;
    }
}

/*
 * Parses the command line with CLI11 into a TCliOptions, then drives one TGenerationRun over a
 * TDictionarySession through a TCliRunUi that reports on the error stream. A first argument of
 * "snapshot" hands the rest of the line to RunSnapshotCommand instead. The code page is set after
 * parsing and before the session is made. The statement log is opened before the run and checked
 * once it closes. An overwrite refused by the ui is reported only after the run has failed.
 */
#include "cli_main.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "cli_options.h"
#include "cli_ui.h"
#include "codepage.h"
#include "dictionary_session.h"
#include "file_size_signal.h"
#include "generation_run.h"
#include "messages.h"
#include "nls_lang.h"
#include "password_input.h"
#include "path_text.h"
#include "snapshot_command.h"
#include "terminal.h"
#include "timeout_options.h"

namespace fendrake {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Joins the command word of every section, in the order Sections() yields them, with ", ". Used in
// the --sections help and in the unknown-section message.
std::string SectionWords() {
    std::string words;
    for (const TSectionInfo& info : Sections()) {
        if (!words.empty()) words += ", ";
        words += info.commandWord;
    }
    return words;
}

// The sections written only when asked for.
std::string ExtraSectionWords() {
    std::string words;
    for (const TSectionInfo& info : Sections()) {
        if (!info.IsExtra()) continue;
        if (!words.empty()) words += ", ";
        words += info.commandWord;
    }
    return words;
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err) {
    // Checked before any option is declared, so the snapshot command's arguments never reach this
    // parser. Passing argv + 1 makes "snapshot" that command's program name.
    if (argc >= 2 && std::string_view(argv[1]) == "snapshot")
        return RunSnapshotCommand(argc - 1, argv + 1, in, out, err);
    TCliOptions options;
    std::string sectionList;
    // Kept in step with the --encoding default_str and with the TCliOptions default.
    std::string encoding = "cp932";
    std::string statementLogPath;
    CLI::App app{"Writes a script that recreates an Oracle user's schema objects.", "fendrake-cli"};
    app.set_version_flag("--version", std::string("fendrake-cli ") + FENDRAKE_VERSION);
    app.add_option("--user", options.user, "Oracle user name")->required();
    app.add_option("--service", options.service,
                   "sqlite:PATH for a dictionary snapshot, or an ODBC data source name")
        ->required();
    // Paths come as UTF-8 (from a wide command line on Windows) and keep every character.
    app.add_option_function<std::string>(
           "--output", [&options](const std::string& path) { options.output = PathFromUtf8(path); },
           "The script file to write")
        ->required();
    CLI::Option* sectionsOption =
        app.add_option("--sections", sectionList,
                       "Comma-separated sections to write (default: all but " +
                           ExtraSectionWords() + "): " + SectionWords());
    bool allSections = false;
    // Giving both flags is a CLI11 parse error, which ends below with exit code 2.
    app.add_flag("--all-sections", allSections,
                 "Write every section, " + ExtraSectionWords() + " included")
        ->excludes(sectionsOption);
    app.add_option("--encoding", encoding, "Code page of the script")
        ->check(CLI::IsMember({"cp932", "utf-8"}))
        ->default_str("cp932");
    app.add_flag("--force", options.force, "Overwrite an existing output file");
    app.add_flag("--quiet", options.quiet, "Do not print the completion message");
    app.add_flag("--password-stdin", options.passwordFromStdin,
                 "Read the password from the first line of standard input "
                 "(else FENDRAKE_PASSWORD, else asked on the terminal)");
    TTimeoutOptions timeouts;
    timeouts.AddTo(app);
    app.add_option("--trace-sql", statementLogPath,
                   "Debugging: also write every statement sent to the database to this file, "
                   "in UTF-8, each ending in ';'")
        ->group("Debugging");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints help or the version to out and errors to err. Its 0, for --help and
        // --version, is kept, and every other code becomes 2.
        const int code = app.exit(e, out, err);
        return code == 0 ? 0 : kExitUsage;
    }
    // Only an explicit --sections replaces the default set. An empty value, as in --sections "",
    // parses to an empty set and so selects nothing.
    if (app.count("--sections") > 0) {
        std::string unknown;
        std::optional<TSectionSet> sections = ParseSectionList(sectionList, unknown);
        if (!sections) {
            err << "--sections: unknown section '" << unknown << "' (known: " << SectionWords()
                << ")\n";
            return kExitUsage;
        }
        options.sections = *sections;
    }
    // The excludes rule means no --sections list was given, so this replaces only the default set.
    if (allSections) options.sections = EverySection();
    // err is handed to Apply, and a false return is treated as a usage error.
    if (!timeouts.Apply(app, options.logonTimeoutSeconds, options.queryTimeoutSeconds, err))
        return kExitUsage;
    // IsMember has already limited the value to the two names, so anything but "utf-8" here is
    // cp932. The code page is set before the user, password and service are converted below.
    options.encoding = encoding == "utf-8" ? CodePage::Utf8 : CodePage::Cp932;
    SetAnsiCodePage(options.encoding);

    // Before any ODBC environment exists, and said once: the user set something else.
    if (const std::string note = UseClientCharacterSet(); !note.empty() && !options.quiet)
        err << "fendrake-cli: " << note << std::endl;

    const std::string password = CommandLinePassword(options.passwordFromStdin, in);
    TDictionarySession session;
    session.ADOConnection.ConnectionTimeout = options.logonTimeoutSeconds;
    session.ADOConnection.CommandTimeout = options.queryTimeoutSeconds;
    std::ofstream statementLog;
    if (!statementLogPath.empty()) {
        // Opened in binary so each "\n" is written unchanged, and truncated so an earlier trace is
        // replaced.
        statementLog.open(PathFromUtf8(statementLogPath), std::ios::binary | std::ios::trunc);
        if (!statementLog) {
            err << "--trace-sql: cannot write " << statementLogPath << std::endl;
            return kExitUsage;
        }
        // Each statement is converted from the ANSI code page to UTF-8 and ended with ";" and a
        // newline.
        session.ADOConnection.SetStatementLog([&statementLog](const std::string& sent) {
            statementLog << AnsiToUtf8(sent) << ";\n";
        });
    }

    // The progress line is drawn only when stderr is a terminal and --quiet is absent.
    const bool progress = StandardErrorIsTerminal() && !options.quiet;
    TCliRunUi ui(options, progress, err);
    TGenerationRun run(ui, TRunContext{session, nullptr});
    const TRunEnd end =
        run.Execute(Utf8ToAnsi(options.user), Utf8ToAnsi(password), Utf8ToAnsi(options.service));
    // Closing flushes the stream. A failure there, or in any earlier write, turns even a completed
    // run into exit code 1.
    if (statementLog.is_open()) {
        statementLog.close();
        if (!statementLog) {
            err << "--trace-sql: writing " << statementLogPath << " failed" << std::endl;
            return kExitFailure;
        }
    }
    if (end == TRunEnd::Completed) return 0;
    // Non-empty only when Confirm was refused because --force was absent.
    if (!ui.RefusedOverwrite().empty()) {
        err << TCliRunUi::ForTerminal(ui.RefusedOverwrite()) << "\n(--force overwrites it)"
            << std::endl;
    }
    return kExitFailure;
}

// The library object lives for the whole run. Any std::exception escaping the run is printed with
// the program's prefix and mapped to 1.
int CliProgram(int argc, const char* const* argv) {
    TCommonLibrary library;
    try {
        IgnoreFileSizeSignal();
        return RunCli(argc, argv, std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "fendrake-cli: " << e.what() << std::endl;
        return 1;
    }
}

}  // namespace fendrake

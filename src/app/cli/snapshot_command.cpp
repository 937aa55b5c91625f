/*
 * Runs the snapshot subcommand: it parses options with CLI11, applies the timeouts, refuses an
 * existing output without --force, opens the ODBC connection and hands it to CaptureSnapshot.
 * Failures print a message on err and return 1, and option errors return 2. A TProgressLine is
 * made only when err is a terminal and --quiet is absent. It rewrites one line per view with a
 * carriage return and starts a new line when the view changes or when it is destroyed.
 */
#include "snapshot_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>

#include "codepage.h"
#include "connection.h"
#include "connection_string.h"
#include "exception.h"
#include "nls_lang.h"
#include "password_input.h"
#include "path_text.h"
#include "snapshot_capture.h"
#include "terminal.h"
#include "timeout_options.h"

namespace fendrake {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// "VIEW  rows" on one line that each call rewrites; a new line for each view.
class TProgressLine {
  public:
    explicit TProgressLine(std::ostream& err) : err_(err) {}
    ~TProgressLine() {
        if (!view_.empty()) err_ << "\n";
    }
    TProgressLine(const TProgressLine&) = delete;
    TProgressLine& operator=(const TProgressLine&) = delete;

    // Show("A",5) then Show("A",9) overwrite one line; Show("B",1) first ends it with \n, so each
    // view's last count stays visible.
    void Show(const std::string& view, size_t rows) {
        if (!view_.empty() && view != view_) err_ << "\n";
        view_ = view;
        err_ << "\r" << view << "  " << rows << " rows" << std::flush;
    }

  private:
    std::ostream& err_;
    std::string view_;
};

}  // namespace

int RunSnapshotCommand(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                       std::ostream& err) {
    std::string user, service;
    TTimeoutOptions timeouts;
    std::filesystem::path output;
    bool force = false, quiet = false, passwordFromStdin = false;
    CLI::App app{"Copies what the program reads of a user's dictionary into a snapshot file.",
                 "fendrake-cli snapshot"};
    app.add_option("--user", user, "Oracle user name")->required();
    app.add_option("--service", service, "ODBC data source name (or sqlite:PATH)")->required();
    app.add_option_function<std::string>(
           "--output", [&output](const std::string& path) { output = PathFromUtf8(path); },
           "The snapshot file to write")
        ->required();
    app.add_flag("--force", force, "Overwrite an existing snapshot file");
    app.add_flag("--quiet", quiet, "Show no progress and no completion message");
    app.add_flag("--password-stdin", passwordFromStdin,
                 "Read the password from the first line of standard input "
                 "(else FENDRAKE_PASSWORD, else asked on the terminal)");
    timeouts.AddTo(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help or the parse error; --help gives 0 and stays 0, and any other
        // error becomes usage code 2.
        const int code = app.exit(e, out, err);
        return code == 0 ? 0 : kExitUsage;
    }
    TADOConnection connection;
    if (!timeouts.Apply(app, connection.ConnectionTimeout, connection.CommandTimeout, err))
        return kExitUsage;
    std::error_code ec;
    // symlink_status counts a dangling link as existing too; without --force, nothing already at
    // the path is replaced.
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(output, ec))) {
        err << PathToUtf8(output) << " は、既に存在します。\n(--force overwrites it)" << std::endl;
        return kExitFailure;
    }

    // Texts are kept in UTF-8 on their way into the snapshot, whatever they hold.
    SetAnsiCodePage(CodePage::Utf8);
    // Before any ODBC environment exists, as for a run: else Oracle's client sends "?".
    if (const std::string note = UseClientCharacterSet(); !note.empty() && !quiet)
        err << "fendrake-cli: " << note << std::endl;
    // This comes after the output check and the code page setup, so a refused run never prompts;
    // an empty password is passed on as it is.
    const std::string password = CommandLinePassword(passwordFromStdin, in);
    try {
        connection.SetConnectionString(BuildConnectionString(password, user, service));
        connection.Open();
    } catch (const std::exception& e) {
        err << "パスワードが間違っているか、データベースの設定に異常があります\n"
            << e.what() << std::endl;
        return kExitFailure;
    }
    try {
        std::optional<TProgressLine> progress;
        // There is no progress line when err is redirected, since carriage returns would fill a
        // file with partial lines.
        if (!quiet && StandardErrorIsTerminal()) progress.emplace(err);
        // The callback does nothing when no progress line was made.
        CaptureSnapshot(connection, user, output, force,
                        [&progress](const std::string& view, size_t rows) {
                            if (progress) progress->Show(view, rows);
                        });
    } catch (const std::exception& e) {
        // progress lives inside the try block, so it is destroyed during unwinding and its closing
        // newline comes before this message.
        err << "出力中にエラーが発生しました。\n" << e.what() << std::endl;
        return kExitFailure;
    }
    if (!quiet) err << "終了しました。" << std::endl;
    return 0;
}

}  // namespace fendrake

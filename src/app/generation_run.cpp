#include "generation_run.h"

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

#include "codepage.h"
#include "connection.h"
#include "connection_string.h"
#include "dictionary_session.h"
#include "exception.h"
#include "files.h"
#include "header_writer.h"
#include "inifile.h"
#include "path_text.h"
#include "query.h"
#include "read_transaction.h"
#include "script_file.h"
#include "script_writer.h"
#include "tables.h"
#include "timeout_settings.h"
#include "utils.h"

namespace fendrake {
namespace {

// Resets the cursor however the run ends.
struct TDefaultCursorOnExit {
    TDefaultCursorOnExit() { SetHourGlassCursor(); }
    ~TDefaultCursorOnExit() { SetDefaultCursor(); }
    TDefaultCursorOnExit(const TDefaultCursorOnExit&) = delete;
    TDefaultCursorOnExit& operator=(const TDefaultCursorOnExit&) = delete;
};

// Releases the selection dialog, if one was made, when the writing part of the run
// ends. It lives inside that part's try block, so it runs before a failure is shown.
class TSelectionRelease {
  public:
    explicit TSelectionRelease(TRunUi& ui) : ui_(ui) {}
    ~TSelectionRelease() {
        try {
            ui_.ReleaseSelection();
        } catch (...) {
            // Nothing the user could act on; the run has said how it ended.
        }
    }
    TSelectionRelease(const TSelectionRelease&) = delete;
    TSelectionRelease& operator=(const TSelectionRelease&) = delete;

  private:
    TRunUi& ui_;
};

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + Utf8ToAnsi(PathToUtf8(path)) + "\"";
}

// The reason a file step failed, shown after the file error's heading.
class EFileStepError : public Exception {
  public:
    using Exception::Exception;
};

// The person asked to stop; raised between sections or rows while the run writes.
class ERunStopped : public Exception {
  public:
    ERunStopped() : Exception("stopped") {}
};

// Watches every row the writing steps to, and removes the hook however it ends.
class RowHookScope {
  public:
    RowHookScope(TADOConnection& connection, std::function<void()> hook) : connection_(connection) {
        connection_.SetRowHook(std::move(hook));
    }
    ~RowHookScope() { connection_.SetRowHook({}); }
    RowHookScope(const RowHookScope&) = delete;
    RowHookScope& operator=(const RowHookScope&) = delete;

  private:
    TADOConnection& connection_;
};

// Only a regular file is ever deleted, or a symbolic link to one (the link itself; what
// it points at stays). A directory, device, FIFO or socket, or a link to one or to
// nothing, is left as it is.
bool MayDelete(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::file_status entry = std::filesystem::symlink_status(path, ec);
    if (std::filesystem::is_regular_file(entry)) return true;
    return std::filesystem::is_symlink(entry) &&
           std::filesystem::is_regular_file(std::filesystem::status(path, ec));
}

// Deletes an old file of the name, then creates the new one empty.
std::unique_ptr<TScriptFile> CreateOutputFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec)) &&
        (!MayDelete(path) || !RemoveFile(path))) {
        throw EFileStepError(
            Quoted(path) +
            Ansi(
                "を削除できませんでした。\r\nファイルを使用しているアプリケーションが無いか確認し、"
                "再度実行して下さい。"));
    }
    try {
        // A new file only: whatever took the name since is not opened (a FIFO would block).
        return std::make_unique<TScriptFile>(path, TScriptFile::TOpenMode::New);
    } catch (const EInOutError& e) {
        throw EFileStepError(e.Message());
    }
}

// The settings file's section that remembers the extra sections' boxes, "1" ticked.
const char kOptionsSection[] = "OPTIONS";

}  // namespace

TSectionSet TGenerationRun::RememberedSelection() const {
    TSectionSet selection = DefaultSections();
    if (context_.FIniFile == nullptr) return selection;
    for (const TSectionInfo& info : Sections()) {
        if (info.IsExtra() &&
            context_.FIniFile->ReadString(kOptionsSection, std::string(info.optionKey), "0") == "1")
            selection.set(SectionIndex(info.section));
    }
    return selection;
}

void TGenerationRun::RememberExtraSections(const TSectionSet& selection) {
    if (context_.FIniFile == nullptr) return;
    for (const TSectionInfo& info : Sections()) {
        if (!info.IsExtra()) continue;
        const std::string value = selection.test(SectionIndex(info.section)) ? "1" : "0";
        // Written only when it changes: every write rewrites the whole file.
        if (context_.FIniFile->ReadString(kOptionsSection, std::string(info.optionKey), "0") !=
            value)
            context_.FIniFile->WriteString(kOptionsSection, std::string(info.optionKey), value);
    }
}

TRunEnd TGenerationRun::Execute(const std::string& userName, const std::string& password,
                                const std::string& serviceName) {
    TDefaultCursorOnExit cursor;
    // Ends the reading however the run ends; after the last section at the latest.
    std::optional<TReadTransaction> transaction;

    try {
        context_.session.ADOConnection.Close();
        if (context_.FIniFile != nullptr)
            ReadTimeoutSettings(*context_.FIniFile, context_.session.ADOConnection);
        context_.session.ADOConnection.SetConnectionString(
            BuildConnectionString(password, userName, serviceName));
        context_.session.ADOConnection.Open();
        transaction.emplace(context_.session.ADOConnection);
        OpenTables(context_.session.Qry);
    } catch (const std::exception& e) {
        ui_.ShowError(Ansi("パスワードが間違っているか、データベースの設定に異常があります\r\n") +
                      e.what());
        return TRunEnd::LogonFailed;
    }

    std::filesystem::path path;
    for (;;) {
        std::optional<std::filesystem::path> chosen = ui_.ChooseOutputFile();
        if (!chosen) return TRunEnd::SaveCancelled;
        path = *chosen;
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) break;
        if (ui_.Confirm(Quoted(path) + Ansi(" は、既に存在します。\r\n上書きしてよろしいですか？")))
            break;
    }

    std::unique_ptr<TScriptFile> file;
    try {
        const TSelectionRelease release(ui_);
        // Remembered before the file is touched, so they stay even if the run fails later.
        if (context_.FIniFile != nullptr) {
            context_.FIniFile->WriteString("USED", "DBNAME", serviceName);
            context_.FIniFile->WriteString("USED", "USERNAME", userName);
        }
        try {
            file = CreateOutputFile(path);
        } catch (const EFileStepError& e) {
            ui_.ShowError(Ansi("選択されたファイルは使用できません\r\n\r\n") + e.Message());
            return TRunEnd::FileFailed;
        }

        TSectionSet gates = DefaultSections();
        if (ui_.WantsSelection()) {
            std::optional<TSectionSet> selected = ui_.SelectSections(RememberedSelection());
            if (!selected) {
                file->Close();
                return TRunEnd::SelectionCancelled;
            }
            gates = *selected;
            RememberExtraSections(gates);
        }

        const auto throwIfStopped = [this] {
            if (context_.stop != nullptr && context_.stop->StopRequested()) throw ERunStopped();
        };
        const RowHookScope rows(context_.session.ADOConnection, [this, &throwIfStopped] {
            throwIfStopped();
            ui_.RowRead();
        });
        context_.session.FUserName = userName;
        // A run reads the table facts of the dictionary it is logged on to.
        context_.session.ForgetFacts();
        throwIfStopped();
        WriteHeader(*file, context_.session.Qry3);
        for (const TSection section : ScriptOrder()) {
            if (!gates.test(SectionIndex(section))) continue;
            throwIfStopped();
            ui_.SectionStarted(section);
            const size_t objects = WriteSection(*file, section, context_.session);
            ui_.SectionWritten(section, objects);
        }
        transaction.reset();
        file->Close();
        ui_.ShowInformation(Ansi("終了しました。"));
        return TRunEnd::Completed;
    } catch (const ERunStopped&) {
        // What was written stays; a failure to keep it is an output error like any other.
        try {
            file->Close();
        } catch (const std::exception& e) {
            ui_.ShowError(Ansi("出力中にエラーが発生しました。\r\n\r\n") + e.what());
            return TRunEnd::WriteFailed;
        }
        ui_.ShowInformation(Ansi("中断しました。\r\n") + Quoted(path) +
                            Ansi(" には中断までに書き出した内容が残っています。"));
        return TRunEnd::Stopped;
    } catch (const std::exception& e) {
        // What was written stays; a second failure while closing adds nothing the user can act on.
        if (file != nullptr) {
            try {
                file->Close();
            } catch (const std::exception&) {
            }
        }
        ui_.ShowError(Ansi("出力中にエラーが発生しました。\r\n\r\n") + e.what());
        return TRunEnd::WriteFailed;
    }
}

}  // namespace fendrake

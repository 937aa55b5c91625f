#include "generation_run.h"

#include <unistd.h>

#include <cerrno>
#include <memory>

#include "codepage.h"
#include "connection.h"
#include "connection_string.h"
#include "exception.h"
#include "header_writer.h"
#include "inifile.h"
#include "query.h"
#include "script_file.h"
#include "script_writer.h"
#include "tables.h"
#include "utils.h"

namespace fendrake {
namespace {

// Resets the cursor however the run ends.
struct DefaultCursorOnExit {
    DefaultCursorOnExit() { SetHourGlassCursor(); }
    ~DefaultCursorOnExit() { SetDefaultCursor(); }
    DefaultCursorOnExit(const DefaultCursorOnExit&) = delete;
    DefaultCursorOnExit& operator=(const DefaultCursorOnExit&) = delete;
};

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + Utf8ToAnsi(path.string()) + "\"";
}

// The reason a file step failed, shown after the file error's heading.
class EFileStepError : public Exception {
  public:
    using Exception::Exception;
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
        (!MayDelete(path) || ::unlink(path.c_str()) != 0)) {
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

}  // namespace

TRunEnd TGenerationRun::Execute(const std::string& userName, const std::string& password,
                                const std::string& serviceName) {
    DefaultCursorOnExit cursor;

    try {
        context_.ADOConnection.Close();
        context_.ADOConnection.SetConnectionString(
            BuildConnectionString(password, userName, serviceName));
        SetTableSQL(context_.Qry);
        context_.Qry.Open();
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
        // Remembered before the file is touched, so they stay even if the run fails later.
        if (context_.FIniFile != nullptr) {
            context_.FIniFile->WriteString("USED", "DBNAME", serviceName);
            context_.FIniFile->WriteString("USED", "USERNAME", userName);
        }
        try {
            file = CreateOutputFile(path);
        } catch (const EFileStepError& e) {
            ui_.ShowError(Ansi("選択されたファイルは使用できません\r\n\r\n") + e.Message());
            ui_.ReleaseSelection();
            return TRunEnd::FileFailed;
        }

        TSectionSet gates = AllSections();
        if (ui_.WantsSelection()) {
            std::optional<TSectionSet> selected = ui_.SelectSections();
            if (!selected) {
                file->Close();
                ui_.ReleaseSelection();
                return TRunEnd::SelectionCancelled;
            }
            gates = *selected;
        }

        context_.FUserName = userName;
        WriteHeader(*file, context_.Qry3);
        TScriptQueries queries{context_.Qry, context_.Qry2, context_.Qry3, context_.FUserName};
        for (const TSectionInfo& info : Sections()) {
            if (!gates.test(SectionIndex(info.section))) continue;
            const size_t objects = WriteSection(*file, info.section, queries);
            ui_.SectionWritten(info.section, objects);
        }
        file->Close();
        ui_.ShowInformation(Ansi("終了しました。"));
        ui_.ReleaseSelection();
        return TRunEnd::Completed;
    } catch (const std::exception& e) {
        // What was written stays; a second failure while closing adds nothing the user can act on.
        if (file != nullptr) {
            try {
                file->Close();
            } catch (const std::exception&) {
            }
        }
        ui_.ReleaseSelection();
        ui_.ShowError(Ansi("出力中にエラーが発生しました。\r\n\r\n") + e.what());
        return TRunEnd::WriteFailed;
    }
}

}  // namespace fendrake

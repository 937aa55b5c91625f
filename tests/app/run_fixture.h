#pragma once

#include <gtest/gtest.h>

#include <string>

#include "codepage.h"
#include "dictionary_session.h"
#include "generation_run.h"
#include "inifile.h"
#include "scripted_ui.h"
#include "snapshot.h"

namespace fendrake::test {

// The run with the main window's objects, on a snapshot, with its settings file.
class RunFixture : public ::testing::Test {
  protected:
    explicit RunFixture(const std::string& sql)
        : snapshot_(sql), settings_(dir_ / "Fendrake.ini") {}

    // The three boxes as typed (UTF-8).
    TRunEnd Run(const std::string& service, const std::string& user = "demo",
                const std::string& password = "pw") {
        TGenerationRun run(ui, TRunContext{session_, runSettings_, stop_});
        return run.Execute(Utf8ToAnsi(user), Utf8ToAnsi(password), Utf8ToAnsi(service));
    }
    TRunEnd Run() { return Run(snapshot_.Service()); }

    std::string Setting(const std::string& key) {
        return runSettings_->ReadString("USED", key, "<none>");
    }
    static std::string Message(const std::string& kind, const std::string& utf8) {
        return kind + ":" + Utf8ToAnsi(utf8);
    }
    // The script without its first lines (the first three hold the user and the time).
    static std::string SkipLines(const std::string& script, int lines) {
        size_t pos = 0;
        for (int i = 0; i < lines; ++i) pos = script.find("\r\n", pos) + 2;
        return script.substr(pos);
    }

    TempDir dir_;
    TestSnapshot snapshot_;
    TIniFile settings_;
    TIniFile* runSettings_ = &settings_;  // the settings file the run writes
    const TRunStop* stop_ = nullptr;
    TDictionarySession session_;
    ScriptedRunUi ui;
    RecordingScreenCursor cursor;
};

}  // namespace fendrake::test

/*
 * Tests where the settings file lives. SettingsFilePath takes the program's folder and the user's
 * config folder and returns the ini path to use. It prefers the program's folder when a file
 * exists there or can be made there, and otherwise uses the user's folder, which it creates on
 * demand. The last test builds whole main forms on an unwritable program folder, to check that a
 * completed run saves the logon where the next form reads it. Permissions changed by a test are
 * restored before it ends.
 */
#include "settings_location.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "MainUnit.h"
#include "codepage.h"
#include "fault_support.h"
#include "gui_test_support.h"
#include "ini_file_object.h"
#include "inifile.h"

namespace fendrake {
namespace {

namespace fs = std::filesystem;

// Converts a filesystem path to the QString form SettingsFilePath takes, through the path's narrow
// string.
QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

TEST(SettingsLocation, BesideTheProgramWhenPossibleElseInTheUsersFolder) {
    test::TempDir dir;
    const fs::path config = dir / "config" / "fendrake";
    // The helper may fail to produce such a folder, and the later checks need one.
    const std::optional<fs::path> unwritable = test::UnwritableDirectory(dir);
    ASSERT_TRUE(unwritable.has_value());

    // A writable folder keeps the file beside the program, whether it exists yet or not.
    fs::create_directory(dir / "portable");
    EXPECT_EQ(SettingsFilePath(Q(dir / "portable"), Q(config)),
              Q(dir / "portable" / "Fendrake.ini"));
    test::WriteFileBytes(dir / "portable" / "Fendrake.ini", "[USED]\r\n");
    EXPECT_EQ(SettingsFilePath(Q(dir / "portable"), Q(config)),
              Q(dir / "portable" / "Fendrake.ini"));
    EXPECT_FALSE(fs::exists(config)) << "the user's folder is made only when it is used";

    // A folder where no file can be made sends it to the user's folder, which is made.
    EXPECT_EQ(SettingsFilePath(Q(*unwritable), Q(config)), Q(config / "Fendrake.ini"));
    // The call itself created the user's folder, two levels below dir.
    EXPECT_TRUE(fs::is_directory(config));
}

TEST(SettingsLocation, AFileAlreadyBesideAReadOnlyProgramStaysInUse) {
    test::TempDir dir;
    const fs::path program = dir / "program";
    fs::create_directory(program);
    test::WriteFileBytes(program / "Fendrake.ini", "[USED]\r\nDBNAME=ORCL\r\n");
    // With read and execute only, the existing file can be read but no new file can be made in the
    // folder.
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(SettingsFilePath(Q(program), Q(dir / "config")), Q(program / "Fendrake.ini"));
    // Write permission is given back so the temporary folder can be removed.
    fs::permissions(program, fs::perms::owner_all);
}

TEST(SettingsLocation, AnInstalledProgramRemembersTheLogonInTheUsersFolder) {
    // The program's folder cannot take a file, as under /usr: the run still completes
    // and the next window starts from the user's folder.
    test::TempDir dir;
    const std::optional<fs::path> unwritable = test::UnwritableDirectory(dir);
    ASSERT_TRUE(unwritable.has_value());
    const fs::path config = dir / "config" / "fendrake";
    const test::TestSnapshot snapshot("");
    test::TScriptedDialogs dialogs;
    // Gives the form a scripted save dialog and reports it through svd so the test can queue
    // answers; both forms share one dialogs double.
    const auto makeForm = [&](test::TScriptedSaveDialog*& svd) {
        auto saveDialog = std::make_unique<test::TScriptedSaveDialog>();
        svd = saveDialog.get();
        TMainFormOptions options;
        options.settingsDir = Q(*unwritable);
        options.userConfigDir = Q(config);
        options.saveDialog = std::move(saveDialog);
        options.dialogs = &dialogs;
        return std::make_unique<TMainForm>(std::move(options));
    };

    test::TScriptedSaveDialog* svd = nullptr;
    auto form = makeForm(svd);
    // With the program's folder unwritable, the form already uses the ini in the user's folder.
    EXPECT_EQ(form->IniFile()->FileName(), config / "Fendrake.ini");
    // One answer is queued: a path in dir that does not exist yet, so no overwrite question is
    // asked.
    svd->answers = {Q(dir / "out.sql")};
    form->edtUserName->setText(QStringLiteral("SCOTT"));
    form->edtServiceName->setText(QString::fromStdString(snapshot.Service()));
    QTest::mouseClick(form->btnCreateSQL, Qt::LeftButton);
    // The single message is the one that says the run finished, so no error was shown.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("終了しました。"));

    auto next = makeForm(svd);
    // A fresh form reading the same user folder starts with the service and user name the run
    // saved.
    EXPECT_EQ(next->edtServiceName->text(), QString::fromStdString(snapshot.Service()));
    EXPECT_EQ(next->edtUserName->text(), QStringLiteral("SCOTT"));
}

}  // namespace
}  // namespace fendrake

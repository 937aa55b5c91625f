/*
 * Checks that Qt's own widgets come up in Japanese once Qt's translation catalogue is loaded, and
 * that loading from a folder with no catalogue returns false. The first test relies on the tests'
 * main having installed the translations before it runs. Both tests adapt to whether the Japanese
 * qtbase catalogue exists in Qt's translations folder: one is skipped without it, and the other
 * expects English instead.
 */
#include "qt_translations.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "save_dialog.h"
#include "snapshot.h"

namespace fendrake {
namespace {

// Looks for qtbase_ja.qm in the folder Qt reads its translations from; without that file Qt keeps
// its English texts and the Japanese checks cannot hold.
bool JapaneseCatalogueInstalled() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_ja.qm"));
}

// The program's setup (in the tests' main) has loaded them, as the program does.
TEST(QtTranslations, TheSaveDialogAndContextMenusAreJapanese) {
    if (!JapaneseCatalogueInstalled()) GTEST_SKIP() << "qt6-translations-l10n is not installed";
    TQtSaveDialog svd;
    const auto dialog = svd.MakeDialog(nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("名前を付けて保存"));
    // Rather than naming each Japanese caption, the test gathers every label and button text and
    // checks that no English original is left, so it does not depend on the exact translated
    // wording.
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) texts << button->text();
    for (const QString& english : {QStringLiteral("Look in:"), QStringLiteral("File &name:"),
                                   QStringLiteral("Cancel"), QStringLiteral("&Save")}) {
        EXPECT_FALSE(texts.contains(english)) << english.toStdString();
    }

    QLineEdit edit;
    // createStandardContextMenu gives the new menu to the caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) actions << action->text();
    // An empty menu would let the English checks below pass without testing anything.
    ASSERT_FALSE(actions.isEmpty());
    for (const QString& english : {QStringLiteral("&Undo"), QStringLiteral("&Copy"),
                                   QStringLiteral("&Paste"), QStringLiteral("Select All")}) {
        EXPECT_FALSE(actions.contains(english)) << actions.join(u',').toStdString();
    }
}

TEST(QtTranslations, AMissingCatalogueIsNoError) {
    test::TempDir empty;
    // The failed load leaves the translations installed earlier in effect, so the Save As text
    // still depends only on whether the catalogue exists.
    EXPECT_FALSE(InstallQtTranslations(QString::fromStdString(empty.Path().string())));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"),
              JapaneseCatalogueInstalled() ? QStringLiteral("名前を付けて保存")
                                           : QStringLiteral("Save As"));
}

}  // namespace
}  // namespace fendrake

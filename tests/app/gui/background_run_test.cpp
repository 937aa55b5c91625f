// The run on its worker thread as the window shows it: responsive while it writes,
// stopped when the window is closed meanwhile.
#include "background_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "MainUnit.h"
#include "SelectObject.h"
#include "codepage.h"
#include "gui_test_support.h"
#include "inifile.h"
#include "progress_form.h"
#include "snapshot.h"

namespace fendrake {
namespace {

using Message = test::TScriptedDialogs::Message;

// 3,000 tables of ten columns, each with a comment: long enough to watch it run.
const char* kLargeDictionary = R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES ('orcl','dbhost01','19.0.0.0.0');
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
  SELECT 'T' || i, 'USERS', 10 FROM n;
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000),
                 m(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM m WHERE j < 10)
  SELECT 'T' || i, 'C' || j, j, 'NUMBER', 22, 'N' FROM n, m;
INSERT INTO USER_TAB_COMMENTS (TABLE_NAME, TABLE_TYPE, COMMENTS)
  SELECT TABLE_NAME, 'TABLE', 'comment' FROM USER_TABLES;
)sql";

// Exact text of the stop question that closing the window during a run must record first; the test
// compares the whole string, so a change in wording must be made here too.
const QString kStopQuestion = QStringLiteral(
    "出力を中止しますか？\n中止しても、それまでに書き出した内容はファイルに残ります。");

// Declaration order is needed: snapshot is built before window so the settings lambda can read its
// service, and form is declared last so it binds to window.form once the window exists.
struct Session {
    explicit Session(const char* sql)
        : snapshot(sql), window([this](TIniFile& ini) {
              ini.WriteString("USED", "DBNAME", Utf8ToAnsi(snapshot.Service()));
              ini.WriteString("USED", "USERNAME", "SCOTT");
          }) {
        window.Show();
    }
    // Absolute path of a file inside the window's temporary directory, in the QString form the
    // scripted save dialog answers with.
    QString Path(const char* name) const {
        return QString::fromStdString((window.dir / name).string());
    }
    test::TestSnapshot snapshot;
    test::TTestMainForm window;
    TMainForm& form = *window.form;
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    // Counts Paint events, then returns the base filter's result, which does not block the event,
    // so the widget still paints.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A 5 ms timer samples the window during the click that starts the run. Its ticks can only fire if
// the main thread's event loop keeps running while the worker writes. Ticks with no progress form,
// before or after the run, are ignored.
TEST(BackgroundRun, TheWindowPaintsAndShowsProgressWhileALargeRunWrites) {
    Session run(kLargeDictionary);
    run.window.svd->answers = {run.Path("large.sql")};
    PaintCounter counter;
    run.form.installEventFilter(&counter);

    int ticksWhileWriting = 0;
    int paintsWhileWriting = 0;
    // Starts true and is ANDed on every tick, so one tick that finds any of the three controls
    // enabled makes it false for good.
    bool boxesLocked = true;
    QStringList sections;
    QString lastCount;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const TBackgroundRun* running = run.form.Running();
        const TfrmProgress* progress = running != nullptr ? running->ProgressForm() : nullptr;
        // Without a progress form the run is not writing, so nothing below is counted.
        if (progress == nullptr) return;
        ++ticksWhileWriting;
        if (!sections.contains(progress->lblSection->text()))
            sections << progress->lblSection->text();
        lastCount = progress->lblCount->text();
        boxesLocked = boxesLocked && !run.form.edtUserName->isEnabled() &&
                      !run.form.edtPassword->isEnabled() && !run.form.btnCreateSQL->isEnabled();
        // A repaint asked for now is done by the main thread's loop while the worker writes.
        const int before = counter.paints;
        run.form.repaint();
        // Only a paint that arrives during this tick's repaint call is counted.
        if (counter.paints > before) ++paintsWhileWriting;
    });
    watch.start();
    // The click returns only after the run has finished, and the timer ticks while it is still
    // inside it; stopping the watch afterwards keeps later ticks from reading a finished run.
    QTest::mouseClick(run.form.btnCreateSQL, Qt::LeftButton);
    watch.stop();

    // Zero means either the run ended before the first 5 ms tick or no progress form was shown.
    EXPECT_GT(ticksWhileWriting, 0) << "no progress window was seen while the run wrote";
    EXPECT_GT(paintsWhileWriting, 0);
    EXPECT_TRUE(boxesLocked);
    EXPECT_TRUE(sections.contains(QStringLiteral("TABLES を出力しています")))
        << sections.join(u'|').toStdString();
    // The last count seen must differ from the zero reading, so the label was updated while the
    // run wrote.
    EXPECT_NE(lastCount, QStringLiteral("オブジェクト 0 件　行 0"));
    // A run that finishes normally records just the one information message, with no error and no
    // question.
    EXPECT_EQ(
        run.window.dialogs.messages,
        std::vector<Message>({{TMessageKind::Information, QStringLiteral("終了しました。")}}));
    EXPECT_EQ(run.form.Running(), nullptr);
    EXPECT_TRUE(run.form.edtUserName->isEnabled());
    EXPECT_TRUE(run.form.btnCreateSQL->isEnabled());
    EXPECT_NE(test::ReadFileBytes(run.window.dir / "large.sql").find("CREATE TABLE T999 ("),
              std::string::npos);
}

// The selection dialog is scripted to try closing the main window while the run waits on it. That
// close must be refused, and it asks the stop question. A yes answer stops the run before it
// writes anything and then closes the window. A no answer lets the run write the whole script and
// leaves the window open.
TEST(BackgroundRun, ClosingTheWindowDuringARunAsksWhetherToStop) {
    // Closed while the selection dialog is open, so the question comes at a known point.
    struct Case {
        const char* what;
        bool stop;
        QString lastMessage;
        bool scriptWhole;
        bool windowOpenAfter;
    };
    const Case cases[] = {
        {"stopped", true,
         QStringLiteral("中断しました。\n\"%1\" には中断までに書き出した内容が残っています。"),
         false, false},
        {"went on", false, QStringLiteral("終了しました。"), true, true},
    };
    for (const Case& c : cases) {
        Session run(kLargeDictionary);
        run.window.svd->answers = {run.Path("out.sql")};
        // One scripted answer; a second question would get the scripted default, no.
        run.window.dialogs.confirmAnswers = {c.stop};
        run.window.dialogs.modal = [&](QDialog& dialog) {
            auto* select = qobject_cast<TfrmSelect*>(&dialog);
            // Any dialog other than the selection dialog is left unanswered with mrNone.
            if (select == nullptr) return int{mrNone};
            EXPECT_FALSE(run.form.close()) << c.what << ": closing waits for the run";
            QTest::mouseClick(select->btnCreateSQL, Qt::LeftButton);
            // The dialog's result after the click is returned, as if the user had chosen in the
            // real dialog.
            return select->result();
        };
        run.form.ckbSelect->setChecked(true);
        QTest::mouseClick(run.form.btnCreateSQL, Qt::LeftButton);

        // Only the stopped message holds %1. It is filled with the out.sql path so the comparison
        // is exact.
        const QString last = c.lastMessage.contains(QStringLiteral("%1"))
                                 ? c.lastMessage.arg(run.Path("out.sql"))
                                 : c.lastMessage;
        EXPECT_EQ(run.window.dialogs.messages,
                  std::vector<Message>({{TMessageKind::Confirmation, kStopQuestion},
                                        {TMessageKind::Information, last}}))
            << c.what;
        const std::string script = test::ReadFileBytes(run.window.dir / "out.sql");
        // T3000 is the last table the large dictionary makes, so its CREATE TABLE shows the whole
        // script was written.
        EXPECT_EQ(script.find("CREATE TABLE T3000 (") != std::string::npos, c.scriptWhole)
            << c.what;
        if (!c.scriptWhole) {
            EXPECT_EQ(script, "") << c.what << ": stopped before the header";
        }
        EXPECT_EQ(run.form.isVisible(), c.windowOpenAfter) << c.what;
        // Both outcomes must leave no override cursor from the run's hourglass.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.what;
    }
}

}  // namespace
}  // namespace fendrake

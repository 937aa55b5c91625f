#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "save_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendrake {

class TADOConnection;
class TADOQuery;
class TBackgroundRun;
class TCAboutForm;
class TDialogs;
class TDictionarySession;
class TIniFileObject;

// What the main window is made with. The program leaves everything empty; the
// tests give another settings directory and answer the dialogs themselves.
struct TMainFormOptions {
    QString settingsDir;                      // empty: the program file's directory
    QString userConfigDir;                    // empty: $XDG_CONFIG_HOME/fendrake
    std::unique_ptr<TSaveDialog> saveDialog;  // null: the Qt file dialog
    TDialogs* dialogs = nullptr;              // null: the Qt message boxes; not owned
};

// The main window: logon fields, the selection switch and the create, about and
// exit buttons, with the components the generation run works on.
class TMainForm : public QWidget {
    Q_OBJECT

    // Owns the connection and the queries below; declared first so it is built before them.
    std::unique_ptr<TDictionarySession> FSession;

  public:
    static constexpr const char* kInquiryURL = "https://www.example.com/fendrake/inquiry";
    static constexpr const char* kRegisterURL = "https://www.example.com/fendrake/register";

    explicit TMainForm(TMainFormOptions options = {});
    ~TMainForm() override;

    QPushButton* btnCreateSQL;
    std::unique_ptr<TSaveDialog> Svd;
    TADOConnection& ADOConnection;
    TADOQuery& Qry;
    TADOQuery& Qry2;
    TADOQuery& Qry3;
    QLineEdit* edtServiceName;
    QLineEdit* edtUserName;
    QLineEdit* edtPassword;
    QLabel* lblServiceName;
    QLabel* lblUserName;
    QLabel* lblPassword;
    TCAboutForm* frmAbout;
    QPushButton* btnAbout;
    QPushButton* btnExit;
    QCheckBox* ckbSelect;

    // The user name of the last run, which the synonyms section reads.
    const std::string& UserName() const;
    const TIniFileObject* IniFile() const { return FIniFile; }

    // The run in progress, if any: for the tests, which look at its progress window.
    const TBackgroundRun* Running() const { return FRunning; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // During a run, asks whether to stop it; the window closes once it has stopped.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void FormCreate(const QString& settingsDir, const QString& userConfigDir);
    void FormDestroy();
    void btnCreateSQLClick();
    void btnAboutClick();
    void btnExitClick();

    void SetInputEnabled(bool enabled);

    TIniFileObject* FIniFile = nullptr;
    TBackgroundRun* FRunning = nullptr;
    bool FCloseAfterRun = false;
    std::unique_ptr<TDialogs> FOwnDialogs;
    TDialogs* FDialogs;
};

}  // namespace fendrake

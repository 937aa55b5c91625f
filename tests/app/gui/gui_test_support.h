#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QString>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "MainUnit.h"
#include "dialogs.h"
#include "error_display.h"
#include "inifile.h"
#include "save_dialog.h"
#include "snapshot.h"

namespace fendrake::test {

// Answers the message boxes and modal forms from a script and records them.
class TScriptedDialogs : public TDialogs {
  public:
    struct Message {
        TMessageKind kind;
        QString text;
        bool operator==(const Message&) const = default;
    };
    std::vector<Message> messages;
    std::deque<bool> confirmAnswers;     // an unscripted question is answered no
    std::function<int(QDialog&)> modal;  // unscripted: the dialog is cancelled
    int modalCount = 0;

    void ShowError(QWidget*, const QString& text) override {
        messages.push_back({TMessageKind::Error, text});
    }
    bool Confirm(QWidget*, const QString& text) override {
        messages.push_back({TMessageKind::Confirmation, text});
        if (confirmAnswers.empty()) return false;
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    void ShowInformation(QWidget*, const QString& text) override {
        messages.push_back({TMessageKind::Information, text});
    }
    int ShowModal(QDialog& dialog) override {
        ++modalCount;
        return modal ? modal(dialog) : mrCancel;
    }
};

// A save dialog that chooses the scripted files in turn; nullopt (or the end of
// the script) cancels.
class TScriptedSaveDialog : public TSaveDialog {
  public:
    std::deque<std::optional<QString>> answers;
    std::vector<QString> startedFrom;  // FileName as each showing began

    bool Execute(QWidget*) override {
        startedFrom.push_back(FileName());
        if (answers.empty()) return false;
        const std::optional<QString> answer = answers.front();
        answers.pop_front();
        if (!answer) return false;
        SetFileName(*answer);
        return true;
    }
};

// Records what the application's error display is given while it lives.
class TErrorDisplayRecorder {
  public:
    TErrorDisplayRecorder()
        : previous_(SetApplicationErrorDisplay(
              [this](QWidget*, const QString& text) { shown.push_back(text); })) {}
    ~TErrorDisplayRecorder() { SetApplicationErrorDisplay(std::move(previous_)); }
    TErrorDisplayRecorder(const TErrorDisplayRecorder&) = delete;
    TErrorDisplayRecorder& operator=(const TErrorDisplayRecorder&) = delete;

    std::vector<QString> shown;

  private:
    TErrorDisplay previous_;
};

// Clicks a check box on its box, where a click toggles it.
void ClickCheckBox(QCheckBox* box);

// Runs the action on the modal dialog the next call opens, once its event loop runs.
void OnNextModal(std::function<void(QWidget&)> action);

// A main window whose settings live in a temporary directory and whose dialogs
// the test answers.
struct TTestMainForm {
    explicit TTestMainForm(const std::function<void(TIniFile&)>& settings = {}) {
        if (settings) {
            TIniFile ini(dir / "Fendrake.ini");
            settings(ini);
        }
        auto saveDialog = std::make_unique<TScriptedSaveDialog>();
        svd = saveDialog.get();
        TMainFormOptions options;
        options.settingsDir = QString::fromStdString(dir.Path().string());
        options.saveDialog = std::move(saveDialog);
        options.dialogs = &dialogs;
        form = std::make_unique<TMainForm>(std::move(options));
    }
    // Shown and active, so that focus and accelerators act as on the screen.
    void Show() {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    TempDir dir;
    TScriptedDialogs dialogs;
    TScriptedSaveDialog* svd = nullptr;
    std::unique_ptr<TMainForm> form;
};

}  // namespace fendrake::test

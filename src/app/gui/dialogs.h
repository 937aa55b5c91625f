#pragma once

#include <QString>
#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

namespace fendrake {

// Modal results of the toolkit's forms.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// Everything modal the desktop program shows besides the save dialog: the
// standard message dialog of each kind and modal forms. The tests answer
// through their own implementation.
class TDialogs {
  public:
    virtual ~TDialogs() = default;
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // True only for "はい(&Y)".
    virtual bool Confirm(QWidget* parent, const QString& text) = 0;
    virtual void ShowInformation(QWidget* parent, const QString& text) = 0;
    // Shows the form modally and returns its modal result.
    virtual int ShowModal(QDialog& dialog) = 0;
};

enum class TMessageKind { Error, Confirmation, Information };

// The standard message dialog of a kind with its caption, icon and buttons.
std::unique_ptr<QMessageBox> MakeMessageBox(TMessageKind kind, const QString& text,
                                            QWidget* parent);

// The dialogs as the person at the screen sees them.
class TQtDialogs : public TDialogs {
  public:
    void ShowError(QWidget* parent, const QString& text) override;
    bool Confirm(QWidget* parent, const QString& text) override;
    void ShowInformation(QWidget* parent, const QString& text) override;
    int ShowModal(QDialog& dialog) override;
};

}  // namespace fendrake

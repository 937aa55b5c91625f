#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QFileDialog;
class QWidget;

namespace fendrake {

// The file-save dialog component: its settings, and the file chosen last, from
// which the next showing starts. The tests script their own Execute.
class TSaveDialog {
  public:
    virtual ~TSaveDialog() = default;

    // Shows the dialog; true when a file was chosen, which FileName then holds.
    virtual bool Execute(QWidget* parent) = 0;

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }
    const QString& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const QString& value) { FDefaultExt = value; }
    // One entry per filter, such as "SQLスクリプト(*.sql)".
    const QStringList& Filter() const { return FFilter; }
    void SetFilter(const QStringList& value) { FFilter = value; }
    // 1-based, as the toolkit counts; follows the person's choice.
    int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int value) { FFilterIndex = value; }
    // No question before overwriting: whoever shows the dialog asks.
    bool OverwritePrompt() const { return false; }

  private:
    QString FFileName;
    QString FDefaultExt;
    QStringList FFilter;
    int FFilterIndex = 1;
};

class TQtSaveDialog : public TSaveDialog {
  public:
    bool Execute(QWidget* parent) override;
    // The dialog as Execute shows it.
    std::unique_ptr<QFileDialog> MakeDialog(QWidget* parent) const;
};

}  // namespace fendrake

#pragma once

#include <memory>

#include "generation_run.h"

class QCheckBox;
class QWidget;

namespace fendrake {

class TDialogs;
class TSaveDialog;
class TfrmSelect;

// What the run asks of the person at the screen, answered with the main
// window's save dialog, message boxes and a selection dialog made for the run.
class TQtRunUi : public TRunUi {
  public:
    TQtRunUi(QWidget& owner, TSaveDialog& svd, TDialogs& dialogs, const QCheckBox& ckbSelect);
    ~TQtRunUi() override;
    TQtRunUi(const TQtRunUi&) = delete;
    TQtRunUi& operator=(const TQtRunUi&) = delete;

    std::optional<std::filesystem::path> ChooseOutputFile() override;
    bool Confirm(const std::string& text) override;
    bool WantsSelection() override;
    std::optional<TSectionSet> SelectSections(const TSectionSet& initial) override;
    void ReleaseSelection() override;
    void ShowError(const std::string& text) override;
    void ShowInformation(const std::string& text) override;

    // The selection dialog of this run while it lives.
    TfrmSelect* Selection() const { return FSelection.get(); }

  private:
    QWidget& FOwner;
    TSaveDialog& FSvd;
    TDialogs& FDialogs;
    const QCheckBox& FCkbSelect;
    std::unique_ptr<TfrmSelect> FSelection;
};

}  // namespace fendrake

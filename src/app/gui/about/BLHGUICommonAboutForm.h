#pragma once

#include <string>

#include "BLHBaseCommonAboutForm.h"

namespace fendrake {

// The about box with its product texts: either the stored ones or, in
// version-information mode, those of the program file's version block.
class T_BLHGUICommonAboutForm : public T_BLHBaseCommonAboutForm {
    Q_OBJECT

  public:
    explicit T_BLHGUICommonAboutForm(QWidget* owner = nullptr);

    void SetUseVersionInfo(bool value) { FUseVersionInfo = value; }
    void SetProductName(const std::string& value) { FProductName = value; }
    void SetProductVersion(const std::string& value) { FProductVersion = value; }
    void SetCompanyName(const std::string& value) { FCompanyName = value; }
    void SetCopyright(const std::string& value) { FCopyright = value; }

    // The string of VersionInfoKeys[index] from the program file, read afresh.
    std::string GetVersionInfoValue(int index) const;

    // The file whose version block is read: the running program's own unless
    // the tests name another.
    void SetVersionInfoFile(std::string fileName) { FVersionInfoFile = std::move(fileName); }

  protected:
    void FormShow() override;

  private:
    bool FUseVersionInfo = false;
    std::string FCompanyName;
    std::string FProductName;
    std::string FProductVersion;
    std::string FCopyright;
    std::string FVersionInfoFile;
};

}  // namespace fendrake

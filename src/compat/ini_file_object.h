#pragma once

#include "inifile.h"
#include "objects.h"

namespace fendrake {

// The settings file as an object of the object model, so that the window owning it
// releases it with FreeAndNilNested like its other objects.
class TIniFileObject : public TObject, public TIniFile {
  public:
    static TClass StaticClass();
    TClass ClassType() const override { return StaticClass(); }

    using TIniFile::TIniFile;
};

}  // namespace fendrake

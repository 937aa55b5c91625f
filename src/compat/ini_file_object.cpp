/*
 * Gives the settings-file object its own class identity under TObject.
 */
#include "ini_file_object.h"

namespace fendrake {

TClass TIniFileObject::StaticClass() {
    static const TClassInfo info{"TIniFile", TObject::StaticClass()};
    return &info;
}

}  // namespace fendrake

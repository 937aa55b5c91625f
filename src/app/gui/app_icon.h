#pragma once

#include <QIcon>
#include <QImage>

namespace fendrake {

// The program's icon: a database drum beside a script page, drawn for each size.
QIcon FendrakeIcon();
// The same drawing at one size, for the icon theme's files.
QImage DrawFendrakeIcon(int size);

}  // namespace fendrake

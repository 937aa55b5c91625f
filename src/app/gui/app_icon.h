#pragma once

#include <QIcon>

namespace fendrake {

// The program's icon: a database drum beside a script page, drawn for each size.
QIcon FendrakeIcon();

}  // namespace fendrake

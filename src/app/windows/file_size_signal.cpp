#include "file_size_signal.h"

namespace fendrake {

// Windows has no file-size signal: a write past a quota fails and is reported as such.
void IgnoreFileSizeSignal() {}

}  // namespace fendrake

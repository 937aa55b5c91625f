#pragma once

namespace fendrake {

// Ignores SIGXFSZ for the whole process, so that a write past the file-size limit
// fails with EFBIG and is reported as an output error instead of ending the program.
// Raises when the signal's disposition cannot be changed.
void IgnoreFileSizeSignal();

}  // namespace fendrake

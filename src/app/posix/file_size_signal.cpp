/*
 * Sets SIGXFSZ to be ignored, so a write past the file size limit fails with EFBIG instead of
 * ending the program; failure throws.
 */
#include "file_size_signal.h"

#include <signal.h>

#include <cerrno>
#include <cstring>

#include "exception.h"

namespace fendrake {

void IgnoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGXFSZ, &ignore, nullptr) != 0)
        throw Exception(std::string("cannot ignore SIGXFSZ: ") + std::strerror(errno));
}

}  // namespace fendrake

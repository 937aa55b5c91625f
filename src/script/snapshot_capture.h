#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fendrake {

class TADOConnection;

// The statement that copies one dictionary view into a snapshot: the columns the snapshot
// holds of it, and for the views that also hold other users' objects, only the rows the
// sections read.
struct TCaptureStatement {
    std::string view;
    std::string sql;
};

// One statement per table of the snapshot schema (samples/schema.sql), in its order.
std::vector<TCaptureStatement> CaptureStatements(const std::string& userName);

// Called after each view with the rows copied so far (and at its start with 0).
using TCaptureProgress = std::function<void(const std::string& view, size_t rows)>;

// Copies what the program reads of the user's dictionary, through the open connection,
// into a new snapshot at `target`: written to a temporary file beside it and renamed only
// when complete, so a failure leaves no snapshot (and raises why). An existing target is
// replaced only when `replace` says so (EInOutError otherwise). The ANSI code page must be
// UTF-8, so that texts arrive whole.
void CaptureSnapshot(TADOConnection& connection, const std::string& userName,
                     const std::filesystem::path& target, bool replace,
                     const TCaptureProgress& progress);

}  // namespace fendrake

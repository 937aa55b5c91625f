#pragma once

#include "connection.h"

namespace fendrake {

// Everything a run reads comes from one point in time: the database's read transaction,
// from construction (after logon) to destruction, however the run ends. A database
// without one, or one that refuses it, is read without it.
class TReadTransaction {
  public:
    explicit TReadTransaction(TADOConnection& connection);
    ~TReadTransaction();
    TReadTransaction(const TReadTransaction&) = delete;
    TReadTransaction& operator=(const TReadTransaction&) = delete;

    bool Active() const { return session_ != nullptr; }

  private:
    void Log(const std::string& sql) const;

    TADOConnection& connection_;
    TSessionBackend* session_ = nullptr;  // the session it began on, while it lasts
};

}  // namespace fendrake

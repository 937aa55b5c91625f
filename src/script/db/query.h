#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend.h"
#include "field.h"
#include "objects.h"

namespace fendrake {

class TADOConnection;

// A query on a connection. Rows are streamed: the query holds the current row and
// the one before it (and, after Prior, the one after), never the whole result.
class TADOQuery {
  public:
    explicit TADOQuery(TADOConnection& connection);
    ~TADOQuery();
    TADOQuery(const TADOQuery&) = delete;
    TADOQuery& operator=(const TADOQuery&) = delete;

    // The statement, one line per entry; the statement sent is the lines joined by CR LF.
    TStringList SQL;
    bool Prepared = false;

    bool Active() const { return cursor_ != nullptr; }
    void SetActive(bool value);
    void Open();
    void Close();

    void First();
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool IsEmpty() const { return Active() && empty_; }

    // Matched without regard to case; an unknown name raises EDatabaseError naming it.
    TField& FieldByName(const std::string& name);

  private:
    void Execute();
    void Load(const std::vector<TCellValue>& row);
    bool FetchNext(std::vector<TCellValue>& row);

    TADOConnection& connection_;
    std::unique_ptr<TCursorBackend> cursor_;
    std::vector<TField> fields_;
    std::vector<TCellValue> current_;
    std::optional<std::vector<TCellValue>> previous_;
    std::optional<std::vector<TCellValue>> ahead_;  // the row after the current one, after Prior
    long position_ = 0;
    bool eof_ = true;
    bool empty_ = true;
};

}  // namespace fendrake

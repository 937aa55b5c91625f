#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend.h"
#include "field.h"
#include "objects.h"
#include "statement_catalogue.h"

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

    // Puts the statement's Oracle lines into SQL; the query then sends the statement's
    // text for its database. Lines put into SQL by hand afterwards are sent as written.
    void SetStatement(TStatement statement);

    TADOConnection& Connection() const { return connection_; }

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
    void Load();
    bool FetchNext();

    // The text sent for the SQL lines: the catalogue statement's text for the database
    // while SQL still holds that statement, else the lines as written.
    std::string TextToSend(const TSessionBackend& session) const;

    TADOConnection& connection_;
    std::optional<TStatement> statement_;
    std::unique_ptr<TCursorBackend> cursor_;
    std::vector<TField> fields_;
    // The rows are swapped, never copied, so their buffers are reused row after row.
    std::vector<TCellValue> current_;
    std::vector<TCellValue> previous_;
    std::vector<TCellValue> ahead_;  // the row after the current one, after Prior
    std::vector<TCellValue> fetched_;
    bool hasPrevious_ = false;
    bool hasAhead_ = false;
    long position_ = 0;
    bool eof_ = true;
    bool empty_ = true;
};

}  // namespace fendrake

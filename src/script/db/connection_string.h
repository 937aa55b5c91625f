#pragma once

#include <string>

#include "backend.h"

namespace fendrake {

// "Provider=OraOLEDB.Oracle;Password=...;Persist Security Info=True;User ID=...;Data Source=..."
// A value that holds ";", "=", quotes, braces or outer blanks is put in double quotes
// (inner double quotes doubled), so that no typed text can add or change an attribute.
std::string BuildConnectionString(const std::string& password, const std::string& userId,
                                  const std::string& dataSource);

// Reads the attributes back; raises EDatabaseError for a malformed string. The
// error text never holds the password.
TLogonParams ParseConnectionString(const std::string& connectionString);

}  // namespace fendrake

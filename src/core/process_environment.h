#pragma once

#include <string>

namespace fendrake {

// Name of the user running the program, in the code page in force, or empty when the
// system has none.
std::string GetLogonUserName();

// Sets a variable of the process's environment, for libraries loaded later to read.
void SetEnvironmentValue(const std::string& name, const std::string& value);
void UnsetEnvironmentValue(const std::string& name);

}  // namespace fendrake

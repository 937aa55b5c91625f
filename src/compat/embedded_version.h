#pragma once

#include <optional>
#include <string>

namespace fendrake {

// The running program's own file.
std::string ProgramFileName();

// The version block embedded in a program file's version section, cut to its
// stated length; nullopt when the file is no ELF file, lacks the section or
// holds no well-formed block there.
std::optional<std::string> ReadEmbeddedVersionBlock(const std::string& fileName);

}  // namespace fendrake

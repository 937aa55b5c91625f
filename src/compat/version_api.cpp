/*
 * Answers the Windows-style version-information calls from the block embedded in an ELF program
 * file. GetVersionInfoValue chains them as an about box would: it gets the size, copies the block,
 * queries the translation, then queries the string under the path built from it.
 */
#include "version_api.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "embedded_version.h"
#include "exception.h"
#include "utils.h"
#include "version_block.h"

namespace fendrake {

uint32_t GetFileVersionInfoSizeA(const std::string& fileName) {
    const auto block = ReadEmbeddedVersionBlock(fileName);
    return block ? static_cast<uint32_t>(block->size()) : 0;
}

bool GetFileVersionInfoA(const std::string& fileName, uint32_t size, void* data) {
    const auto block = ReadEmbeddedVersionBlock(fileName);
    if (!block || data == nullptr) return false;
    // Copies at most size bytes, so a smaller buffer gets a truncated block while the call still
    // returns true.
    std::memcpy(data, block->data(), std::min<size_t>(size, block->size()));
    return true;
}

bool VerQueryValueA(const void* block, std::string_view subBlock, const void** buffer,
                    uint32_t* length) {
    const auto value = FindVersionValue(static_cast<const unsigned char*>(block), subBlock);
    *buffer = value ? value->data() : nullptr;
    *length = value ? static_cast<uint32_t>(value->size()) : 0;
    return value.has_value();
}

std::string GetVersionInfoValue(const std::string& fileName, int index) {
    if (index < 0 || static_cast<size_t>(index) >= VersionInfoKeys.size()) {
        throw Exception(Format("version key index %d out of range", index));
    }
    const uint32_t size = GetFileVersionInfoSizeA(fileName);
    if (size == 0) return {};
    std::vector<unsigned char> buffer(size);
    GetFileVersionInfoA(fileName, size, buffer.data());

    const void* value = nullptr;
    uint32_t length = 0;
    VerQueryValueA(buffer.data(), "\\VarFileInfo\\Translation", &value, &length);
    if (length == 0) throw Exception(Ansi("情報の取得に失敗しました"));
    // Only the first translation is used, with the language in the low 16 bits and the code page
    // in the high ones. So 0x04E40409 yields the prefix \StringFileInfo\040904E4\.
    const uint32_t translation = ReadVersionU32(static_cast<const unsigned char*>(value));
    const std::string path =
        Format("\\StringFileInfo\\%.4s%.4s\\", VersionHex4(translation & 0xFFFF).c_str(),
               VersionHex4(static_cast<uint16_t>(translation >> 16)).c_str()) +
        std::string(VersionInfoKeys[static_cast<size_t>(index)]);
    if (!VerQueryValueA(buffer.data(), path, &value, &length) || length == 0) return {};
    std::string text(static_cast<const char*>(value), length);
    // Stored values carry a NUL, which is cut here along with anything after it. Without one, find
    // gives npos and min keeps the whole text.
    text.resize(std::min(text.size(), text.find('\0')));
    return TrimBlanks(text);
}

std::string GetVersionInfoValue(int index) { return GetVersionInfoValue(ProgramFileName(), index); }

}  // namespace fendrake

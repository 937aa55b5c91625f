#pragma once

#include <array>

namespace fendrake::bench {

// What an application schema of the EBS kind names its tables after: a module prefix
// and a noun.
struct TModule {
    const char* prefix;
    const char* purpose;
};
struct TNoun {
    const char* plural;
    const char* singular;
};

extern const std::array<TModule, 16> kModules;
extern const std::array<TNoun, 24> kNouns;

// Comments in the languages this program's users write them in; all within CP932.
extern const std::array<const char*, 6> kJapaneseComments;

}  // namespace fendrake::bench

#pragma once

#include <gtest/gtest.h>

#include <string>

namespace fendrake::test {

// Names each case of a parameterised test after its `name` member, so that a failure
// says which case it was.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace fendrake::test

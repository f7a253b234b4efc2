// A variable of the process's environment, as text.
#pragma once

#include <cstdlib>
#include <string>

namespace ehoardy::platform {

// The variable's value; empty when it is not set.
inline std::string environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string{} : std::string(value);
}

}  // namespace ehoardy::platform

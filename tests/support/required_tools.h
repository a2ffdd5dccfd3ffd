#pragma once
// Some tests need a tool from outside the program: Qt's own translations,
// an X server with a window manager. Where one is missing they skip and say
// which, unless every tool the tests use was installed (the test command
// sets CIFRALA_TOOLS_INSTALLED=1 once it finds them all, as on CI): then a
// missing tool is a fault of the machine and the test fails.
#include <QtGlobal>

namespace cifrala::testing {

inline bool tools_installed() {
    return qEnvironmentVariableIntValue("CIFRALA_TOOLS_INSTALLED") == 1;
}

}  // namespace cifrala::testing

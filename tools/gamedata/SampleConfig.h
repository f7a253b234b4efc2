// A sample "hoconfig.dta": the sysop's settings as the set-up program would write them.
#pragma once

#include <string>

namespace ehoardy::gamedata {

// Seven lines ended by CR LF: two reserved, the two bulletin paths, the games a day, the
// make-up allowance, one reserved.
std::string sampleConfig();

}  // namespace ehoardy::gamedata

#pragma once

#include <string>

namespace ql {

// What a support request says about the machine.

std::string MachineModel();
std::string OperatingSystem();

}  // namespace ql

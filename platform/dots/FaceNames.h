#pragma once
// The faces the sheets name, as installed here: "MS Sans Serif" and "Times New Roman" do not
// exist on this system, and metric-compatible faces stand in for them.

#include <string>

std::string InstalledFaceName(const std::string& face);

#pragma once

#include <optional>
#include <string>

/// The value of the environment variable `name`, or nothing when it is unset
/// or empty.
std::optional<std::string> EnvironmentValue(const std::string& name);

#pragma once

#include <cstdint>
#include <string>

/// A one-colour square PNG of `size` pixels whose red value is `mark`, so a
/// test can tell which archive entry ended up in an icon slot.
std::string MarkedPng(int size, std::uint8_t mark);

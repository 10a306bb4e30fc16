/// Files that are not regular files, planted where a program expects one of its own.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace moru::test {

enum class SpecialFile { Fifo, Socket, Device };

/// Makes the folders on its way. A device reads and writes like /dev/null.
void plant(SpecialFile kind, const std::filesystem::path& at);

/// Every kind that this process may make: only a privileged one makes devices.
std::vector<SpecialFile> plantableKinds();

std::string_view nameOf(SpecialFile kind);

} // namespace moru::test

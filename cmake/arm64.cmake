set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Linked statically, so that qemu-aarch64 runs the programs without an ARM system root.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

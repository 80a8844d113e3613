# SPDX-License-Identifier: MIT
# Builds with clang and LLVM's own C++ library, libc++, the nearest here to the
# toolchain of macOS:
#   cmake -S . -B build-libcxx -DCMAKE_TOOLCHAIN_FILE=cmake/clang-libcxx.cmake -DZC_CORE_ONLY=ON
# Every C++ library linked in must be built against libc++ too, so GoogleTest
# comes from its sources (ZC_GTEST_SOURCE_DIR); `make test-libcxx` does this for
# the core and its tests.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -stdlib=libc++)

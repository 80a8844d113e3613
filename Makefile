# Two entry points for a newcomer: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
PKG_BUILD  ?= build-release
MINGW_BUILD  ?= build-mingw
LIBCXX_BUILD ?= build-libcxx
# Seconds each fuzz harness runs under `make fuzz`.
FUZZ_SECONDS ?= 60
CMAKE_ARGS ?=

.PHONY: all deps configure build run test test-asan test-mingw test-libcxx test-locale bench fuzz package \
        format format-check clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	@cmake --build $(BUILD)

run: build
	$(BUILD)/bin/zentorix-calculator

# ctest runs each GoogleTest suite as one test; --verbose prints every case's
# [ RUN ] and [ OK ] lines (prefixed with the test's number), passed or not.
# The sanitizer build, the core's other builds and the German-locale run come
# first, so the last line printed is ctest's summary of the plain build.
test: build test-asan test-mingw test-libcxx test-locale
	@ctest --test-dir $(BUILD) --verbose -j2

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZC_SANITIZE=ON $(CMAKE_ARGS)
	@cmake --build $(ASAN_BUILD)
	@ctest --test-dir $(ASAN_BUILD) --verbose -j2

# The core and core-tests alone (no Qt) with another compiler and C++ library,
# each with a GoogleTest built from Debian's sources by the same compiler:
# Windows (MinGW-w64, run under Wine in a prefix inside the build folder) and
# clang with libc++. The libc++ build also stands for Apple's arm64 toolchain,
# where long double is double: its extended precision is the portable type.
# Optimised as the plain build is (-O2, no debug information): at -O3, GCC 12
# warns falsely (-Wrestrict) inside the standard library's string code.
GTEST_SOURCES ?= /usr/src/googletest
CORE_ONLY = -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
            -DZC_CORE_ONLY=ON -DZC_GTEST_SOURCE_DIR=$(GTEST_SOURCES)
# One Wine server lasts the whole run, with Wine's own background programs
# started once by wineboot, away from ctest's pipes: left to start and stop
# with each program, a program starting as the last one's server exits can fail
# to reach it, and each start costs a second.
WINE       ?= /usr/lib/wine/wine64
WINESERVER ?= /usr/lib/wine/wineserver
test-mingw: deps
	@cmake -S . -B $(MINGW_BUILD) $(CORE_ONLY) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake $(CMAKE_ARGS)
	@cmake --build $(MINGW_BUILD)
	@export WINEPREFIX=$(abspath $(MINGW_BUILD))/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=; \
	  mkdir -p "$$WINEPREFIX"; \
	  $(WINESERVER) -p </dev/null >/dev/null 2>&1; \
	  $(WINE) wineboot </dev/null >/dev/null 2>&1; \
	  ctest --test-dir $(MINGW_BUILD) --verbose -j2; rc=$$?; \
	  $(WINESERVER) -k; exit $$rc

test-libcxx: deps
	@cmake -S . -B $(LIBCXX_BUILD) $(CORE_ONLY) -DCMAKE_TOOLCHAIN_FILE=cmake/clang-libcxx.cmake \
	  -DZC_PORTABLE_EXTENDED=ON $(CMAKE_ARGS)
	@cmake --build $(LIBCXX_BUILD)
	@ctest --test-dir $(LIBCXX_BUILD) --verbose -j2

# The window tests once more in a German locale (decimal comma), which
# scripts/install-deps.sh generates; refused rather than run in the C locale.
TEST_LOCALE = de_DE.UTF-8
test-locale: build
	@locale -a | grep -qix 'de_DE\.utf-\?8' || { echo "the locale $(TEST_LOCALE) is missing (make deps generates it)"; exit 1; }
	@LC_ALL=$(TEST_LOCALE) ctest --test-dir $(BUILD) -R '^ui-tests:' --verbose -j2

# Every C++ file in the project's own style (.clang-format).
SOURCES = git ls-files '*.cpp' '*.h'
format: deps
	@$(SOURCES) | xargs clang-format -i
format-check: deps
	@$(SOURCES) | xargs clang-format --dry-run -Werror

bench: build
	$(BUILD)/bin/calc-bench

# Coverage-guided fuzzing with libFuzzer; needs clang. New inputs found go to
# $(FUZZ_BUILD)/corpus/NAME; the seeds in fuzz/corpus/ are only read.
fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang (apt-get install clang)"; exit 1; }
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_FUZZ=ON $(CMAKE_ARGS)
	@cmake --build $(FUZZ_BUILD)
	@set -e; for h in float_engine int_engine tvm text rtf; do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$h; \
	  echo "== $$h: $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/bin/$$h-fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=10 \
	    $(FUZZ_BUILD)/corpus/$$h fuzz/corpus/$$h; \
	done

# The Debian package, from its own Release build (stripped, no tests) with Debian's
# hardening flags: $(BUILD)/zentorix-calculator_<version>_<arch>.deb
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	@cmake -S . -B $(PKG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZC_BUILD_TESTS=OFF -DZC_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" $(CMAKE_ARGS)
	@cmake --build $(PKG_BUILD)
	@cd $(PKG_BUILD) && cpack -G DEB -D CPACK_OUTPUT_FILE_PREFIX=$(abspath $(BUILD))

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PKG_BUILD) $(MINGW_BUILD) $(LIBCXX_BUILD)

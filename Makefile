# Zelvano: `make run` and `make test` are all a fresh Debian 12 machine needs (they install what is missing).
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
PORTABLE_BUILD ?= build-portable
BENCH_BUILD ?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# ON turns compiler warnings into errors (CI sets it).
WERROR     ?= OFF
# The compiler cache (tools/deps/build.txt), where it is installed. Paths inside this checkout are hashed relative
# to it, so a fresh clone anywhere finds what an earlier checkout compiled.
LAUNCHER   := $(if $(shell command -v ccache),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR   ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= true
# Each stage of `make test` reports its time (tools/stage_time.sh; STAGE_TIMES=FILE collects the lines).
TIMED      := tools/stage_time.sh
# Seconds per fuzz target: `make fuzz`, and the short run inside `make test`.
FUZZ_SECONDS      ?= 300
FUZZ_TEST_SECONDS ?= 30

.PHONY: all deps build run test test-asan test-portable fuzz-build fuzz test-fuzz bench package screenshots readme-screenshots lint \
        format check-format clean FORCE

all: build

deps:
	@$(TIMED) deps tools/install-deps.sh

# Each build folder remembers the arguments it was configured with; other arguments configure it again.
%/configure-args.txt: FORCE
	@mkdir -p $*
	@echo '$(CONFIGURE_ARGS)' | cmp -s - $@ || echo '$(CONFIGURE_ARGS)' >$@

$(BUILD)/build.ninja: CONFIGURE_ARGS = $(CMAKE_ARGS) -DZELVANO_WERROR=$(WERROR) $(LAUNCHER)
$(BUILD)/build.ninja: $(BUILD)/configure-args.txt
	$(TIMED) configure cmake -S . -B $(BUILD) -G Ninja $(CONFIGURE_ARGS)

build: deps $(BUILD)/build.ninja
	@$(TIMED) build cmake --build $(BUILD) -j $(JOBS)

# With a display: the app. Without one: screenshots in $(BUILD)/screenshots.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	    $(BUILD)/bin/zelvano; \
	else \
	    tools/screenshots.sh $(BUILD)/bin/zelvano $(BUILD)/screenshots; \
	fi

screenshots: build
	tools/screenshots.sh $(BUILD)/bin/zelvano $(BUILD)/screenshots

# The README's pictures in docs/screenshots/.
readme-screenshots: build
	tools/readme-screenshots.sh $(BUILD)/bin/zelvano docs/screenshots

test: build lint check-format test-asan test-portable test-fuzz
	@$(TIMED) tests ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The unit, view and soak tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
$(ASAN_BUILD)/build.ninja: CONFIGURE_ARGS = -DCMAKE_BUILD_TYPE=Debug -DZELVANO_SANITIZE=ON -DZELVANO_WERROR=$(WERROR) \
    -DZELVANO_QML_COMPILED=OFF $(LAUNCHER)
$(ASAN_BUILD)/build.ninja: $(ASAN_BUILD)/configure-args.txt
	$(TIMED) "sanitizer configure" cmake -S . -B $(ASAN_BUILD) -G Ninja $(CONFIGURE_ARGS)

test-asan: deps $(ASAN_BUILD)/build.ninja
	@$(TIMED) "sanitizer build" cmake --build $(ASAN_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	$(TIMED) "sanitizer tests" ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -L 'unit|views|soak'

# The application and the engine as a platform without the Linux desktop's libraries (D-Bus, GIO) builds them,
# with their unit and view tests. Only the unit tests run here: the library and the engine are built from the same
# sources in every configuration, and the view tests already run on QML loaded from source under the sanitizers;
# what this stage adds is that the configuration builds, links and runs.
$(PORTABLE_BUILD)/build.ninja: CONFIGURE_ARGS = $(CMAKE_ARGS) -DZELVANO_LINUX_DESKTOP=OFF -DZELVANO_WERROR=$(WERROR) \
    -DZELVANO_QML_COMPILED=OFF $(LAUNCHER)
$(PORTABLE_BUILD)/build.ninja: $(PORTABLE_BUILD)/configure-args.txt
	$(TIMED) "portable configure" cmake -S . -B $(PORTABLE_BUILD) -G Ninja $(CONFIGURE_ARGS)

test-portable: deps $(PORTABLE_BUILD)/build.ninja
	@$(TIMED) "portable build" cmake --build $(PORTABLE_BUILD) -j $(JOBS) --target unit_and_view_tests
	@$(TIMED) "portable tests" ctest --test-dir $(PORTABLE_BUILD) --output-on-failure -j $(JOBS) -L unit

# libFuzzer targets (tests/fuzz/), a clang build of their own; a finding fails the run and lands in
# $(FUZZ_BUILD)/findings/<target>/.
$(FUZZ_BUILD)/build.ninja: CONFIGURE_ARGS = $(LAUNCHER)
$(FUZZ_BUILD)/build.ninja: $(FUZZ_BUILD)/configure-args.txt
	CC=clang CXX=clang++ $(TIMED) "fuzz configure" cmake -S tests/fuzz -B $(FUZZ_BUILD) -G Ninja $(CONFIGURE_ARGS)

fuzz-build: deps $(FUZZ_BUILD)/build.ninja
	@$(TIMED) "fuzz build" cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

test-fuzz: fuzz-build
	@$(TIMED) "fuzz runs" tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_TEST_SECONDS)

# A build of its own with the engine's benchmark hooks, which the shipped build leaves out; no tests in it.
$(BENCH_BUILD)/build.ninja: CONFIGURE_ARGS = $(CMAKE_ARGS) -DZELVANO_BENCH_HOOKS=ON -DZELVANO_BUILD_TESTS=OFF \
    -DZELVANO_WERROR=$(WERROR) $(LAUNCHER)
$(BENCH_BUILD)/build.ninja: $(BENCH_BUILD)/configure-args.txt
	$(TIMED) "bench configure" cmake -S . -B $(BENCH_BUILD) -G Ninja $(CONFIGURE_ARGS)

bench: deps $(BENCH_BUILD)/build.ninja
	@$(TIMED) "bench build" cmake --build $(BENCH_BUILD) -j $(JOBS)
	bench/run.sh $(BENCH_BUILD)

# The Debian package (packaging/linux), written to $(BUILD)/zelvano_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# qmllint over every QML file of the module; a warning fails.
lint: build
	@$(TIMED) qmllint cmake --build $(BUILD) --target all_qmllint

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails when clang-format would change a tracked C++ file.
check-format: deps
	@git ls-files '*.cpp' '*.h' | $(TIMED) clang-format xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PORTABLE_BUILD) $(BENCH_BUILD)

FORCE:

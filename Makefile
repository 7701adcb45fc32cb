# Quenvaris Screen Capture: the commands a new machine needs.
#   make run   - install missing packages for building and running, build, start the program
#   make test  - install missing packages (the tests' too), build, run every test (unit, X11 and Wayland; docs/testing.md)
#   make deps  - install the missing Debian packages for building and running only
#   make test-deps - the same with the packages only the tests, benchmarks and long runs need
#   make bench - build and run the benchmarks on the current $DISPLAY (docs/performance.md)
#   make package - a Debian package (.deb) in the build folder (docs/installing.md)
#   make package-check - that package installed into a clean Debian 12 root and run there (docs/installing.md#make-package-check)
#   make fuzz / make sanitize / make soak - long runs, not part of make test (docs/hardening.md)
#   make stress-tests - the X11 tests 20 times in a row beside two CPU hogs (docs/testing.md#make-stress-tests)
#   make style10-tables - writes the style-10 pixel tables anew; fails when they differ from the committed ones
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps test-deps configure build build-all run test bench package package-check clean fuzz sanitize soak stress-tests style10-tables

all: build

deps:
	@tools/install-deps.sh run

test-deps:
	@tools/install-deps.sh run test

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program (its executable, window module and clipboard keeper), not
# the tests and tools that a configured build folder also holds.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target quenvaris-screen-capture
	./$(BUILD)/bin/quenvaris-screen-capture

# The program with its tests and benchmarks. A build folder that `make run`
# configured found no GoogleTest; configuring it again once the tests'
# packages are in finds it and adds the tests.
build-all: test-deps configure
	cmake $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: build-all
	cd $(BUILD) && ctest --output-on-failure --timeout 300

bench: build-all
	tools/run-benchmarks.sh $(BUILD)/bin

package: build-all
	cd $(BUILD) && cpack -G DEB

# A long run, not part of make test: the package on a fresh system, with
# its Depends alone (debootstrap, as root).
package-check: package
	tools/package-check.sh $(BUILD)

clean:
	rm -rf $(BUILD)

FUZZ_SECONDS ?= 600
fuzz: test-deps
	tools/run-fuzzer.sh build-fuzz $(FUZZ_SECONDS)

sanitize: test-deps
	nice -n 15 tools/run-sanitized-tests.sh build-sanitize

soak: build-all
	tools/soak.sh $(BUILD)/bin

STRESS_ROUNDS ?= 20
stress-tests: test-deps
	tools/stress-x11-tests.sh $(STRESS_ROUNDS)

# The pill look's pictures are generated C++ data: written anew here, and any
# difference from what is committed is shown and fails the target.
STYLE10_TABLES = src/button/render/style10_normal.cpp src/button/render/style10_hot.cpp src/button/render/style10_pressed.cpp
style10-tables:
	python3 tools/make-style10-images.py
	git diff --exit-code -- $(STYLE10_TABLES)

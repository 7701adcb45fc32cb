# Quenvaris Screen Capture: the commands a new machine needs.
#   make run   - install missing packages, build, start the program
#   make test  - install missing packages, build, run every test (unit and X11)
#   make deps  - install the missing Debian packages only
#   make bench - build and run the benchmarks on the current $DISPLAY
#   make fuzz / make sanitize / make soak - long runs, not part of make test (README: Hardening)
#   make stress-tests - the X11 tests 20 times in a row beside two CPU hogs (README: Tests)
BUILD ?= build
JOBS ?= $(shell nproc)
# Rebuilds in several work trees share compiled objects through ccache when it is there.
CCACHE := $(shell command -v ccache 2>/dev/null)
LAUNCHER := $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE),)

.PHONY: all deps configure build run test bench clean fuzz sanitize soak stress-tests

all: build

deps:
	@tools/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/quenvaris-screen-capture

test: build
	cd $(BUILD) && ctest --output-on-failure --timeout 300

bench: build
	tools/run-benchmarks.sh $(BUILD)/bin

clean:
	rm -rf $(BUILD)

FUZZ_SECONDS ?= 600
fuzz: deps
	tools/run-fuzzer.sh build-fuzz $(FUZZ_SECONDS)

sanitize: deps
	nice -n 15 tools/run-sanitized-tests.sh build-sanitize

soak: build
	tools/soak.sh $(BUILD)/bin

STRESS_ROUNDS ?= 20
stress-tests: deps
	tools/stress-x11-tests.sh $(STRESS_ROUNDS)

# Wraps CMake: `make` builds, `make run` starts manuscript1, `make test` runs every test
# in the normal build and in the sanitizer build, then each fuzz target for a short while.
# By hand: `make fuzz` fuzzes longer, `make bench` measures the viewer beside less in tmux.
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
FUZZ_CI_SECONDS ?= 20
FUZZ_SECONDS ?= 600

.PHONY: all build run test setup clean fuzz fuzz-build bench

all: build

setup:
	@bash scripts/setup.sh

# Every configure waits for the set-up, also under make -j (order-only: the set-up
# runs once per make, and a cache that exists is not configured again).
$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON

$(FUZZ_BUILD)/CMakeCache.txt: | setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/manuscript1

fuzz-build: setup $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) --target fuzz_targets -j $(JOBS)

test: build $(ASAN_BUILD)/CMakeCache.txt fuzz-build
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	bash scripts/fuzz.sh $(FUZZ_CI_SECONDS) $(FUZZ_BUILD)

fuzz: fuzz-build
	bash scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_BUILD)

bench: build
	bash tests/bench/terminal/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

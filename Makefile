# The two set-up commands: `make run` and `make test`. Everything else is a
# building block for them.

BUILD_DIR      ?= build
ASAN_BUILD_DIR ?= build-asan
FUZZ_BUILD_DIR ?= build-fuzz
JOBS           ?= $(shell nproc)
FUZZ_SECONDS   ?= 60
CMAKE_FLAGS    ?=

.PHONY: run demo test deps-run deps-test build build-asan unit-tests asan-tests fuzz bench clean

run: deps-run build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "No display found: starting under Xvfb is possible with xvfb-run -a $(BUILD_DIR)/src/quilvane"; fi
	$(BUILD_DIR)/src/quilvane

# The program against its built-in sample marketplace: no internet needed.
demo: deps-run build
	$(BUILD_DIR)/src/quilvane --demo

test: deps-test build unit-tests build-asan asan-tests fuzz

deps-run:
	@scripts/install-deps.sh run

deps-test:
	@scripts/install-deps.sh test

build:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-asan:
	cmake -S . -B $(ASAN_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)

unit-tests:
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Leak checking stays on; Qt's own one-time allocations are listed in the
# suppression file.
asan-tests:
	cd $(ASAN_BUILD_DIR) && \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j $(JOBS)

fuzz:
	@if [ -f fuzz/CMakeLists.txt ]; then \
	    CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	        -DQV_BUILD_FUZZ=ON -DQV_BUILD_BENCH=OFF $(CMAKE_FLAGS) && \
	    cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_targets && \
	    scripts/run-fuzzers.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS); \
	else echo "No fuzz targets yet"; fi

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR)

# Tarvo: `make run` builds and starts the window, `make test` builds and runs every test.
BUILD      ?= build
WIN_BUILD  ?= build-win
JOBS       ?= 2
EDITION    ?= cs
FUZZ_SECONDS ?= 30
ARGS       ?=
BUILD_TYPE ?= RelWithDebInfo
# Warnings in the project's own code stop the build (GCC and mingw-w64).
WERROR     ?= ON

.PHONY: all deps build run test test-sanitized test-windows windows bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTARVO_WERROR=$(WERROR) -DTARVO_EDITION=$(EDITION) >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: Tarvo is a desktop window and needs one."; \
	  echo "Without a desktop, start it in a virtual X server:"; \
	  echo "  xvfb-run -a -s '-screen 0 1280x800x24' $(BUILD)/tarvo $(ARGS)"; \
	  exit 1; \
	fi
	$(BUILD)/tarvo $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	@$(MAKE) --no-print-directory test-sanitized
	@$(MAKE) --no-print-directory test-windows

# The Windows programs, cross-built with mingw-w64 and statically linked, and their zip.
windows: deps
	@cmake -S . -B $(WIN_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -DTARVO_WERROR=$(WERROR) \
	  -DTARVO_EDITION=$(EDITION) >/dev/null
	@cmake --build $(WIN_BUILD) -j$(JOBS)
	@scripts/pack-windows.sh $(WIN_BUILD) dist/tarvo-windows-x64.zip

# The Windows core and form-model tests, the front end's own and the end-to-end test, under Wine; the
# Windows programs are built first when missing or out of date.
test-windows: windows
	@cd $(WIN_BUILD) && ctest --output-on-failure

# The core and form-model tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitized: deps
	@cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZE=ON -DTARVO_WERROR=$(WERROR) -DTARVO_GUI=OFF >/dev/null
	@cmake --build $(BUILD)-asan -j$(JOBS)
	@cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j$(JOBS)

bench: deps
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DTARVO_BENCH=ON -DTARVO_TESTS=OFF >/dev/null
	@cmake --build $(BUILD)-bench -j$(JOBS)
	@QT_QPA_PLATFORM=offscreen $(BUILD)-bench/bench/tarvo_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_FUZZ=ON -DTARVO_GUI=OFF -DTARVO_TESTS=OFF >/dev/null
	@cmake --build $(BUILD)-fuzz -j$(JOBS)
	@scripts/run-fuzzers.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-bench $(BUILD)-fuzz $(WIN_BUILD) dist

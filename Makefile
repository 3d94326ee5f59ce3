# The two entry points of a fresh machine: `make run` and `make test`.
# Each installs what is missing, configures, builds and runs.
TEST_PRESET ?= dev
# With a display `make run` opens the game's window; without one it runs headless for 5 s and says so.
ifeq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)),)
RUN_ARGS ?= --headless --seconds 5
RUN_NOTE = make run: no display (DISPLAY and WAYLAND_DISPLAY are not set): the game runs headless for 5 s
else
RUN_ARGS ?= --window
RUN_NOTE = make run: opening the game's window (close it to quit)
endif
JOBS ?= $(shell nproc)

.PHONY: run test bench deps

deps:
	@scripts/install-deps

run: deps
	cmake --preset release
	cmake --build --preset release --target zr -j $(JOBS)
	@echo "$(RUN_NOTE)"
	./build/release/zr $(RUN_ARGS)

test: deps
	cmake --preset $(TEST_PRESET)
	cmake --build --preset $(TEST_PRESET) -j $(JOBS)
	ctest --preset $(TEST_PRESET) -j $(JOBS) --output-log build/$(TEST_PRESET)/ctest.log

bench: deps
	cmake --preset release
	cmake --build --preset release --target zr_bench -j $(JOBS)
	./build/release/zr_bench

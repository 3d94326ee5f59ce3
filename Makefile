# The two entry points of a fresh machine: `make run` and `make test`.
# Each installs what is missing, configures, builds and runs.
TEST_PRESET ?= dev
RUN_ARGS ?= --headless --seconds 5
JOBS ?= $(shell nproc)

.PHONY: run test bench deps

deps:
	@scripts/install-deps

run: deps
	cmake --preset release
	cmake --build --preset release --target zr -j $(JOBS)
	./build/release/zr $(RUN_ARGS)

test: deps
	cmake --preset $(TEST_PRESET)
	cmake --build --preset $(TEST_PRESET) -j $(JOBS)
	ctest --preset $(TEST_PRESET) -j $(JOBS) --output-log build/$(TEST_PRESET)/ctest.log

bench: deps
	cmake --preset release
	cmake --build --preset release --target zr_bench -j $(JOBS)
	./build/release/zr_bench

# The two commands of the README. Each installs the Debian packages that are
# missing, configures and builds, then runs the program or every test.
PRESET ?= default
JOBS ?= $(shell nproc)
BUILD_DIR = $(if $(filter asan,$(PRESET)),build-asan,build)

.PHONY: run test deps build clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)

clean:
	rm -rf build build-asan build-fuzz

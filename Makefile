# The two commands of the README. Each installs the Debian packages that are
# missing and configures the build; `make run` then builds only what the
# program needs and starts it, `make test` builds everything and runs every
# test.
PRESET ?= default
JOBS ?= $(shell nproc)
BUILD_DIR = $(if $(filter default,$(PRESET)),build,build-$(PRESET))
# What the program needs to run: itself, the demo set (media, fonts,
# catalogues and settings), and the setup launcher it starts when its folder
# cannot be written (with the install script and the user guide).
RUN_TARGETS = Wimbel2 demo-media demo-data Installer

SHELL := /bin/bash
.SHELLFLAGS := -o pipefail -c

.PHONY: run test deps configure build build-program clean

deps:
	@bash scripts/install-deps.sh

# Configured once; after that the build itself notices a changed
# CMakeLists.txt and configures again.
configure: deps
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake --preset $(PRESET) -DWIMBEL2_DEMO_JOBS=$(JOBS) >/dev/null

# Nothing is said when there is nothing to do: the build tool's own notes
# (the check of the source folders, "no work to do") are left out.
QUIET_BUILD = cmake --build --preset $(PRESET) -j $(JOBS) $(1) \
  | { grep -v -e '^ninja: no work to do\.$$' -e '^\[[0-9/]*\] Re-checking globbed directories\.\.\.$$' || true; }

build: configure
	@$(call QUIET_BUILD)

build-program: configure
	@$(call QUIET_BUILD,--target $(RUN_TARGETS))

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

run: build-program
	@bash scripts/run.sh $(BUILD_DIR)

clean:
	rm -rf build build-ci build-asan build-fuzz build-demo

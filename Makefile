# The two commands of the README. Each installs the Debian packages that are
# missing and configures the build; `make run` then builds only what the
# program needs and starts it, `make test` builds everything and runs every
# test.
#
# `make run` builds in its own folder with the run preset (build-run/: each
# library compiled as a few unity chunks, no debug information), the
# quickest first build; `make test` and `make build` use PRESET (build/ by
# default: each file compiled on its own, quick to rebuild after an edit).
# PRESET=NAME on the command line makes `make run` use that preset too.
PRESET ?= default
RUN_PRESET ?= $(if $(filter command line,$(origin PRESET)),$(PRESET),run)
JOBS ?= $(shell nproc)
build_dir = $(if $(filter default,$(1)),build,build-$(1))
BUILD_DIR = $(call build_dir,$(PRESET))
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
CONFIGURE = [ -f $(call build_dir,$(1))/build.ninja ] || cmake --preset $(1) -DWIMBEL2_DEMO_JOBS=$(JOBS) >/dev/null

configure: deps
	@$(call CONFIGURE,$(PRESET))

# Nothing is said when there is nothing to do: the build tool's own notes
# (the check of the source folders, "no work to do") are left out.
QUIET_BUILD = cmake --build --preset $(1) -j $(JOBS) $(2) \
  | { grep -v -e '^ninja: no work to do\.$$' -e '^\[[0-9/]*\] Re-checking globbed directories\.\.\.$$' || true; }

build: configure
	@$(call QUIET_BUILD,$(PRESET))

build-program: deps
	@$(call CONFIGURE,$(RUN_PRESET))
	@$(call QUIET_BUILD,$(RUN_PRESET),--target $(RUN_TARGETS))

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

run: build-program
	@bash scripts/run.sh $(call build_dir,$(RUN_PRESET))

clean:
	rm -rf build build-run build-ci build-asan build-fuzz build-demo

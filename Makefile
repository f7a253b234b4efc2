# The two commands of the quick start: `make run` and `make test`; `make install DIR=...`.
JOBS ?= $(shell nproc)
BUILD := build
SANITIZED := build-san
# The player's game folder of `make run`: outside the build folders, so that its league and
# settings outlive rebuilds and `make clean` (git ignores it).
PLAY := play
# The game folder `make install` lays out or upgrades (PREFIX= says the same).
DIR ?= $(PREFIX)

.PHONY: run install deb configure programs test fault fuzz deps build sanitized bench format format-check tidy clean

deps:
	@bash scripts/install-deps.sh

build: configure
	cmake --build $(BUILD) -j $(JOBS)

sanitized: deps
	cmake -S . -B $(SANITIZED) -DCMAKE_BUILD_TYPE=Debug -DEHOARDY_SANITIZE=ON -DEHOARDY_BENCH=OFF \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(SANITIZED) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

# The programs and the game data alone: no tests, no benchmarks.
programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target game_programs

run: programs
	cmake --install $(BUILD) --prefix $(PLAY)
	cd $(PLAY) && ./ehoardy LOCAL

install: programs
	@test -n "$(DIR)" || { echo "Say where the game folder is: make install DIR=/path/to/game"; exit 2; }
	cmake --install $(BUILD) --prefix "$(DIR)"

# The Debian package hoardy_VERSION_ARCH.deb in $(BUILD)/deb (scripts/make-deb.sh), checked by
# lintian.
deb: programs
	@deb=$$(bash scripts/make-deb.sh $(BUILD) $(BUILD)/deb) && lintian --fail-on error "$$deb" && echo "$$deb"

# Every test, the fault tests (label "fault", tests/fault/README.md) with their few rounds of
# several nodes included; and the gates: the formatting, both builds with warnings as errors,
# clang-tidy. Each gate fails the run with the file and line of what it found.
test: format-check build sanitized tidy
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS)

# The long fault run: the same tests with FAULT_ROUNDS rounds of the multi-node tests (and as
# many pairs of serial callers) in both builds, and their figures.
FAULT_ROUNDS ?= 50
fault: build sanitized
	ROUNDS=$(FAULT_ROUNDS) JOBS=$(JOBS) bash tests/fault/run-fault.sh $(BUILD)
	ROUNDS=$(FAULT_ROUNDS) JOBS=$(JOBS) bash tests/fault/run-fault.sh $(SANITIZED)

# The fuzz targets of what the program reads, in their own clang build: FUZZ_RUNS inputs each,
# FUZZ_PARALLEL targets at a time (tests/fuzz/README.md).
FUZZ_RUNS ?= 100000
FUZZ_PARALLEL ?= 1
fuzz: deps
	FUZZ_RUNS=$(FUZZ_RUNS) FUZZ_PARALLEL=$(FUZZ_PARALLEL) FUZZ_JOBS=$(JOBS) \
		bash tests/fuzz/run-fuzz.sh build-fuzz

bench: build
	bash bench/run-all.sh $(BUILD)

# Every C++ file of the project, as .clang-format has it: `make format` formats them in place,
# `make format-check` fails on any difference, naming its file and line.
FORMATTED := find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0
format:
	$(FORMATTED) | xargs -0 clang-format -i

format-check: deps
	$(FORMATTED) | xargs -0 clang-format --dry-run --Werror

# clang-tidy (.clang-tidy) over the sources of src/ and tools/, with the build's compile
# database.
tidy: configure
	bash scripts/tidy.sh $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZED) build-fuzz

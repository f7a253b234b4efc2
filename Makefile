# The two commands of the quick start: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD := build
SANITIZED := build-san

.PHONY: run test fault fuzz deps build sanitized bench format clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

sanitized: deps
	cmake -S . -B $(SANITIZED) -DCMAKE_BUILD_TYPE=Debug -DEHOARDY_SANITIZE=ON -DEHOARDY_BENCH=OFF
	cmake --build $(SANITIZED) -j $(JOBS)

run: build
	cd $(BUILD)/game && ./ehoardy LOCAL

# The fault tests (label "fault", tests/fault/README.md) are left out until the league's file
# steps are made safe; `make fault` runs them.
test: build sanitized
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE fault
	ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS) -LE fault

fault: build sanitized
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L fault
	ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS) -L fault

# The fuzz targets of the parsers in their own clang build, FUZZ_RUNS inputs each.
FUZZ_RUNS ?= 100000
fuzz: deps
	FUZZ_RUNS=$(FUZZ_RUNS) FUZZ_JOBS=$(JOBS) bash tests/fuzz/run-fuzz.sh build-fuzz

bench: build
	bash bench/run-all.sh $(BUILD)

format:
	find src tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZED) build-fuzz

# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: deps configure build program run test format-check fuzz clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what the program needs; the tests are built by `make test`.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target Varnomet

run: program
	$(BUILD)/app/Varnomet

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) format-check
	$(MAKE) fuzz

# The C++ sources as .clang-format lays them out; skipped where clang-format is
# not installed.
format-check:
	bash scripts/check-format.sh

fuzz: deps
	bash fuzz/run.sh

clean:
	rm -rf $(BUILD) build-fuzz

# The two commands of the README: `make run` and `make test`.
BUILD ?= build
RELEASE_BUILD ?= build-release
JOBS  ?= $(shell nproc)
# Where the program is developed, warnings in our own code are errors.
CMAKE_OPTIONS = -DVARNOMET_WERROR=ON

.PHONY: deps configure build program run test test-release format-check fuzz clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_OPTIONS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what the program needs; the tests are built by `make test`.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target Varnomet

run: program
	$(BUILD)/app/Varnomet

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-release
	$(MAKE) format-check
	$(MAKE) fuzz

# The Release build type as well, in a folder of its own: the optimiser sees
# more there, and the compiler warns about other things.
test-release: deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_OPTIONS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	cd $(RELEASE_BUILD) && ctest --output-on-failure -j $(JOBS)

# The C++ sources as .clang-format lays them out; skipped where clang-format is
# not installed.
format-check:
	bash scripts/check-format.sh

fuzz: deps
	bash fuzz/run.sh

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) build-fuzz

# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: deps configure build program run test fuzz clean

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
	$(MAKE) fuzz

fuzz: deps
	bash fuzz/run.sh

clean:
	rm -rf $(BUILD) build-fuzz

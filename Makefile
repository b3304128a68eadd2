# Two entry points for a newcomer: `make run` and `make test`.
JOBS ?= $(shell nproc)
GEN  := -G Ninja

.PHONY: deps build run test bench fuzz clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B build $(GEN) -DCMAKE_BUILD_TYPE=Release -DKALLENDRA_TESTS=OFF
	cmake --build build -j $(JOBS)

run: build
	@if [ -x build/bin/kallendra ]; then cd build/bin && ./kallendra; \
	else cd build/bin && ./kallendra-sim --help; fi

test: deps
	cmake -S . -B build-test $(GEN) -DCMAKE_BUILD_TYPE=Debug -DKALLENDRA_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DKALLENDRA_TESTS=OFF -DKALLENDRA_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*; do [ -x "$$b" ] && "$$b"; done

# The long fuzz runs (clang's libFuzzer): every target FUZZ_SECONDS from its seed corpus.
FUZZ_SECONDS ?= 600
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALLENDRA_FUZZ=ON \
	  -DKALLENDRA_TESTS=OFF -DKALLENDRA_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build build-fuzz -j $(JOBS)
	cmake --build build-fuzz --target fuzz

clean:
	rm -rf build build-test build-bench build-fuzz

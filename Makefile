# Two entry points for a newcomer: `make run` and `make test`.
JOBS ?= $(shell nproc)
GEN  := -G Ninja

.PHONY: deps build run test bench clean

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

clean:
	rm -rf build build-test build-bench

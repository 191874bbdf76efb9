# The three commands. Each installs missing Debian packages first.
.PHONY: run test build setup format

run: setup
	cmake --preset release
	cmake --build build --target bedside
	build/bedside

build: setup
	cmake --preset release
	cmake --build build --target bedside playtest

test: setup
	cmake --preset release
	cmake --build build
	ctest --test-dir build --parallel $(shell nproc) --output-on-failure

setup:
	@tools/setup.sh

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

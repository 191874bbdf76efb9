# The three commands. Each installs missing Debian packages first.
.PHONY: run test build setup format arm64 arm64-test arm64-long-test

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

# The same game for 64-bit ARM, built with the cross compiler against Debian's arm64 libraries, which are unpacked
# into build-arm64/sysroot, and its tests run under qemu-user; one of them plays a game on both builds and compares
# the saves. ARM64_LABELS picks the tests, ARM64_SKIP leaves out those whose names it matches, and ARM64_JOBS says how
# many run at once. Two tests start the real program themselves, which qemu-user cannot do without binfmt_misc. The
# long playthroughs take many minutes each under qemu, so they are left to arm64-long-test.
ARM64_LABELS ?= engine|render|platform|kit|game|world|arm64
ARM64_SKIP ?= ProgramTest\.|KillTest\.|LongPlaythrough
ARM64_JOBS ?= $(shell nproc)

arm64: setup
	tools/arm64/sysroot.sh build-arm64/sysroot
	cmake --preset arm64
	cmake --build build-arm64

arm64-test: arm64
	cmake --preset release
	cmake --build build --target playtest
	ctest --test-dir build-arm64 --parallel $(ARM64_JOBS) --output-on-failure --label-regex '^($(ARM64_LABELS))$$' \
	  $(if $(ARM64_SKIP),--exclude-regex '$(ARM64_SKIP)')

arm64-long-test: arm64
	ctest --test-dir build-arm64 --parallel $(ARM64_JOBS) --output-on-failure --label-regex '^($(ARM64_LABELS))$$' \
	  --tests-regex 'LongPlaythrough'

setup:
	@tools/setup.sh

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

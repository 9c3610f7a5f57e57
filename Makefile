# The everyday commands; each installs what it needs first.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLURVIK_WERROR=ON

.PHONY: run test screenshot bench configure

configure:
	tools/install-deps build
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

run: configure
	tools/install-deps run
	cmake --build $(BUILD) --target lurvik
	$(BUILD)/app/lurvik

test: configure
	tools/install-deps test
	cmake --build $(BUILD)
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

screenshot: configure
	tools/install-deps run screenshot
	cmake --build $(BUILD) --target lurvik
	tools/screenshot $(BUILD)/app/lurvik docs/main-window.png

bench:
	tools/install-deps build run screenshot
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLURVIK_WERROR=ON -DLURVIK_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench --target lurvik_bench
	bench/run $(BUILD)-bench/bench/lurvik_bench 2>/dev/null

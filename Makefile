# The everyday commands; each installs what it needs first.
# A step of a recipe fails when any command of a pipe in it does.
SHELL := /bin/bash
.SHELLFLAGS := -o pipefail -ec
BUILD ?= build
# The Debian architecture the package and the emulated tests are for: this
# machine's, or another that Debian builds for (arm64, armhf, i386), whose
# packages are then installed beside this machine's.
NATIVE_ARCH := $(shell dpkg --print-architecture)
ARCH ?= $(NATIVE_ARCH)
HOST_DIST := $(shell . /etc/os-release && echo $$VERSION_CODENAME)
# Every time stamp a build writes is the last commit's, so that the same
# commit gives the same bytes.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
export SOURCE_DATE_EPOCH
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=None -DLURVIK_WERROR=ON
# The program is run, tested and measured as the package builds it: with the
# flags of debian/buildflags.mk, which cmake takes from the environment when
# it first configures a build folder. The preprocessor's go in with the
# compiler's, as debhelper does.
# A failure to print them stops the build, which would go on without them.
WITH_PACKAGE_FLAGS = flags=$$($(MAKE) -s --no-print-directory -f debian/buildflags.mk) && eval "$$flags" \
	&& CXXFLAGS="$$CPPFLAGS $$CXXFLAGS"
FUZZ_SECONDS ?= 300
# Marks a folder the build made that is no CMake tree, for make clean.
BUILD_MARK = .made-by-lurvik-make
CTEST = ctest --output-on-failure -j$$(nproc) --test-dir
# The program alone, without the tests and the tools they need, in a folder
# of its own: configured into the tests' folder, it would leave their
# programs there unbuilt.
PROGRAM = $(BUILD)-program
CONFIGURE_PROGRAM = $(WITH_PACKAGE_FLAGS) cmake -S . -B $(PROGRAM) -G Ninja $(CMAKE_FLAGS) -DBUILD_TESTING=OFF
# The plain suite built for ARCH, another architecture than this machine's,
# with the package's flags for it and Debian's cross compilers, and run
# under qemu-user (i386 runs as it is on amd64).
# The architecture's names come from dpkg-architecture as the recipe runs,
# after install-deps has installed it on a fresh machine.
EMULATOR = $(if $(filter i386,$(ARCH)),,qemu-$$DEB_HOST_GNU_CPU-static)
CONFIGURE_EMULATED = architecture=$$(dpkg-architecture -a$(ARCH) -s 2>/dev/null) && eval "$$architecture" \
	&& $(WITH_PACKAGE_FLAGS) cmake -S . -B $(BUILD)-$(ARCH) -G Ninja $(CMAKE_FLAGS) -DBUILD_TESTING=ON -DLURVIK_HARDENED=ON \
	-DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=$$DEB_HOST_GNU_CPU -DCMAKE_C_COMPILER=$$DEB_HOST_GNU_TYPE-gcc \
	-DCMAKE_CXX_COMPILER=$$DEB_HOST_GNU_TYPE-g++ -DPKG_CONFIG_EXECUTABLE=/usr/bin/$$DEB_HOST_GNU_TYPE-pkg-config \
	-DCMAKE_CROSSCOMPILING_EMULATOR=$(EMULATOR)
# The fuzz targets, each to run for $(1) seconds.
configure_fuzz = CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLURVIK_WERROR=ON -DLURVIK_FUZZ=ON \
	-DLURVIK_FUZZ_SECONDS=$(1)

.PHONY: run test test-as-built test-sanitized test-fuzzed ci clean clean-cache test-emulated screenshot bench bench-windows fuzz package windows test-windows screenshot-windows release release-check release-files-deb release-files-windows

run:
	tools/install-deps build run
	$(CONFIGURE_PROGRAM)
	cmake --build $(PROGRAM) --target lurvik
	$(PROGRAM)/app/lurvik

# The tests in three trees, one after another: the suite as built, the
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer (leaks
# checked too), and the fuzz targets for a short run.
test:
	$(MAKE) --no-print-directory test-as-built
	$(MAKE) --no-print-directory test-sanitized
	$(MAKE) --no-print-directory test-fuzzed

test-as-built:
	tools/install-deps build test
	$(WITH_PACKAGE_FLAGS) cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DBUILD_TESTING=ON -DLURVIK_HARDENED=ON
	cmake --build $(BUILD)
	$(CTEST) $(BUILD)

test-sanitized:
	tools/install-deps build test
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLURVIK_WERROR=ON -DLURVIK_SANITIZE=ON
	cmake --build $(BUILD)-asan
	$(CTEST) $(BUILD)-asan

test-fuzzed:
	tools/install-deps build test
	$(call configure_fuzz,30)
	cmake --build $(BUILD)-fuzz
	$(CTEST) $(BUILD)-fuzz

test-emulated:
	@[[ $(ARCH) != $(NATIVE_ARCH) ]] || { echo "make test-emulated: ARCH names the architecture to build for (arm64, say), not this machine's" >&2; exit 2; }
	tools/install-deps --arch $(ARCH) build test-emulated
	$(CONFIGURE_EMULATED)
	cmake --build $(BUILD)-$(ARCH)
	$(CTEST) $(BUILD)-$(ARCH)

fuzz:
	tools/install-deps build test
	$(call configure_fuzz,$(FUZZ_SECONDS))
	cmake --build $(BUILD)-fuzz
	$(CTEST) $(BUILD)-fuzz --timeout $$(( $(FUZZ_SECONDS) + 120 ))

screenshot:
	tools/install-deps build run screenshot
	$(CONFIGURE_PROGRAM)
	cmake --build $(PROGRAM) --target lurvik
	tools/screenshot $(PROGRAM)/app/lurvik docs/main-window.png
	tools/screenshot $(PROGRAM)/app/lurvik docs/main-window-scale-2.png 2

bench:
	tools/install-deps build run bench
	$(WITH_PACKAGE_FLAGS) cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=None -DLURVIK_WERROR=ON -DLURVIK_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench --target lurvik_bench startup_floor
	bench/measure $(BUILD)-bench/bench/lurvik_bench

# The Debian source package and the binary ones (lurvik and lurvik-dbgsym)
# for ARCH, built for Debian DIST (bookworm or trixie: this machine's release
# unless named) as Debian's buildds build them, by tools/build-package
# (sbuild, in a fresh system of DIST unpacked for the build, without network
# or root), and checked there by lintian and by blhc on the build's log; from
# a copy of the tree in $(PACKAGE_DIR)/, where they land with that log.
DIST ?= $(HOST_DIST)
PACKAGE_DIR = $(BUILD)-release$(if $(filter-out $(NATIVE_ARCH),$(ARCH)),-$(ARCH))$(if $(filter-out $(HOST_DIST),$(DIST)),-$(DIST))
package:
	tools/install-deps package
	rm -rf $(PACKAGE_DIR)
	mkdir -p $(PACKAGE_DIR)/lurvik
	touch $(PACKAGE_DIR)/$(BUILD_MARK)
	# The tree's entries are named, not read through the folder: another
	# build making its own folder here (the release's other architecture's)
	# changes the folder while tar reads it, and tar fails.
	find . -mindepth 1 -maxdepth 1 ! -name .git ! -name 'build*' ! -name release -print0 \
	    | tar -c -f $(PACKAGE_DIR)/source.tar --exclude-vcs --exclude='./$(BUILD)*' --exclude=__pycache__ --null -T -
	tar -x -f $(PACKAGE_DIR)/source.tar -C $(PACKAGE_DIR)/lurvik
	rm $(PACKAGE_DIR)/source.tar
	tools/build-package --dist $(DIST) --arch $(ARCH) $(PACKAGE_OPTIONS) $(PACKAGE_DIR)/lurvik

# Windows, cross-built with MinGW-w64 against a static Qt that
# tools/build-qt-windows builds once into a cache: lurvik.exe and its installer.
# Qt's toolchain file chains to the MinGW one where that was when Qt was
# built; it is named where it is now, so that the cache can move.
WINDOWS_CONFIGURE = qt=$$(tools/build-qt-windows) && cmake -S . -G Ninja -DCMAKE_BUILD_TYPE=Release -DLURVIK_WERROR=ON \
	-DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake -DQT_CHAINLOAD_TOOLCHAIN_FILE=$$qt/mingw-w64.cmake
# The pictures in docs/ of each Windows and scheme.
WINDOWS_PICTURES = 10-light 10-dark 11-light 11-dark
WINDOWS_GOALS = windows test-windows screenshot-windows bench-windows release-files-windows

ifneq ($(HOST_DIST),trixie)
# The Windows side is built and tested with Debian 13's toolchain; elsewhere,
# in a Debian 13 system of its own. Its make is named plainly, not as
# $(MAKE), which make -n would run: a dry run changes nothing.
$(WINDOWS_GOALS):
	tools/on-debian-13 make $@ BUILD=$(BUILD) OTHER_BUILD=$(OTHER_BUILD)
else
windows:
	tools/install-deps build windows
	$(WINDOWS_CONFIGURE) -B $(BUILD)-windows -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-windows
	cd $(BUILD)-windows && cpack
	@ls -l $(BUILD)-windows/lurvik.exe $(BUILD)-windows/Lurvik-*-win64.exe

# The same tests, built for Windows and run under wine on a private X server.
test-windows:
	tools/install-deps build windows test-windows
	$(WINDOWS_CONFIGURE) -B $(BUILD)-windows-test -DBUILD_TESTING=ON
	cmake --build $(BUILD)-windows-test
	tools/on-xvfb $(CTEST) $(BUILD)-windows-test

screenshot-windows:
	tools/install-deps build windows test-windows screenshot
	$(WINDOWS_CONFIGURE) -B $(BUILD)-windows -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-windows --target lurvik
	for picture in $(WINDOWS_PICTURES); do \
	    tools/screenshot $(BUILD)-windows/lurvik.exe docs/main-window-windows-$$picture.png $$(echo $$picture | tr - ' ') || exit; \
	done

# Size, start-up and timing of lurvik.exe under wine, against the floor built
# the same way; OTHER_BUILD, another such build folder, beside them.
bench-windows:
	tools/install-deps build windows test-windows
	$(WINDOWS_CONFIGURE) -B $(BUILD)-windows-bench -DBUILD_TESTING=OFF -DLURVIK_BENCH=ON
	cmake --build $(BUILD)-windows-bench --target lurvik lurvik_bench startup_floor
	bench/measure-windows $(BUILD)-windows-bench $(OTHER_BUILD)

release-files-windows: windows
	rm -rf $(BUILD)-files
	mkdir $(BUILD)-files
	touch $(BUILD)-files/$(BUILD_MARK)
	cp $(BUILD)-windows/lurvik.exe $(BUILD)-windows/Lurvik-*-win64.exe $(BUILD)-files/
endif

# The .deb, lurvik.exe and the installer of the last commit, with SHA256SUMS
# and BUILDINFO, in release/: built from fresh clones in two set-ups that
# differ in all a builder's machine may (tools/release says which), the
# second with a Windows Qt of its own, and compared to the byte.
release:
	$(RELEASE_DEPS)
	tools/release release

# The same check, the second set-up with a copy of the first's Windows Qt.
release-check:
	$(RELEASE_DEPS)
	tools/release --warm-qt $(BUILD)-release-check

# What tools/release builds of each part in each set-up, gathered in $(BUILD)-files/.
# The release's .debs are for these architectures: this machine's, built as
# it is, and the others cross-built.
RELEASE_ARCHES = amd64 arm64
RELEASE_DEPS = tools/install-deps package release
# Each architecture's in a folder of its own, all at once: most of an sbuild
# build is installing its build dependencies, a processor's work.
RELEASE_PACKAGES = $(addprefix release-package-,$(RELEASE_ARCHES))
.PHONY: $(RELEASE_PACKAGES)
$(RELEASE_PACKAGES): release-package-%:
	$(MAKE) package ARCH=$*
release-files-deb:
	$(MAKE) -j$(words $(RELEASE_ARCHES)) --output-sync=recurse $(RELEASE_PACKAGES)
	rm -rf $(BUILD)-files
	mkdir $(BUILD)-files
	touch $(BUILD)-files/$(BUILD_MARK)
	for arch in $(RELEASE_ARCHES); do \
	    cp $(BUILD)-release$$([[ $$arch == $(NATIVE_ARCH) ]] || echo -$$arch)/*.deb $(BUILD)-files/; \
	done

# What CI runs, all of it whatever this machine's size (.ci/run leaves some
# out on a small one), as root, as CI runs it.
ci:
	$(if $(filter 0,$(shell id -u)),,sudo) env LURVIK_CI_FULL=1 bash .ci/run

# What the build made in this clone (make clean), and also all the tools
# made outside it for this user (make clean-cache): tools/clean says what.
clean:
	tools/clean

clean-cache:
	tools/clean --cache

# The flags Debian builds its packages with, all of its hardening included.
# debian/rules builds the package with them; run on its own
# (make -f debian/buildflags.mk), this prints them for a shell, and the
# Makefile builds the program it tests and measures with them.
export DEB_BUILD_MAINT_OPTIONS = hardening=+all
# Debian 13's dpkg has stack-clash protection, and control-flow protection
# (x86's, and AArch64's branch protection), in +all; Debian 12's has neither,
# so they are asked for by hand, and one debian/ gives the same flags on both.
features := $(shell dpkg-buildflags --query-features hardening)
DEB_HOST_ARCH ?= $(shell dpkg-architecture -qDEB_HOST_ARCH)
DEB_HOST_ARCH_CPU ?= $(shell dpkg-architecture -qDEB_HOST_ARCH_CPU)
ifeq (,$(findstring stackclash,$(features)))
extra_hardening = -fstack-clash-protection
ifneq (,$(filter amd64 i386,$(DEB_HOST_ARCH_CPU)))
extra_hardening += -fcf-protection
endif
endif
ifeq (,$(findstring branch,$(features)))
ifeq (arm64,$(DEB_HOST_ARCH))
extra_hardening += -mbranch-protection=standard
endif
endif
export DEB_CFLAGS_MAINT_APPEND = $(extra_hardening)
export DEB_CXXFLAGS_MAINT_APPEND = $(extra_hardening)

ifeq ($(strip $(MAKEFILE_LIST)),debian/buildflags.mk)
print:
	@dpkg-buildflags --export=sh
endif

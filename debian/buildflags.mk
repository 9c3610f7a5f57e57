# The flags Debian builds its packages with, all of its hardening included.
# debian/rules builds the package with them; run on its own
# (make -f debian/buildflags.mk), this prints them for a shell, and the
# Makefile builds the program it tests and measures with them.
export DEB_BUILD_MAINT_OPTIONS = hardening=+all
# Debian 13's dpkg has stack-clash and control-flow protection in +all;
# Debian 12's has no feature for either, so they are asked for by hand, and
# one debian/ gives the same flags on both.
ifeq (,$(findstring stackclash,$(shell dpkg-buildflags --query-features hardening)))
DEB_HOST_ARCH_CPU ?= $(shell dpkg-architecture -qDEB_HOST_ARCH_CPU)
extra_hardening = -fstack-clash-protection
ifneq (,$(filter amd64 i386,$(DEB_HOST_ARCH_CPU)))
extra_hardening += -fcf-protection
endif
export DEB_CFLAGS_MAINT_APPEND = $(extra_hardening)
export DEB_CXXFLAGS_MAINT_APPEND = $(extra_hardening)
endif

ifeq ($(strip $(MAKEFILE_LIST)),debian/buildflags.mk)
print:
	@dpkg-buildflags --export=sh
endif

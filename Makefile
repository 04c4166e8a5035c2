# The front door. CMake does the building; see CMakePresets.json for the two configurations.

JOBS ?= $(shell nproc)
RELEASE := build/release
SCREENS := build/screens
EDITOR_DATA := build/editor-data

.PHONY: all play test editor screens bench format clean packages release debug

all: release

play: packages
	@$(MAKE) --no-print-directory release TARGET=vantrel
	$(RELEASE)/vantrel

test: release debug
	ctest --preset release -j $(JOBS)
	ctest --preset debug -j $(JOBS)

# With a data folder of its own, so that a designer's tests leave their save alone.
editor: packages
	@$(MAKE) --no-print-directory release TARGET=vantrel
	@mkdir -p $(EDITOR_DATA) && touch $(EDITOR_DATA)/dev.zuna
	$(RELEASE)/vantrel --data $(EDITOR_DATA) --scene LevelEditor

screens: packages
	@$(MAKE) --no-print-directory release TARGET=vantrel-drive
	@rm -rf $(SCREENS) && mkdir -p $(SCREENS)
	cd $(SCREENS) && find ../../tests/screens -name '*.drive' | xargs -r -P $(JOBS) -n 1 ../release/vantrel-drive --strict

bench: packages
	@$(MAKE) --no-print-directory release TARGET=vantrel-bench
	$(RELEASE)/vantrel-bench

format: packages
	@find src tests bench tools -name '*.h' -o -name '*.cpp' | xargs -P $(JOBS) -n 32 clang-format -i

clean:
	rm -rf build

packages:
	@tools/install-packages

release debug: packages
	@test -f build/$@/build.ninja || cmake --preset $@
	cmake --build --preset $@ -j $(JOBS) $(if $(TARGET),--target $(TARGET))

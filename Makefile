# PRESET is one of CMakePresets.json: release, dev, asan or tsan.
PRESET ?= release
PREFIX ?= /usr/local
BUILD := build/$(PRESET)
SOURCES := '*.h' '*.cpp'

.PHONY: run build test bench bench-long install format format-changed check configure packages clean

run: build
	$(BUILD)/quorvant $(ARGS)

build: configure
	cmake --build $(BUILD) --target quorvant quorvant-drive

test: build
	cmake --build $(BUILD) --target quorvant-tests
	ctest --test-dir $(BUILD) --parallel $$(nproc) --output-on-failure --no-tests=error $(ARGS)

bench: FILTER := -^Long
bench-long: FILTER := ^Long
bench bench-long: build
	cmake --build $(BUILD) --target quorvant-bench
	$(if $(DISPLAY),,xvfb-run -a) $(BUILD)/quorvant-bench --benchmark_filter='$(FILTER)' $(ARGS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

format:
	git ls-files -co --exclude-standard $(SOURCES) | xargs -P 4 -n 64 clang-format -i

format-changed:
	{ git diff --name-only --diff-filter=d HEAD -- $(SOURCES); git ls-files -o --exclude-standard $(SOURCES); } \
		| xargs -r clang-format -i

check: packages
	git ls-files $(SOURCES) | xargs -P 4 -n 64 clang-format --dry-run --Werror
	scripts/check-includes

configure: packages
	@cmake --preset $(PRESET) --log-level=WARNING >/dev/null

packages:
	@scripts/install-packages

clean:
	rm -rf build

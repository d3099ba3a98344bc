# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
PACKAGES := g++ cmake ninja-build make pkg-config qt6-base-dev qt6-base-dev-tools \
	libgl-dev googletest libgtest-dev libgmock-dev clang-format clang-tidy \
	fonts-ipafont-gothic fonts-liberation2 locales xvfb xauth poppler-utils qt6-translations-l10n \
	bc libc-bin clang libclang-rt-14-dev nlohmann-json3-dev \
	librsvg2-bin desktop-file-utils appstream dpkg-dev emscripten nodejs chromium
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: setup build run web web-run test package bench fuzz clean

setup:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "installing: $$missing"; \
		$(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi
	@# Debian's nodejs comes without npm; a node that brings its own keeps it.
	@command -v npm >/dev/null || DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y npm
	@# playwright-core drives Debian's chromium in the browser page's test; it downloads no browser.
	@[ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund

build: setup
	cmake --preset dev
	cmake --build --preset dev

# The program looks for its tables in ./data and its help in ./help, so it runs in a working
# folder holding a copy of both.
run: build
	mkdir -p out/run
	[ -d out/run/data ] || cp -r data out/run/data
	[ -d out/run/help ] || cp -r help out/run/help
	cd out/run && ../../build/dev/ritora

# out/web: the browser page to put on any static web server (and `node out/web/ritora.mjs`).
web: setup
	cmake --preset web
	cmake --build --preset web

# The page on this machine alone; PORT=… to choose the port.
PORT ?= 8000
web-run: web
	node scripts/serve_web.mjs out/web --port $(PORT)

test: build
	bash scripts/check_format.sh
	bash scripts/check_tidy.sh build/dev
	ctest --preset dev
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	$(MAKE) web
	ctest --preset web
	bash scripts/fuzz.sh 5

# out/ritora_<version>_amd64.deb from a release build; its library dependencies from dpkg-shlibdeps.
package: setup
	cmake --preset release
	cmake --build --preset release
	cpack --preset deb

# Each fuzz target for a minute (FUZZ_SECONDS=…), its corpus kept in build/fuzz/corpus.
FUZZ_SECONDS ?= 60
fuzz: setup
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

# The browser engine's benchmarks measure what ships: the web preset against the release build.
bench: build
	bash scripts/bench_startup.sh build/dev
	bash scripts/bench_calc.sh build/dev/ritora
	cmake --preset release
	cmake --build --preset release --target ritora
	cmake --preset web
	cmake --build --preset web
	bash scripts/bench_web.sh build/release/ritora out/web

clean:
	rm -rf build out

# Everything here comes from the Debian packages that scripts/packages.txt lists.
find_package(PkgConfig REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt re2 nlohmann_json)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 fontconfig libcrypto zlib)
# Loaded when first needed (SharedLibrary), so only their headers are built against.
pkg_check_modules(LoadedLater REQUIRED SDL2_image SDL2_mixer libcurl)
pkg_check_modules(Bake REQUIRED IMPORTED_TARGET librsvg-2.0 cairo zlib)
pkg_check_modules(TestPeers REQUIRED IMPORTED_TARGET cpp-httplib libcrypto zlib)

# A precompiled header serves only sources built with its own flags, so the libraries' macros stay out of them.
foreach(package Common Platform)
    set_property(TARGET PkgConfig::${package} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endforeach()

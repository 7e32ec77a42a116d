find_package(PkgConfig REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 bullet freetype2 fontconfig libcrypto sqlite3 fmt)
# These would only differ from the flags of the precompiled header; none of them matters here.
set_property(TARGET PkgConfig::Platform PROPERTY INTERFACE_COMPILE_OPTIONS "")

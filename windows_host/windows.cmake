# The Windows host in the main build: included by the top-level CMakeLists.txt.
#
# Native unit tests of the host's portable parts are always added. When the mingw-w64 cross compiler, Wine and
# Xvfb are present (tools/deps/windows.txt), the Windows project in windows_host/ is built into
# ${CMAKE_BINARY_DIR}/windows (Zelvano.exe, the test engine, the six plugin DLLs, the test driver, all in
# windows/bin) and its tests run under Wine in one prefix per ctest run. All these tests carry the label
# "windows".

get_filename_component(_zelvano_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(_zelvano_win "${_zelvano_root}/windows_host")

# ---- native unit tests: flat JSON of the plugins, DPI scaling of the host window ----
add_executable(tst_windows_flat_json
    "${_zelvano_win}/tests/native/tst_flat_json.cpp"
    "${_zelvano_root}/plugins/common_win/flat_json.cpp"
    "${_zelvano_win}/tests/common/check.cpp")
add_executable(tst_windows_dpi_scale
    "${_zelvano_win}/tests/native/tst_dpi_scale.cpp"
    "${_zelvano_win}/tests/common/check.cpp")
foreach(_zelvano_test tst_windows_flat_json tst_windows_dpi_scale)
    target_include_directories(${_zelvano_test} PRIVATE
        "${_zelvano_win}" "${_zelvano_win}/tests/common" "${_zelvano_root}/plugins/common_win")
    target_compile_features(${_zelvano_test} PRIVATE cxx_std_20)
    target_compile_options(${_zelvano_test} PRIVATE -Wall -Wextra)
endforeach()
add_test(NAME windows.native.flat_json COMMAND tst_windows_flat_json)
add_test(NAME windows.native.dpi_scale COMMAND tst_windows_dpi_scale)
set_tests_properties(windows.native.flat_json windows.native.dpi_scale PROPERTIES LABELS windows)

# ---- the engine's Windows side, compiled by mingw-w64 against the Qt 6 headers ----
# Qt for Windows is not to be had here, so these sources are only compiled (never linked) with the include folders
# and definitions of the Linux engine build: the sources use only Qt's public, cross-platform API, whose headers are
# the same on Windows. Linking and running them needs a Windows build with Qt for Windows (windows_host/README.md).
find_program(ZELVANO_MINGW_CXX x86_64-w64-mingw32-g++-posix)
if(ZELVANO_MINGW_CXX)
    set(_zelvano_engine_src "${_zelvano_root}/engine/src")
    file(GLOB _zelvano_engine_headers CONFIGURE_DEPENDS
        "${_zelvano_engine_src}/*.h" "${_zelvano_engine_src}/windows/*.h" "${_zelvano_root}/engine/include/tavrin/*.h")
    # Without the host's own C headers (the cross compiler brings Windows ones) and Qt's Linux platform folder.
    set(_zelvano_engine_includes
        "$<FILTER:$<TARGET_PROPERTY:tavrin_engine,INCLUDE_DIRECTORIES>,EXCLUDE,^/usr/include/?$|/mkspecs/>")
    set(_zelvano_engine_stamps)
    foreach(_zelvano_source app_library.cpp c_api.cpp capture.cpp engine.cpp registrar.cpp
                            windows/engine_windows.cpp windows/view_container.cpp windows/container_rules.cpp)
        string(MAKE_C_IDENTIFIER "${_zelvano_source}" _zelvano_stamp)
        # Compiled to an object nobody links (not -fsyntax-only): the compiler cache keeps objects, so a fresh
        # clone does not check unchanged sources again.
        set(_zelvano_stamp "${CMAKE_BINARY_DIR}/windows-engine-check/${_zelvano_stamp}.obj")
        add_custom_command(OUTPUT "${_zelvano_stamp}"
            COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} "${ZELVANO_MINGW_CXX}" -std=c++20 -O0 -Wall -Wextra
                    -DUNICODE -D_UNICODE -DNOMINMAX -D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00
                    "-D$<JOIN:$<TARGET_PROPERTY:tavrin_engine,COMPILE_DEFINITIONS>,;-D>"
                    "-I${_zelvano_engine_src}"
                    "-isystem$<JOIN:${_zelvano_engine_includes},;-isystem>"
                    -c "${_zelvano_engine_src}/${_zelvano_source}" -o "${_zelvano_stamp}"
            DEPENDS "${_zelvano_engine_src}/${_zelvano_source}" ${_zelvano_engine_headers}
            COMMENT "Compiling engine/src/${_zelvano_source} for Windows (mingw-w64, a compile check)"
            COMMAND_EXPAND_LISTS VERBATIM)
        list(APPEND _zelvano_engine_stamps "${_zelvano_stamp}")
    endforeach()
    add_custom_target(tavrin_engine_windows_sources ALL DEPENDS ${_zelvano_engine_stamps})
else()
    message(STATUS "Engine's Windows sources: mingw-w64 missing (tools/deps/windows.txt); not compiled")
endif()

# ---- the cross-compiled host and its Wine tests ----
find_program(ZELVANO_MINGW_WINDRES x86_64-w64-mingw32-windres)
find_program(ZELVANO_WINE wine)
find_program(ZELVANO_WINESERVER wineserver)
find_program(ZELVANO_XVFB Xvfb)
if(NOT ZELVANO_MINGW_CXX OR NOT ZELVANO_MINGW_WINDRES OR NOT ZELVANO_WINE OR NOT ZELVANO_WINESERVER
   OR NOT ZELVANO_XVFB)
    message(STATUS "Windows host: mingw-w64, Wine or Xvfb missing (tools/deps/windows.txt); not built, not tested")
    return()
endif()

include(ExternalProject)
set(_zelvano_windows_dir "${CMAKE_BINARY_DIR}/windows")
# The main build's compiler cache serves the cross build too: its objects are the same in every fresh clone.
set(_zelvano_windows_launcher)
foreach(_zelvano_lang C CXX)
    if(CMAKE_${_zelvano_lang}_COMPILER_LAUNCHER)
        list(APPEND _zelvano_windows_launcher
            "-DCMAKE_${_zelvano_lang}_COMPILER_LAUNCHER=${CMAKE_${_zelvano_lang}_COMPILER_LAUNCHER}")
    endif()
endforeach()
ExternalProject_Add(zelvano_windows
    SOURCE_DIR "${_zelvano_win}"
    BINARY_DIR "${_zelvano_windows_dir}"
    CMAKE_ARGS
        "-DCMAKE_TOOLCHAIN_FILE=${_zelvano_root}/cmake/mingw-w64.cmake"
        -DCMAKE_BUILD_TYPE=Release
        -DZELVANO_WINDOWS_TESTS=ON
        ${_zelvano_windows_launcher}
    # One job: the main build already runs its own jobs beside this step.
    BUILD_COMMAND "${CMAKE_COMMAND}" --build "${_zelvano_windows_dir}" --parallel 1
    INSTALL_COMMAND ""
    # The inner build decides what is out of date.
    BUILD_ALWAYS ON)

set(_zelvano_wine_env "${_zelvano_win}/tests/wine_env.sh")
set(_zelvano_wine_dir "${_zelvano_windows_dir}/wine-test")
set(_zelvano_driver "${_zelvano_windows_dir}/bin/host_tests.exe")

add_test(NAME windows.wine.setup COMMAND "${_zelvano_wine_env}" setup "${_zelvano_wine_dir}")
add_test(NAME windows.wine.cleanup COMMAND "${_zelvano_wine_env}" cleanup "${_zelvano_wine_dir}")
set_tests_properties(windows.wine.setup PROPERTIES FIXTURES_SETUP zelvano_wine TIMEOUT 300 LABELS windows)
set_tests_properties(windows.wine.cleanup PROPERTIES FIXTURES_CLEANUP zelvano_wine TIMEOUT 60 LABELS windows)

# The cases of host_tests.exe; windows.host.case_list fails when this list and the driver's differ.
set(_zelvano_host_cases
    wide_to_utf8 window_object arguments geometry reveal_and_close engine_failure title_bar_theme window_messages
    startup_sequence plugin_calls debug_console engine_container resources)
add_test(NAME windows.host.case_list
    COMMAND "${_zelvano_wine_env}" run "${_zelvano_wine_dir}" "${_zelvano_driver}" --check-list ${_zelvano_host_cases})
set(_zelvano_wine_tests windows.host.case_list)
foreach(_zelvano_case IN LISTS _zelvano_host_cases)
    add_test(NAME windows.host.${_zelvano_case}
        COMMAND "${_zelvano_wine_env}" run "${_zelvano_wine_dir}" "${_zelvano_driver}" ${_zelvano_case})
    list(APPEND _zelvano_wine_tests windows.host.${_zelvano_case})
endforeach()
# One prefix whose registry the cases change (DPI, app theme): they take turns.
set_tests_properties(${_zelvano_wine_tests} PROPERTIES
    FIXTURES_REQUIRED zelvano_wine
    RESOURCE_LOCK zelvano_wine_prefix
    TIMEOUT 300
    LABELS windows)

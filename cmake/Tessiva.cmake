# Declarative helpers: each folder's CMakeLists.txt is one call.

set(TESSIVA_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(TESSIVA_WERROR)
    list(APPEND TESSIVA_WARNINGS -Werror)
endif()

function(tessiva_options target)
    target_compile_options(${target} PRIVATE ${TESSIVA_WARNINGS})
endfunction()

# tessiva_add_library(name [DEPENDS lib...] [QT] [SOURCES files...])
# Without SOURCES, every .cpp of the folder (not its subfolders) is taken.
function(tessiva_add_library name)
    cmake_parse_arguments(ARG "QT" "" "DEPENDS;SOURCES" ${ARGN})
    if(ARG_SOURCES)
        set(sources ${ARG_SOURCES})
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(NOT sources)
        # A folder of headers only, so far.
        add_library(tessiva_${name} INTERFACE)
        target_include_directories(tessiva_${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(tessiva_${name} INTERFACE ${ARG_DEPENDS})
        return()
    endif()
    add_library(tessiva_${name} STATIC ${sources})
    target_include_directories(tessiva_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(tessiva_${name} PUBLIC ${ARG_DEPENDS})
    if(ARG_QT)
        set_target_properties(tessiva_${name} PROPERTIES AUTOMOC ON)
    endif()
    tessiva_options(tessiva_${name})
endfunction()

# tessiva_add_test(name [DEPENDS lib...] [TIMEOUT s] [ENVIRONMENT k=v...])
# One GoogleTest executable per test folder; every test gets a CTest timeout.
function(tessiva_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "DEPENDS;SOURCES;ENVIRONMENT" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    if(ARG_SOURCES)
        set(sources ${ARG_SOURCES})
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${ARG_DEPENDS} GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${name} PRIVATE
        TESSIVA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
        TESSIVA_DATA="${PROJECT_SOURCE_DIR}/data")
    tessiva_options(test_${name})
    # A list of variables must reach CTest as one property value.
    string(REPLACE ";" "\\;" environment "${ARG_ENVIRONMENT}")
    gtest_discover_tests(test_${name}
        DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}")
endfunction()

# tessiva_add_bench(name [DEPENDS lib...]): built, never run by CTest.
function(tessiva_add_bench name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
    if(NOT TARGET benchmark::benchmark)
        return()
    endif()
    # A benchmark on the test doubles is left out of a build without the tests.
    foreach(dep IN LISTS ARG_DEPENDS)
        if(dep MATCHES "^tessiva_" AND NOT TARGET ${dep})
            return()
        endif()
    endforeach()
    add_executable(bench_${name} ${ARG_SOURCES})
    target_link_libraries(bench_${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
    tessiva_options(bench_${name})
endfunction()

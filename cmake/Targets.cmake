# The three kinds of target that the project is made of.

# kwizendor_library(NAME ROOT dir [PUBLIC libs...] [PRIVATE libs...])
# One layer: every source below the current folder, but for main.cpp and the subfolders that have a CMakeLists.txt of
# their own. Its headers are included from ROOT.
function(kwizendor_library name)
    cmake_parse_arguments(ARG "" "ROOT" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB nested */CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH folder)
        file(GLOB_RECURSE theirs ${folder}/*.cpp)
        list(REMOVE_ITEM sources ${theirs})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${ARG_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# kwizendor_tests(NAME libs...)
# One test program from every source in the current folder. CTest runs each test in a process of its own.
include(GoogleTest)
function(kwizendor_tests name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# kwizendor_benchmark(NAME SOURCE libs...)
function(kwizendor_benchmark name source)
    add_executable(${name}_bench ${source})
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_bench PRIVATE ${ARGN} benchmark::benchmark)
endfunction()

# Gives one source file the macro KWIZENDOR_HOUSE_PLAYERS: that setting as a list of {ID, "NAME"} initialisers.
function(kwizendor_house_players source)
    list(TRANSFORM KWIZENDOR_HOUSE_PLAYERS REPLACE "^([0-9]+):(.+)$" "{\\1, \"\\2\"}" OUTPUT_VARIABLE players)
    list(JOIN players ", " players)
    set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS "KWIZENDOR_HOUSE_PLAYERS=${players}")
endfunction()

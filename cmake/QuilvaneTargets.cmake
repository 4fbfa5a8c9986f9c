# Helpers shared by every folder: compile settings for the project's own code,
# one library per source folder, and one test executable per tst_*.cpp file.

function(qv_apply_project_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII
        QT_NO_CAST_TO_ASCII
        QT_NO_CAST_FROM_BYTEARRAY
        QT_USE_QSTRINGBUILDER
        QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
        QT_NO_KEYWORDS)
endfunction()

# qv_add_folder_library(NAME FOLDER [DEPENDS targets...])
# Every .cpp/.h/.qrc directly in FOLDER becomes part of library NAME, so a new
# class only needs its two files.
function(qv_add_folder_library name folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
    file(GLOB all_files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    if(sources)
        add_library(${name} STATIC ${all_files})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
        qv_apply_project_settings(${name})
    else()
        # A folder without sources yet: keep the name so dependants link.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    endif()
endfunction()

# qv_add_test_folder(FOLDER DEPENDS targets...)
# Each tests/FOLDER/tst_<thing>.cpp becomes its own executable and ctest entry.
# Widget tests run on the offscreen platform; every test has a time limit so a
# dialog nobody answers cannot hang the run.
function(qv_add_test_folder folder)
    cmake_parse_arguments(ARG "" "TIMEOUT" "DEPENDS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tst_*.cpp)
    foreach(source ${test_sources})
        get_filename_component(test_name ${source} NAME_WE)
        add_executable(${test_name} ${source})
        target_link_libraries(${test_name} PRIVATE ${ARG_DEPENDS} Qt6::Test)
        target_include_directories(${test_name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        target_compile_definitions(${test_name} PRIVATE
            QV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/data"
            QV_FIXTURE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
            QV_DEMO_PAGES_DIR="${PROJECT_SOURCE_DIR}/src/harvest/demo/marketplace"
            QV_REALPAGES_DIR="${PROJECT_SOURCE_DIR}/../shared/realpages")
        qv_apply_project_settings(${test_name})
        add_test(NAME ${folder}/${test_name} COMMAND ${test_name})
        set_tests_properties(${folder}/${test_name} PROPERTIES
            TIMEOUT ${ARG_TIMEOUT}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_OFFSCREEN_NO_GLX=1")
    endforeach()
endfunction()
